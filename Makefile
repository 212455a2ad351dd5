# The two set-up commands of the README (`make run`, `make test`) and the developer targets.
BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= build-web
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
# The developers' build and CI treat warnings as errors; a plain cmake build does not.
WERROR ?= ON
PLUMMET = $(BUILD)/app/plummet
DESIGNER = $(BUILD)/app/plummet-designer
SHOT ?= $(BUILD)/demo.png
# Quiet builds: one line per target instead of one per file; warnings and errors still show.
CMAKE_FLAGS = -DPLUMMET_WERROR=$(WERROR) -DCMAKE_RULE_MESSAGES=OFF
QUIET = -- --no-print-directory

.PHONY: deps configure build run designer test test-asan fuzz soak bench golden web test-web web-test-tools bench-web format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@echo "Building everything in $(BUILD)/ ..."
	@cmake --build $(BUILD) -j $(JOBS) $(QUIET)

# The game alone: no tests or benchmarks.
run: configure
	@echo "Building the game in $(BUILD)/ (a minute or two the first time) ..."
	@cmake --build $(BUILD) -j $(JOBS) --target plummet $(QUIET)
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(PLUMMET); \
	else \
		echo "No display found: playing a short headless demo instead (in a temporary data folder)."; \
		data=$$(mktemp -d); \
		$(PLUMMET) --headless --data-dir "$$data" --script scripts/demo.json --screenshot $(SHOT); \
		status=$$?; rm -rf "$$data"; \
		[ $$status -eq 0 ] && echo "Screenshot of the last frame: $(SHOT)"; \
		exit $$status; \
	fi

# The level designer, run from the project's root so that it works on Assets/Resources/Levels.
designer: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(DESIGNER); \
	else \
		echo "No display found: a headless screenshot of the designer instead."; \
		$(DESIGNER) --headless --frames 5 --screenshot $(BUILD)/designer.png && \
		echo "Screenshot: $(BUILD)/designer.png"; \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPLUMMET_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@echo "Building with sanitizers in $(ASAN_BUILD)/ ..."
	@cmake --build $(ASAN_BUILD) -j $(JOBS) $(QUIET)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# libFuzzer over every parser of outside input, FUZZ_SECONDS each, from the seed corpus in tests/fuzz/corpus/.
fuzz:
	@PLUMMET_FUZZ_TOOLS=1 scripts/install-deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUMMET_FUZZ=ON \
		-DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	@echo "Building the fuzz harnesses in $(FUZZ_BUILD)/ ..."
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_harnesses $(QUIET)
	@scripts/run-fuzzers $(FUZZ_BUILD)/tests/fuzz $(FUZZ_SECONDS)

soak: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPLUMMET_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target plummet $(QUIET)
	@scripts/soak $(ASAN_BUILD)/app/plummet

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# Writes the golden record of the levels afresh, on purpose: after a change meant to alter the levels.
golden: build
	@PLUMMET_RENEW_GOLDEN=1 $(BUILD)/tests/game_tests --gtest_filter='GoldenLevels.*' --gtest_brief=1

# The game for browsers and phones: $(WEB_BUILD)/plummet.html (README: "Play in a browser or on a phone").
# The desktop game draws the page's icons.
web: configure
	@PLUMMET_WEB_TOOLS=1 scripts/install-deps
	@cmake --build $(BUILD) -j $(JOBS) --target plummet $(QUIET)
	@JOBS=$(JOBS) WERROR=$(WERROR) PLUMMET=$(PLUMMET) scripts/build-web $(WEB_BUILD)

# The web build played end to end in headless Chromium (tests/web/test_web.mjs).
test-web: web web-test-tools
	@node tests/web/test_web.mjs $(WEB_BUILD)

# What the page costs a player, in headless Chromium: lines "web NAME VALUE" (tests/web/bench_web.mjs).
bench-web: web web-test-tools
	@node tests/web/bench_web.mjs $(WEB_BUILD)

web-test-tools:
	@PLUMMET_BROWSER_TOOLS=1 scripts/install-deps
	@cd tests/web && { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund --silent; }

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
