# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
JOBS ?= $(shell nproc)
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: deps configure build run test test-release test-sanitizers test-fuzz bench clean

deps:
	sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/letrano

# Every test, then the Release build, then every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then short fuzzing runs of every reader of outside input
# (fuzz/README.md). The test builds make any warning an error; `make run` keeps what
# build/ was configured with, so that it does not build everything again after a test run.
test: WERROR_FLAG = -DLETRANO_WERROR=ON
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-release
	$(MAKE) test-sanitizers
	$(MAKE) test-fuzz

# GCC's -O3 warns where -O2 does not, and optimises on any undefined behaviour: the
# program and the replay driver built in Release, then the scenarios run on that driver.
test-release: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
		-DLETRANO_WERROR=ON -DLETRANO_BUILD_BENCH=OFF
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target letrano letrano-replay
	cd $(RELEASE_BUILD) && ctest -R '^scenario\.' --output-on-failure -j $(JOBS)

test-sanitizers: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLETRANO_BUILD_BENCH=OFF \
		-DLETRANO_WERROR=ON -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" \
		-DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

test-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DLETRANO_BUILD_GUI=OFF \
		-DLETRANO_BUILD_BENCH=OFF -DLETRANO_BUILD_TESTS=OFF -DLETRANO_WERROR=ON
	cd $(FUZZ_BUILD) && ctest -R fuzz --output-on-failure

# The core's, the predictor's and the journal reader's costs, the real window's figures on a virtual screen,
# then the scan steps a perfect user needs for each text of tools/rate/texts.
bench: build
	$(BUILD)/bench/letrano_core_bench
	$(BUILD)/bench/letrano_predict_bench
	$(BUILD)/bench/letrano_journal_bench
	sh bench/window_figures.sh $(BUILD) 60
	sh bench/rate_figures.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD)
