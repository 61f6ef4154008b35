# Two entry points: `make play` starts the game, `make test` runs the test suite.
# Both install the Debian packages the build needs first (quick when they are there).
# The browser build: `make web` builds it into build-web/site, `make web-serve` serves it on
# http://127.0.0.1:$(WEB_PORT)/ to play, `make web-dist` zips it for publishing.

JOBS ?= $(shell nproc)
PRESET ?= default
BUILD_DIR := build
WEB_PORT ?= 8960

.PHONY: deps configure build play test clean web-deps web web-serve web-dist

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

# The pictures and sounds come from the desktop build's generator; the libraries from
# web/build-deps (built once, then cached outside the tree).
web-deps:
	scripts/install-deps --web

web: web-deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target morva_assets morva_web_assets
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

web-serve: web
	web/serve --port $(WEB_PORT)

# The site as one zip for a game portal or any static host: index.html at its root, every path
# relative (build-web/morva-web.zip).
web-dist: web
	rm -f build-web/morva-web.zip
	cd build-web/site && zip -q -r -X ../morva-web.zip .
	@echo "build-web/morva-web.zip"

clean:
	rm -rf build build-asan build-tsan build-fuzz build-web
