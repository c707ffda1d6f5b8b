# The two set-up commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: deps configure build run test test-sanitizers test-fuzz bench clean

deps:
	sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/letrano

# Every test, then every test again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then short fuzzing runs of every reader of outside input (fuzz/README.md).
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitizers
	$(MAKE) test-fuzz

test-sanitizers: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLETRANO_BUILD_BENCH=OFF \
		-DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

test-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DLETRANO_BUILD_GUI=OFF \
		-DLETRANO_BUILD_BENCH=OFF -DLETRANO_BUILD_TESTS=OFF
	cd $(FUZZ_BUILD) && ctest -R fuzz --output-on-failure

# The core's costs, then the real window's figures on a virtual screen.
bench: build
	$(BUILD)/bench/letrano_core_bench
	sh bench/window_figures.sh $(BUILD) 60

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
