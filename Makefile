# Developer commands: `make run` starts the editor, `make test` runs every test.
# Both first install the Debian packages the build needs.

BUILD    ?= build
JOBS     ?= 2
PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev nlohmann-json3-dev \
            libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test bench clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	    dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	    echo "installing:$$missing"; \
	    $(SUDO) apt-get update && $(SUDO) apt-get install -y $$missing; fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The sample levels (one per tile set) are built from their JSON sources into $(SAMPLES), the
# directory the editor starts in, next to a copy of the data file. A level saved there is
# newer than its source and is not overwritten by the next `make run`.
SAMPLES := $(BUILD)/samples
SAMPLE_LEVELS := $(patsubst samples/%.json,$(SAMPLES)/%,$(wildcard samples/*.json))

$(SAMPLES)/%: samples/%.json | build
	@mkdir -p $(SAMPLES)
	$(BUILD)/quortool build $< $@

run: build $(SAMPLE_LEVELS)
	@cp $(BUILD)/quoredit.dat $(SAMPLES)/quoredit.dat
	@echo "Built: $(BUILD)/quoredit (editor), $(BUILD)/quoredit-replay SCRIPT (headless), $(BUILD)/quortool (levels and data files)."
	@echo "Starting the editor in $(SAMPLES): Open Level lists its sample levels."
	cd $(SAMPLES) && $(abspath $(BUILD))/quoredit

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) build-release
