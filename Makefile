# A thin door to the CMake presets. PRESET picks release, asan or tsan; ARGS is passed on.
PRESET ?= release
BIN := build/$(PRESET)/bin
SOURCES = $(shell find src tests bench tools -name '*.cpp' -o -name '*.h')

.PHONY: all packages configure run editor test bench lint tidy format clean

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

lint: packages
	@tools/check-layers
	@clang-format --dry-run --Werror $(SOURCES)
	@echo "Lint is clean."

tidy: all
	@run-clang-tidy -quiet -p build/$(PRESET) $(or $(ARGS),$(CURDIR)/src/)

format: packages
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
