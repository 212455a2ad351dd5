# The two set-up commands of the README (`make run`, `make test`) and the developer targets.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLUMMET = $(BUILD)/app/plummet
DESIGNER = $(BUILD)/app/plummet-designer
SHOT ?= $(BUILD)/demo.png

.PHONY: deps configure build run designer test test-asan soak bench format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(PLUMMET); \
	else \
		echo "No display found: playing a short headless demo instead."; \
		$(PLUMMET) --headless --script scripts/demo.json --screenshot $(SHOT) && \
		echo "Screenshot of the last frame: $(SHOT)"; \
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
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPLUMMET_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

soak: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPLUMMET_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target plummet
	@scripts/soak $(ASAN_BUILD)/app/plummet

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
