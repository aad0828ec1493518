# make        installs what is missing and builds the panel into dist/
# make test   builds both targets and runs every test layer
# make preview draws every shipped gauge, day and night, into previews/ (Linux build)
.PHONY: all deps panel linux windows test test-linux test-windows preview clean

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

# Where the kernel runs no 32-bit programs, qemu's emulation is registered for them first. One
# persistent wine server serves the run.
test-windows: windows
	@bash scripts/i386-emulation register || true
	@if bash scripts/wine-run --probe 2>/dev/null; then bash scripts/wine-run --start build/windows; fi
	@status=0; ctest --preset windows || status=$$?; \
	  bash scripts/wine-run --stop build/windows 2>/dev/null || true; \
	  bash scripts/wine-run --probe 2>/dev/null || \
	    echo "*** The wine layer was skipped: $$(bash scripts/i386-emulation status). ***"; \
	  exit $$status

test: deps
	$(MAKE) test-linux
	$(MAKE) test-windows
	@bash scripts/dist build/windows dist

# Builds only what the pictures need: the host tool and the shipped modules with their bitmaps.
preview: deps
	cmake --preset linux
	cmake --build --preset linux --target panel_host_tool $$(cat build/linux/modules/shipped.txt)
	build/linux/host/panel_host preview --out previews --sheet $$(cat build/linux/modules/shipped.txt)

clean:
	rm -rf build dist previews
