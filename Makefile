# Marzipod's two everyday commands are `make run` and `make test`; both set
# up the machine first (missing Debian and npm packages) and build what
# they need. The other targets are listed by `make help`.

SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 120
# -1: no limit on the executions, only on the time.
FUZZ_RUNS ?= -1
CTEST_ARGS ?=

# Node test files of every module (`*/tests/*.test.mjs`) and the browser
# tests (`*/tests/*.browser.mjs`, Playwright driving Debian's Chromium).
TEST_DIRS := $(shell find . -path ./node_modules -prune -o -path ./build -prune -o -type d -name tests -print)
NODE_TESTS := $(sort $(foreach dir,$(TEST_DIRS),$(wildcard $(dir)/*.test.mjs)))
BROWSER_TESTS := $(sort $(foreach dir,$(TEST_DIRS),$(wildcard $(dir)/*.browser.mjs)))

TOOL := build/bin/marzipod
# The desktop program: the editor page in a window of its own.
EDITOR_PROGRAM := build/bin/marzipod-editor
# The editor page, written by the WebAssembly build (web/build_editor_page.mjs).
EDITOR_PAGE := build/editor/index.html

# Where `make install` puts the desktop program, the tool and the desktop's
# files for them.
PREFIX ?= /usr/local

# Ninja already builds in parallel; make's own steps run in the order written.
.NOTPARALLEL:

# The fuzz build lets one known, harmless report in RapidJSON through (see the file).
export UBSAN_OPTIONS ?= suppressions=$(CURDIR)/model/fuzz/ubsan.supp:print_stacktrace=1

.PHONY: help setup run test build build-native build-asan build-wasm test-types test-native test-node test-browser \
        install uninstall deb bench fuzz clean

help:
	@echo "make run     build everything and start the editor, $(EDITOR_PROGRAM)"
	@echo "make test    build everything and run every test suite"
	@echo "make build   build the WebAssembly modules (build/wasm), the editor page ($(EDITOR_PAGE)), the native tool ($(TOOL)) and the desktop program ($(EDITOR_PROGRAM))"
	@echo "make install   install what \`make build\` made under PREFIX (default $(PREFIX)): the desktop program, so game files open in it, and the tool"
	@echo "make uninstall remove exactly what \`make install\` installed"
	@echo "make deb       build the Debian package build/marzipod_{version}_amd64.deb and check it with lintian"
	@echo "make bench   run the benchmarks"
	@echo "make fuzz    run the game file and formula fuzzers for FUZZ_SECONDS each (default $(FUZZ_SECONDS)), or FUZZ_RUNS executions if sooner"
	@echo "make setup   only install the missing Debian and npm packages"
	@echo "make clean   remove build/"

setup:
	@tools/setup.sh

# Configuring again whenever the presets change keeps every build folder in
# step with CMakePresets.json; CMake itself notices changed CMakeLists.
build/%/CMakeCache.txt: CMakePresets.json
	cmake --preset $* >/dev/null

build-native: build/native/CMakeCache.txt
	cmake --build --preset native -j $(JOBS)

build-asan: build/asan/CMakeCache.txt
	cmake --build --preset asan -j $(JOBS)

build-wasm: build/wasm/CMakeCache.txt
	cmake --build --preset wasm -j $(JOBS)

# The WebAssembly build writes the editor page, which the desktop program
# carries inside it: that build comes first.
build: build-wasm build-native

# The editor in its desktop window; without a display the window cannot
# open, and the page's address is printed for a browser instead (it needs
# no server).
run: setup build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  page="$$(node -p 'require("node:url").pathToFileURL(process.argv[1]).href' "$(CURDIR)/$(EDITOR_PAGE)")"; \
	  echo "There is no display here, so the Marzipod window cannot open."; \
	  echo "The editor also runs in any current web browser: open $$page"; \
	else \
	  $(EDITOR_PROGRAM); \
	fi

# What the native build made: the desktop program with its desktop entry,
# game file type (application/x-marzipod, *.marzipod), AppStream
# description, icons and manual, and the marzipod tool with its manual.
# Nothing is set up or built here (`make build` first, as yourself); what
# was installed is listed in $(INSTALL_MANIFEST), which `make uninstall`
# removes file by file. The desktop's caches learn of the change unless
# DESTDIR stages the files for a package.
INSTALL_MANIFEST := build/install_manifest.txt
DESKTOP_CACHES = \
	if [ -z "$${DESTDIR:-}" ]; then \
	  if command -v update-mime-database >/dev/null; then update-mime-database "$(PREFIX)/share/mime"; fi; \
	  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(PREFIX)/share/applications"; fi; \
	  if command -v gtk-update-icon-cache >/dev/null && [ -f "$(PREFIX)/share/icons/hicolor/index.theme" ]; then \
	    gtk-update-icon-cache -q -t -f "$(PREFIX)/share/icons/hicolor"; fi; \
	fi

install:
	@if [ ! -x $(EDITOR_PROGRAM) ] || [ ! -x $(TOOL) ]; then echo "make install: nothing is built yet; run \`make build\` first" >&2; exit 1; fi
	cmake --install build/native --prefix "$(PREFIX)" --component desktop
	cmake --install build/native --prefix "$(PREFIX)" --component tool
	@awk 1 build/native/install_manifest_desktop.txt build/native/install_manifest_tool.txt > $(INSTALL_MANIFEST)
	@$(DESKTOP_CACHES)

# Removes exactly the files `make install` listed (folders stay: they may
# hold other programs' files); then the desktop's caches forget them.
uninstall:
	@if [ ! -f $(INSTALL_MANIFEST) ]; then echo "make uninstall: $(INSTALL_MANIFEST) is missing: nothing was installed from this build" >&2; exit 1; fi
	@while IFS= read -r file; do \
	  if [ -e "$$file" ] || [ -L "$$file" ]; then echo "removing $$file"; rm -f -- "$$file"; fi; \
	done < $(INSTALL_MANIFEST)
	@rm -f $(INSTALL_MANIFEST)
	@$(DESKTOP_CACHES)

# The Debian package build/marzipod_{version}_amd64.deb, made by CPack from
# the native build (see packaging/CMakeLists.txt), then checked by lintian.
deb: build-native
	rm -rf build/package build/marzipod_*_amd64.deb
	cd build/native && cpack -G DEB -B ../package
	mv build/package/marzipod_*_amd64.deb build/
	lintian --fail-on error --tag-display-limit 0 build/marzipod_*_amd64.deb

# The Debian package is made (and checked by lintian) before the tests, so
# the package test can install it.
test: setup build build-asan deb test-types test-native test-node test-browser

# esbuild only strips the types; the compiler checks them, for the whole tree.
test-types:
	npx tsc --noEmit -p tsconfig.json

test-native:
	ctest --preset asan -j $(JOBS) $(CTEST_ARGS)

test-node:
	node --test $(NODE_TESTS)

# The hook for browser tests: each `*/tests/*.browser.mjs` file is a Node
# test that drives headless Chromium through playwright-core.
test-browser:
ifneq ($(BROWSER_TESTS),)
	node --test $(BROWSER_TESTS)
else
	@echo "No browser tests yet."
endif

# Every benchmark program the bench preset builds and every
# bench/*_speed.mjs script runs; the game file's pair first, on the large
# game it writes.
bench: setup build-wasm build/bench/CMakeCache.txt
	cmake --build --preset bench -j $(JOBS)
	cmake --build --preset wasm -j $(JOBS) --target marzipod_bench_module
	build/bench/bench/marzipod_bench_game_file --benchmark_out=build/bench/game_file.json --benchmark_out_format=json
	build/bench/bench/marzipod_write_bench_game build/bench/bench-game.marzipod
	node bench/game_file_speed.mjs build/bench/bench-game.marzipod build/bench/game_file.json
	@for program in build/bench/bench/marzipod_bench_*; do \
	  if [ "$$program" != build/bench/bench/marzipod_bench_game_file ]; then echo "== $$program"; "$$program"; fi; \
	done
	@for script in bench/*_speed.mjs; do \
	  if [ "$$script" != bench/game_file_speed.mjs ]; then echo "== $$script"; node "$$script"; fi; \
	done

fuzz: setup build/fuzz/CMakeCache.txt
	cmake --build --preset fuzz -j $(JOBS) --target read_game_fuzzer expression_fuzzer
	@mkdir -p build/fuzz/corpus
	build/fuzz/model/fuzz/read_game_fuzzer build/fuzz/corpus model/fuzz/corpus \
	  -dict=model/fuzz/game.dict -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) -max_len=65536 \
	  -print_final_stats=1 -artifact_prefix=build/fuzz/
	@mkdir -p build/fuzz/expression-corpus
	build/fuzz/events/fuzz/expression_fuzzer build/fuzz/expression-corpus events/fuzz/corpus \
	  -dict=events/fuzz/expression.dict -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) -max_len=4096 \
	  -print_final_stats=1 -artifact_prefix=build/fuzz/expression-

clean:
	rm -rf build
