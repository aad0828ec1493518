# make        installs what is missing and builds the panel into dist/
# make test   builds both targets and runs every test layer
.PHONY: all deps panel linux windows test test-linux test-windows clean

all: panel

deps:
	@bash scripts/install-deps

windows: deps
	cmake --preset windows
	cmake --build --preset windows

linux: deps
	cmake --preset linux
	cmake --build --preset linux

panel: windows
	@bash scripts/dist build/windows dist

test-linux: linux
	ctest --preset linux

test-windows: windows
	ctest --preset windows
	@wine --version >/dev/null 2>&1 || echo "*** The wine layer was skipped: this machine cannot run 32-bit Windows programs. ***"

test: deps
	$(MAKE) test-linux
	$(MAKE) test-windows
	@bash scripts/dist build/windows dist

clean:
	rm -rf build dist
