#!/usr/bin/env python3
"""Fails when a table of docs/architecture.md stops holding for the code.

  check_architecture.py ROOT [LAYERS]

ROOT is a source tree (the game's, or a small fixture); LAYERS, ';'-separated from the bottom up,
is the layer order the build uses (MORVA_LAYERS). Checked:
  - the layer diagram: top to bottom it names the layers of LAYERS from the top down, each as its
    folder and the library morva_<folder>, and each folder exists;
  - the state table: each object's type is declared (class or struct) in the header its file
    column names, and each reset written as a call in backticks (`Reset()`) is declared there
    (`Type::Method()` in Type's own header, found through the glossary);
  - the glossary: every file it names exists (a bare name is in the folder of the one before; a
    name ending in '/' is a folder, its headers searched), and every type or function in
    backticks appears in one of the row's files.
"""
import re
import sys
from pathlib import Path


def section(lines, title):
    out, inside = [], False
    for line in lines:
        if line.startswith("## "):
            inside = line[3:].strip() == title
            continue
        if inside:
            out.append(line)
    return out


def table_rows(lines):
    rows = []
    for line in lines:
        if not line.startswith("|") or set(line.replace("|", "").strip()) <= set("-: "):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        rows.append(cells)
    return rows[1:]  # the header row


def ticked(cell):
    return re.findall(r"`([^`]+)`", cell)


def name_of(token):
    """The identifier a backticked token declares: `core::Game()` -> Game, `Held<T>` -> Held."""
    token = token.split("(")[0].split("<")[0].strip()
    return token.split("::")[-1].split(".")[-1].split("->")[-1]


def resolve_files(cell):
    files, folder = [], ""
    for part in [p.strip() for p in cell.split(",") if p.strip()]:
        part = part.strip("`")
        if "/" in part:
            folder = part.rsplit("/", 1)[0]
            files.append(part)
        else:
            files.append(f"{folder}/{part}" if folder else part)
    return files


def check(root, layers):
    doc = root / "docs" / "architecture.md"
    lines = doc.read_text(encoding="utf-8").splitlines()
    problems = []

    # The layer diagram: the code block of the Layers section.
    block, inside = [], False
    for line in section(lines, "Layers"):
        if line.startswith("```"):
            if inside:
                break
            inside = True
            continue
        if inside:
            block.append(line)
    named = []
    for line in block:
        m = re.match(r"^  ([a-z]+) +(morva_[a-z]+)\b", line)
        if m:
            named.append(m.groups())
    folders = [f for f, _ in named]
    if layers and folders != list(reversed(layers)):
        problems.append(f"the layer diagram names {folders}, the build's layers from the top are {list(reversed(layers))}")
    for folder, lib in named:
        if lib != f"morva_{folder}":
            problems.append(f"layer {folder}: the diagram names the library {lib}")
        if not (root / folder).is_dir():
            problems.append(f"layer {folder}: no such folder")

    # The glossary: files exist, names appear in them.
    declared_in = {}
    for cells in table_rows(section(lines, "Glossary")):
        if len(cells) < 3:
            continue
        files = resolve_files(cells[2])
        texts = []
        for f in files:
            path = root / f
            if f.endswith("/") and path.is_dir():
                # A folder: the names are looked for in its files.
                texts += [p.read_text(encoding="utf-8", errors="replace") for p in sorted(path.rglob("*.h"))]
                continue
            if not path.is_file():
                problems.append(f"glossary: {f} does not exist ({cells[0]})")
                continue
            texts.append(path.read_text(encoding="utf-8", errors="replace"))
        for token in ticked(cells[1]):
            if "…" in token or "..." in token:
                continue
            name = name_of(token)
            if not name:
                continue
            declared_in.setdefault(name, files[0] if files else "")
            if texts and not any(re.search(rf"\b{re.escape(name)}\b", t) for t in texts):
                problems.append(f"glossary: `{token}` is not in {', '.join(files)}")

    # The state table: type in its header, each reset declared.
    for cells in table_rows(section(lines, "State")):
        if len(cells) < 4:
            continue
        types, header, resets = ticked(cells[0]), cells[1].strip("`"), cells[3]
        if not types:
            continue
        type_name = name_of(types[0])
        path = root / header
        if not path.is_file():
            problems.append(f"state table: {header} does not exist ({types[0]})")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if not re.search(rf"\b(class|struct)\s+{re.escape(type_name)}\b", text):
            problems.append(f"state table: {header} declares no {type_name}")
        for reset in ticked(resets):
            if not reset.endswith("()"):
                continue  # a word about the reset, not a call to it
            owner, _, method = reset.rpartition("::")
            method = method.split("(")[0].split(".")[-1]
            where, where_text = header, text
            if owner:
                where = declared_in.get(name_of(owner), "")
                if not where or not (root / where).is_file():
                    problems.append(f"state table: the glossary names no file for {owner} ({reset})")
                    continue
                where_text = (root / where).read_text(encoding="utf-8", errors="replace")
            if not re.search(rf"\b{re.escape(method)}\s*\(", where_text):
                problems.append(f"state table: `{reset}` is not declared in {where}")
    return problems


def main():
    root = Path(sys.argv[1])
    layers = [l for l in sys.argv[2].split(";") if l] if len(sys.argv) > 2 else []
    problems = check(root, layers)
    if problems:
        print("docs/architecture.md does not hold:\n  " + "\n  ".join(problems))
        return 1
    print("docs/architecture.md: the layers, the state table and the glossary hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
