# make run   - install what is missing, build, and start NUMBRAX 2 in ./work
# make test  - install what is missing, build, and run every test
# make install PREFIX=/usr/local - install the program and its data files
# make fuzz  - install clang and libFuzzer, build the fuzz targets and fuzz each a while
#              (FUZZ_TIME seconds each, FUZZ_TARGETS to choose; see README.md)
BUILD   ?= build
PREFIX  ?= /usr/local
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev tmux libcups2-dev cups cups-client
# Only `make fuzz` needs these; the ordinary build replays the fuzz corpus with g++.
FUZZ_PACKAGES := clang libfuzzer-14-dev libclang-rt-14-dev
FUZZ_BUILD   ?= build-fuzz
FUZZ_TIME    ?= 60
FUZZ_JOBS    ?= 1
FUZZ_TARGETS ?= formats headers printer_database installed_printer custom_printer help

.PHONY: all deps configure build run test install clean fuzz

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

run: build
	mkdir -p work && cd work && ../$(BUILD)/numbrax2

test: build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Each target fuzzes from its seeds in fuzz/corpus/<target> (never changed) and keeps what
# it finds in $(FUZZ_BUILD)/corpus/<target>; a crashing input lands in
# $(FUZZ_BUILD)/crashes/<target>/. The help file's pages start past 4 KB, hence its -max_len.
fuzz: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DNUMBRAX2_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target numbrax2_fuzz_targets
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashes/$$t; \
	  echo "== fuzzing $$t for $(FUZZ_TIME) s"; \
	  $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_TIME) \
	    $$( [ $(FUZZ_JOBS) -gt 1 ] && echo -fork=$(FUZZ_JOBS) ) -timeout=10 -rss_limit_mb=2048 -max_len=$$( [ $$t = help ] && echo 30000 || echo 8192 ) \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD)
