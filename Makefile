# Two entry points: `make play` starts the game, `make test` runs the test suite.
# Both install the Debian packages the build needs first (quick when they are there).

JOBS ?= $(shell nproc)
PRESET ?= default
BUILD_DIR := build

.PHONY: deps configure build play test clean

deps:
	scripts/install-deps

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BUILD_DIR)/app/morva

test: build
	ctest --preset $(PRESET) -j $(JOBS) --label-exclude slow

clean:
	rm -rf build build-asan build-tsan build-fuzz
