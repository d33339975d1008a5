# Developer commands: `make run` starts the editor, `make test` runs every test (plain build,
# sanitizer build, fuzz smoke over the seed corpora, short random-key soak, the Debian
# package's contents and lintian), `make bench` measures, `make fuzz` and `make soak` run the
# long versions of the fuzzers and the soak, `make package` builds the Debian package.
# Each first installs the Debian packages it needs.

BUILD       ?= build
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
JOBS        ?= 2
FUZZ_TIME   ?= 60
SMOKE_TIME  ?= 4
SOAK_KEYS   ?= 1000000
PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev nlohmann-json3-dev \
            libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev zlib1g-dev \
            tiled clang-format python3 git dpkg-dev lintian
# The fuzz programs are built with clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# The frame-presentation and idle measurements need a display; the idle one types keys into
# the window with xdotool.
BENCH_PACKAGES := xvfb xdotool
FUZZERS := levelfile_fuzz datafile_fuzz replay_script_fuzz

SHELL := /bin/bash
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Any sanitizer report ends the program with a failure, with a stack to go on; only the leaks
# that tests/lsan.supp names (inside system libraries) are not reported.
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: deps deps-fuzz deps-bench build build-editor build-asan build-fuzz run test test-plain \
        test-asan fuzz-smoke fuzz soak bench install package test-package docs samples clean

define install-missing
	@missing=""; for p in $(1); do \
	    dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	    echo "installing:$$missing"; \
	    $(SUDO) apt-get update && $(SUDO) apt-get install -y $$missing; fi
endef

deps:
	$(call install-missing,$(PACKAGES))

deps-fuzz: deps
	$(call install-missing,$(FUZZ_PACKAGES))

deps-bench: deps
	$(call install-missing,$(BENCH_PACKAGES))

# Our own builds stop on any warning (QUOR_WERROR); a packager's plain build does not. Every
# target that builds in $(BUILD) configures it the same way: configured with other options,
# `make test` after `make run` would compile the whole project again.
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_WERROR=ON

build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_SANITIZE=ON \
	      -DQUOR_WERROR=ON
	$(SAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)

build-fuzz: deps-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_FUZZ=ON
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)

# Only what `make run` needs: the editor, quortool for the samples and the data file, so the
# first start does not wait for every test program and benchmark to compile.
build-editor: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target quoredit quortool datafile

# The sample levels (one per tile set, and level80.zt1 with raw sprite values) are built from
# their JSON sources into $(SAMPLES), the directory the editor starts in, next to a copy of
# the data file. A level saved there is newer than its source and is not overwritten by the
# next `make run`. The JSON is written by samples/make_samples.py (`make samples`) from the
# character maps it draws the levels with.
SAMPLES := $(BUILD)/samples
SAMPLE_LEVELS := $(patsubst samples/%.json,$(SAMPLES)/%,$(wildcard samples/*.json))

$(SAMPLES)/%: samples/%.json | build-editor
	@mkdir -p $(SAMPLES)
	$(BUILD)/quortool build $< $@

samples:
	python3 samples/make_samples.py

run: build-editor $(SAMPLE_LEVELS)
	@cp $(BUILD)/quoredit.dat $(SAMPLES)/quoredit.dat
	@echo "Built: $(BUILD)/quoredit (editor) and $(BUILD)/quortool (levels and data files)."
	@echo "Starting the editor in $(SAMPLES): Open Level lists its sample levels."
	@echo "(A development run keeps no settings: the installed editor's stay as they are.)"
	cd $(SAMPLES) && $(abspath $(BUILD))/quoredit --no-settings

test: test-plain test-asan fuzz-smoke test-package

test-plain: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer; the short
# soak is one of its tests.
test-asan: build-asan
	$(SAN_ENV) ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure

# Each fuzzer replays its checked-in corpus and then fuzzes for a few seconds, all of them at
# once. New inputs go to a scratch directory, so the checked-in corpus only grows by hand.
fuzz-smoke: build-fuzz
	@pids=""; for f in $(FUZZERS); do ( $(call run-fuzzer,$$f,$(SMOKE_TIME),smoke) ) & \
	    pids="$$pids $$!"; done; ok=1; for p in $$pids; do wait $$p || ok=0; done; [ $$ok = 1 ]

# The long run: FUZZ_TIME seconds each, keeping what it finds in the build's own corpus.
fuzz: build-fuzz
	@for f in $(FUZZERS); do $(call run-fuzzer,$$f,$(FUZZ_TIME),corpus) || exit 1; done

# One fuzzer ($1) for $2 seconds, new inputs into $(FUZZ_BUILD)/$3/<name>; its output goes to
# a log that is shown in full when it fails. A crashing input lands in $(FUZZ_BUILD)/artifacts.
define run-fuzzer
	t=$${f%_fuzz}; out=$(FUZZ_BUILD)/$3/$$t; log=$(FUZZ_BUILD)/$$t-$3.log; \
	if [ $3 = smoke ]; then rm -rf $$out; fi; mkdir -p $$out $(FUZZ_BUILD)/artifacts; \
	if $(SAN_ENV) $(FUZZ_BUILD)/fuzz/$1 $$out fuzz/corpus/$$t -max_total_time=$2 -timeout=10 \
	        -rss_limit_mb=1024 -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- >$$log 2>&1; then \
	    echo "$1: $$(grep -h 'stat::number_of_executed_units' $$log | tr -s ' ') in $2 s, no faults"; \
	else tail -60 $$log; echo "$1 found a fault (log: $$log)"; false; fi
endef

# The random-key soak: SOAK_KEYS keys through the sanitizer build of the editor; SOAK_SEED
# chooses other keys.
SOAK_SEED   ?= 20261212
soak: build-asan
	$(SAN_ENV) QUOR_SOAK_KEYS=$(SOAK_KEYS) QUOR_SOAK_SEED=$(SOAK_SEED) \
	    $(ASAN_BUILD)/tests/e2e_tests --gtest_filter='SoakTest.*' --gtest_brief=1

# The README's pictures: each replay script of docs/shots runs over the samples and its
# screenshots, scaled 2x, are written into docs/. The same test, without QUOR_DOCS_OUT, is
# part of `make test` and fails when a checked-in picture no longer matches its script.
docs: build
	QUOR_DOCS_OUT=$(CURDIR)/docs ctest --test-dir $(BUILD) -R 'DocPictures\.|SampleRenders\.' --output-on-failure

# The benchmarks in a Release build: each program prints its goals after its runs, every
# figure beside the baseline measured in the same run. The presentation benchmark and the
# idle measurement get a virtual display when there is none.
BENCHES := $(patsubst bench/%.cpp,%,$(wildcard bench/*_bench.cpp))
BENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
bench: deps-bench
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS) --target $(BENCHES) quoredit
	@for b in $(BENCHES); do \
	    if [ $$b = present_bench ] && [ -z "$$DISPLAY" ]; then run="xvfb-run -a"; else run=""; fi; \
	    $$run build-release/bench/$$b $(BENCH_FLAGS) || exit 1; done
	bench/idle_cpu.sh build-release/quoredit

# The Debian package of the install tree (build/quoredit_VERSION_ARCH.deb), its dependencies
# found by dpkg-shlibdeps; the test checks what it holds and that lintian finds no error.
package: build
	cd $(BUILD) && cpack
test-package: package
	tools/check_package.sh $(BUILD)/quoredit_*.deb

# The programs, the data file, the desktop entry, the MIME type, the icon, the manual pages
# and the README under PREFIX.
PREFIX ?= /usr/local
install: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target quoredit quoredit-replay quortool datafile \
	    compressed_docs
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-release
