# make run   - install what is missing, build, and start NUMBRAX 2 in ./work
# make test  - install what is missing, build, and run every test
# make install PREFIX=/usr/local - build the program alone and install it with its files
# make uninstall - remove what the last `make install` put in place
# make deb   - build the program alone and make the Debian package numbrax2_<version>_<arch>.deb
# make format - lay the sources out as .clang-format says (the tests check they are)
# make bench - install hyperfine and run the benchmarks of bench/ (results in bench/README.md)
# make fuzz  - install clang and libFuzzer, build the fuzz targets and fuzz each a while
#              (FUZZ_TIME seconds each, FUZZ_TARGETS to choose; see README.md)
BUILD   ?= build
DIST    ?= build-dist
PREFIX  ?= /usr/local
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# What the program needs to build and to run, and to be packaged.
PACKAGES := cmake ninja-build g++ make libncurses-dev libcups2-dev scdoc gzip dpkg-dev file \
            pkg-config libcairo2-dev fonts-dejavu-core
# What the tests need in addition.
TEST_PACKAGES := libgtest-dev libgmock-dev tmux cups cups-client man-db desktop-file-utils lintian \
                 poppler-utils cups-filters clang-format-19 clang-tidy-19

# Only `make bench` needs this (the command-line benchmark times whole runs with it).
BENCH_PACKAGES := hyperfine

# Only `make fuzz` needs these; the ordinary build replays the fuzz corpus with g++.
FUZZ_PACKAGES := clang libfuzzer-14-dev libclang-rt-14-dev
FUZZ_BUILD   ?= build-fuzz
FUZZ_TIME    ?= 60
FUZZ_JOBS    ?= 1
FUZZ_TARGETS ?= formats headers printer_database installed_printer custom_printer help program \
                pdf_page

.PHONY: all deps dist-deps configure build run test dist-build install uninstall deb fuzz format \
        clean

all: build

# Installs through apt-get whichever of the packages in $(1) are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

# Everything, for the developers' build with its tests.
deps:
	$(call install_missing,$(PACKAGES) $(TEST_PACKAGES))

# The program alone.
dist-deps:
	$(call install_missing,$(PACKAGES))

# CMAKE_ARGS adds settings, as CI's -DNUMBRAX2_WERROR=ON (warnings as errors).
configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD)

run: build
	mkdir -p work && cd work && ../$(BUILD)/numbrax2

test: build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)

# The benchmarks of bench/ (results in bench/README.md), one after the other.
bench: build
	$(call install_missing,$(BENCH_PACKAGES))
	bench/idle_menu.sh $(BUILD)/numbrax2
	bench/generation.sh $(BUILD)
	bench/pdf.sh $(BUILD)
	bench/data_files.sh $(BUILD)
	bench/command_line.sh $(BUILD)/numbrax2

# The layout of the sources; tests/style/clang_format_test.sh checks the tree keeps it.
CLANG_FORMAT ?= clang-format-19
format: deps
	find src tests fuzz bench tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) \
	  -exec $(CLANG_FORMAT) -i {} +

# The program alone, without the tests and what they need, with Debian's build flags
# (optimised, hardened) as Debian's own packages use them.
BUILDFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
dist-build: dist-deps
	cmake -S . -B $(DIST) -G Ninja -DCMAKE_BUILD_TYPE=None -DNUMBRAX2_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CXXFLAGS) $$($(BUILDFLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)"
	cmake --build $(DIST)

# Through sudo when the prefix is not the user's to write (as /usr/local).
install: dist-build
	$$([ -w "$(PREFIX)" ] || [ ! -e "$(PREFIX)" ] || echo $(SUDO)) cmake --install $(DIST) --prefix $(PREFIX)

# Removes the files CMake listed in $(DIST)/install_manifest.txt as it installed them, then
# the program's own folders (share/numbrax2, share/doc/numbrax2) once they are empty; the
# folders it shares with other programs stay. Through sudo where the files are not the
# user's to remove.
uninstall:
	@manifest=$(DIST)/install_manifest.txt; \
	[ -f "$$manifest" ] || { echo "$$manifest is missing: nothing was installed from here"; exit 1; }; \
	while IFS= read -r file || [ -n "$$file" ]; do \
	  [ -e "$$file" ] || [ -L "$$file" ] || continue; \
	  echo "Removing $$file"; \
	  $$([ -w "$$(dirname "$$file")" ] || echo $(SUDO)) rm -f "$$file" || exit 1; \
	done <"$$manifest"; \
	sed -n 's|^\(.*/share/\(doc/\)\{0,1\}numbrax2\)/.*|\1|p' "$$manifest" | sort -ru | \
	while IFS= read -r folder; do \
	  [ -d "$$folder" ] && [ -z "$$(ls -A "$$folder")" ] || continue; \
	  echo "Removing $$folder"; \
	  $$([ -w "$$(dirname "$$folder")" ] || echo $(SUDO)) rmdir "$$folder" || exit 1; \
	done

deb: dist-build
	rm -f $(DIST)/numbrax2_*.deb
	cd $(DIST) && cpack -G DEB
	cp $(DIST)/numbrax2_*.deb .

# Each target fuzzes from its seeds in fuzz/corpus/<target> (never changed) and keeps what
# it finds in $(FUZZ_BUILD)/corpus/<target>; a crashing input lands in
# $(FUZZ_BUILD)/crashes/<target>/. The help file's pages start past 4 KB, hence its -max_len.
fuzz: deps
	$(call install_missing,$(FUZZ_PACKAGES))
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
	rm -rf $(BUILD) $(DIST) $(FUZZ_BUILD)
