#!/usr/bin/env python3
"""Writes the seed inputs of the save-file read fuzzer (see SaveReadInput.h for the input format).

The files are built from the stored layout, independently of the game's code:
  python3 tests/fuzz/make_save_corpus.py tests/fuzz/corpus/save_read
"""
import random
import struct
import sys
from pathlib import Path

MASK = 0xA7  # the mirror mask of the save files


def level_at(chapter, level):
    return 160 * chapter + 8 * level


def legacy_record(coins=0, props=1, open_levels=((0, 0),), cannon=0, owned=(1, 0, 1, 1), open_byte=1):
    b = bytearray(1032)
    struct.pack_into('<iii', b, 0, 100, coins, props)
    for c in range(3):
        for l in range(20):
            m = 492 + level_at(c, l)
            b[m] = b[m + 1] = MASK
            struct.pack_into('<i', b, m + 4, MASK)
    for c, l in open_levels:
        b[12 + level_at(c, l)] = open_byte
        b[492 + level_at(c, l)] = open_byte ^ MASK
    struct.pack_into('<iiii', b, 492 + 480, props ^ MASK, coins ^ MASK, MASK, cannon ^ MASK)
    for i, o in enumerate(owned):
        struct.pack_into('<i', b, 492 + 496 + 4 * i, o ^ MASK)
        struct.pack_into('<i', b, 1008 + 4 * i, o)
    struct.pack_into('<i', b, 1004, cannon)
    return bytes(b)


def version2(record, chapter3_open=()):
    b = bytearray(1360)
    for l in range(20):
        b[level_at(0, l)] = b[level_at(0, l) + 1] = MASK
        struct.pack_into('<i', b, level_at(0, l) + 4, MASK)
    for l in chapter3_open:
        b[160 + level_at(0, l)] = 1
        b[level_at(0, l)] = 1 ^ MASK
    b[324:1356] = record
    struct.pack_into('<h', b, 1356, MASK)
    return bytes(b)


def fuzz_input(v2=None, v1=None):
    which = (1 if v2 is not None else 0) | (2 if v1 is not None else 0)
    v2 = v2 or b''
    return struct.pack('<BH', which, len(v2)) + v2 + (v1 or b'')


def main(out_dir):
    rng = random.Random(7)
    valid = version2(legacy_record(coins=4321, open_levels=((0, 0), (0, 1), (1, 0))), chapter3_open=(0,))
    tampered = bytearray(valid)
    struct.pack_into('<i', tampered, 324 + 4, 999999)
    odd_values = version2(legacy_record(coins=-5, props=-3, cannon=77, owned=(5, -1, 0, 9), open_byte=200))
    seeds = {
        'empty': b'',
        'no-files': fuzz_input(),
        'v2-valid': fuzz_input(v2=valid),
        'v2-tampered-coins': fuzz_input(v2=bytes(tampered)),
        'v2-short': fuzz_input(v2=valid[:100]),
        'v2-long-tail': fuzz_input(v2=valid + bytes(rng.randrange(256) for _ in range(600))),
        'v2-odd-values': fuzz_input(v2=odd_values),
        'legacy-valid': fuzz_input(v1=legacy_record(coins=5000, open_levels=((0, 0), (1, 0)))),
        'legacy-garbage': fuzz_input(v1=bytes(rng.randrange(256) for _ in range(1032))),
        'both-files': fuzz_input(v2=valid, v1=legacy_record(coins=5000)),
    }
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (out / name).write_bytes(data)


if __name__ == '__main__':
    main(sys.argv[1])
