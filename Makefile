# make run   - install what is missing, build, and start NUMBRAX 2 in ./work
# make test  - install what is missing, build, and run every test
# make install PREFIX=/usr/local - build the program alone and install it with its files
# make deb   - build the program alone and make the Debian package numbrax2_<version>_<arch>.deb
BUILD   ?= build
DIST    ?= build-dist
PREFIX  ?= /usr/local
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# What the program needs to build and to run, and to be packaged.
PACKAGES := cmake ninja-build g++ make libncurses-dev libcups2-dev scdoc gzip dpkg-dev file \
            pkg-config libcairo2-dev fonts-dejavu-core
# What the tests need in addition.
TEST_PACKAGES := libgtest-dev libgmock-dev tmux cups cups-client man-db desktop-file-utils lintian \
                 poppler-utils cups-filters

.PHONY: all deps dist-deps configure build run test dist-build install deb clean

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

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

run: build
	mkdir -p work && cd work && ../$(BUILD)/numbrax2

test: build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)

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

deb: dist-build
	rm -f $(DIST)/numbrax2_*.deb
	cd $(DIST) && cpack -G DEB
	cp $(DIST)/numbrax2_*.deb .

clean:
	rm -rf $(BUILD) $(DIST)
