# Marzipod's two everyday commands are `make run` and `make test`; both set
# up the machine first (missing Debian and npm packages) and build what
# they need. The other targets are listed by `make help`.

SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 120
CTEST_ARGS ?=

# Node test files of every module (`*/tests/*.test.mjs`) and the browser
# tests (`*/tests/*.browser.mjs`, Playwright driving Debian's Chromium).
TEST_DIRS := $(shell find . -path ./node_modules -prune -o -path ./build -prune -o -type d -name tests -print)
NODE_TESTS := $(sort $(foreach dir,$(TEST_DIRS),$(wildcard $(dir)/*.test.mjs)))
BROWSER_TESTS := $(sort $(foreach dir,$(TEST_DIRS),$(wildcard $(dir)/*.browser.mjs)))

TOOL := build/bin/marzipod
# The editor page, written by the WebAssembly build (editor/views/build_page.mjs).
EDITOR_PAGE := build/editor/index.html

# Ninja already builds in parallel; make's own steps run in the order written.
.NOTPARALLEL:

# The fuzz build lets one known, harmless report in RapidJSON through (see the file).
export UBSAN_OPTIONS ?= suppressions=$(CURDIR)/model/fuzz/ubsan.supp:print_stacktrace=1

.PHONY: help setup run test build build-native build-asan build-wasm test-types test-native test-node test-browser \
        bench fuzz clean

help:
	@echo "make run     build everything and open the editor ($(EDITOR_PAGE)) in the browser"
	@echo "make test    build everything and run every test suite"
	@echo "make build   build the native tool ($(TOOL)), the WebAssembly modules (build/wasm) and the editor page"
	@echo "make bench   run the benchmarks"
	@echo "make fuzz    run the game file and formula fuzzers for FUZZ_SECONDS each (default $(FUZZ_SECONDS))"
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

build: build-native build-wasm

# The editor page opens in the default browser; without a display, the page's
# address is printed for a browser elsewhere (it needs no server).
run: setup build
	@page="$$(node -p 'require("node:url").pathToFileURL(process.argv[1]).href' "$(CURDIR)/$(EDITOR_PAGE)")"; \
	if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "There is no display here: open $$page in a web browser."; \
	elif command -v xdg-open >/dev/null; then \
	  xdg-open "$$page"; \
	else \
	  chromium "$$page" >/dev/null 2>&1 & \
	fi

test: setup build build-asan test-types test-native test-node test-browser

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

bench: setup build-wasm build/bench/CMakeCache.txt
	cmake --build --preset bench -j $(JOBS)
	cmake --build --preset wasm -j $(JOBS) --target marzipod_bench_module
	build/bench/bench/marzipod_bench_game_file --benchmark_out=build/bench/game_file.json --benchmark_out_format=json
	build/bench/bench/marzipod_write_bench_game build/bench/bench-game.marzipod
	node bench/game_file_speed.mjs build/bench/bench-game.marzipod build/bench/game_file.json
	build/bench/bench/marzipod_bench_editor
	node bench/editor_bridge_speed.mjs
	build/bench/bench/marzipod_bench_render
	build/bench/bench/marzipod_bench_event_runner
	node bench/page_speed.mjs
	node bench/editor_page_speed.mjs

fuzz: setup build/fuzz/CMakeCache.txt
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus
	build/fuzz/model/fuzz/read_game_fuzzer build/fuzz/corpus model/tests/corpus \
	  -dict=model/fuzz/game.dict -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  -print_final_stats=1 -artifact_prefix=build/fuzz/
	@mkdir -p build/fuzz/expression-corpus
	build/fuzz/events/fuzz/expression_fuzzer build/fuzz/expression-corpus events/fuzz/corpus \
	  -dict=events/fuzz/expression.dict -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  -print_final_stats=1 -artifact_prefix=build/fuzz/expression-

clean:
	rm -rf build
