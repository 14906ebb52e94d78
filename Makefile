# make run   - install what is missing, build, and start NUMBRAX 2 in ./work
# make test  - install what is missing, build, and run every test
# make install PREFIX=/usr/local - install the program and its data files
BUILD   ?= build
PREFIX  ?= /usr/local
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev tmux libcups2-dev cups cups-client \
            pkg-config libcairo2-dev fonts-dejavu-core poppler-utils cups-filters

.PHONY: all deps configure build run test install clean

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

clean:
	rm -rf $(BUILD)
