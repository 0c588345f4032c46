# A thin door to the CMake presets. PRESET picks release, asan or tsan; ARGS is passed on.
PRESET ?= release
BIN := build/$(PRESET)/bin
SOURCES = $(shell find src tests bench tools -name '*.cpp' -o -name '*.h')

.PHONY: all packages configure run editor test bench soak fuzz lint clang-packages tidy format clean

all: configure
	@cmake --build --preset $(PRESET)

packages:
	@tools/install-packages packages.txt

configure: packages
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)

run: configure
	@cmake --build --preset $(PRESET) --target quillmoor
	@$(BIN)/quillmoor $(ARGS)

editor: configure
	@cmake --build --preset $(PRESET) --target quillmoor-editor
	@$(BIN)/quillmoor-editor $(if $(findstring --data-dir,$(ARGS)),,--data-dir assets/levels) $(ARGS)

test: all
	@ctest --preset $(PRESET) --parallel $$(nproc) $(ARGS)

bench: configure
	@cmake --build --preset $(PRESET) --target quillmoor-bench
	@$(BIN)/quillmoor-bench $(ARGS)

soak: packages
	@for preset in release asan tsan; do \
	    cmake --preset $$preset >/dev/null && cmake --build --preset $$preset --target playtest-program || exit; \
	done
	@tools/soak $(ARGS)

lint: packages
	@tools/check-layers
	@clang-format --dry-run --Werror $(SOURCES)
	@echo "Lint is clean."

clang-packages: packages
	@tools/install-packages tools/packages-clang.txt

fuzz: clang-packages
	@cmake --preset fuzz
	@cmake --build --preset fuzz --target fuzz-readers
	@tools/fuzz $(ARGS)

tidy: configure clang-packages
	@run-clang-tidy-19 -quiet -p build/$(PRESET) $(or $(ARGS),$(CURDIR)/src/)

format: packages
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
