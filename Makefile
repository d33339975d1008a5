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

run: build
	@echo "Built: $(BUILD)/quoredit (editor), $(BUILD)/quoredit-replay SCRIPT (headless), $(BUILD)/quortool (levels and data files)."
	$(BUILD)/quoredit

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) build-release
