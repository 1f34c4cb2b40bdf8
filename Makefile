# The two commands a newcomer needs: `make run` and `make test`.
BUILD      ?= build
GENERATOR  := -G Ninja
LAUNCHER   := -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
FUZZ_SECS  ?= 60
MONKEY_SECS ?= 600
PREFIX     ?= /usr/local
WINDOWS    ?= build-windows

.PHONY: all deps configure build run test check fuzz bench shots install monkey clean deb package-check \
	format-check qt-windows windows windows-check

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run $(BUILD) $(LEAGUE)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j2

# Programs, menu entry, icon and file types under $(PREFIX); DESTDIR stages them elsewhere.
install: build
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The C++ files changed since the merge base with main (or the last commit) keep .clang-format.
format-check: deps
	@scripts/format-check

# Core tests under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the test.
check: deps
	@cmake -S . -B $(BUILD)-asan $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=Debug \
	  -DTORNELO_SANITIZE=ON -DTORNELO_GUI=OFF -DTORNELO_UNINSTALLER=OFF >/dev/null
	@cmake --build $(BUILD)-asan
	@ctest --test-dir $(BUILD)-asan --output-on-failure -j2 -L core

# libFuzzer on the league, team and player file readers, the views built from a parsed league,
# and the uninstaller's removal-script parser and path resolver, FUZZ_SECS seconds each.
fuzz: deps
	@CXX=clang++ cmake -S . -B $(BUILD)-fuzz $(GENERATOR) $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTORNELO_FUZZ=ON -DTORNELO_GUI=OFF -DTORNELO_UNINSTALLER=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz
	@scripts/fuzz $(BUILD)-fuzz $(FUZZ_SECS)

# Random input on the real main window; MONKEY_SEED replays a run.
monkey: configure
	@cmake --build $(BUILD) --target tornelo-mono
	@QT_QPA_PLATFORM=offscreen MONKEY_SEED=$(MONKEY_SEED) $(BUILD)/tests/ui/tornelo-mono $(MONKEY_SECS)

# Pictures of the windows under Xvfb, into $(BUILD)/shots.
shots: build
	@scripts/shots $(BUILD) $(LEAGUE)

bench: build
	@$(BUILD)/bench/tornelo-bench
	@scripts/arranque $(BUILD)
	@$(BUILD)/bench/tornelo-clic -platform offscreen 2>/dev/null
	@$(BUILD)/bench/tornelo-ventanas -platform offscreen 2>/dev/null
	@scripts/bench-cli $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz

# The Debian package tornelo_<version>_<arch>.deb, in $(BUILD)/paquete-deb.
deb: build
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@ls $(BUILD)/paquete-deb/tornelo_*.deb

# The package's checks: software-centre entry, menu entry, lintian, its file list, the manuals.
package-check: deb
	@scripts/comprobar-paquete $(BUILD)

# Windows. Once per machine (about an hour on 2 cores): Qt, ICU and libwmf cross-built with
# mingw-w64 into ~/.cache/tornelo. Then the programs and the installer
# $(WINDOWS)/Tornelo-<version>-instalar.exe, and their checks under Wine against the Linux build.
qt-windows: deps
	@scripts/qt-windows

windows: deps
	@scripts/windows $(WINDOWS)

windows-check: build windows
	@scripts/windows-check $(WINDOWS) $(BUILD)
