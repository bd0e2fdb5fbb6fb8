# Thin driver over CMake. `make run` starts Glyvant, `make test` runs every test,
# `make install` and `make deb` make it a desktop program.
BUILD ?= build
JOBS ?= $(shell nproc)
# The folder `make run` opens Glyvant on: TrueType fonts the packages below install.
FONTS ?= /usr/share/fonts/truetype/dejavu
# Where `make install` puts Glyvant (an absolute path); DESTDIR stages it.
PREFIX ?= /usr/local
DESTDIR ?=

BUILD_PACKAGES = cmake g++ make libgtest-dev libfreetype-dev libfontconfig-dev libpng-dev libsdl2-dev fonts-dejavu-core fonts-liberation fonts-liberation2 xfonts-75dpi xfonts-100dpi xvfb xdotool imagemagick x11-utils desktop-file-utils man-db appstream dpkg-dev file lintian
FUZZ_PACKAGES = clang libclang-rt-14-dev
WINDOW_BENCH_PACKAGES = xvfb xdotool

.PHONY: all deps build run test install uninstall deb bench bench-window fuzz sanitize clean

all: build

deps:
	@sh tools/deps.sh $(BUILD_PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and what it needs at run time (its help file), not the tests.
run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target glyvant_run
	"$(abspath $(BUILD))/bin/glyvant" "$(FONTS)"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Glyvant as a desktop program under PREFIX (PREFIX=$$HOME/.local for one
# user): CMake's install (cmake/GlyvantInstall.cmake), after removing what an
# earlier install there recorded; uninstall removes what the record lists.
install: deps $(BUILD)/CMakeCache.txt
	@sh tools/absolute-prefix.sh "$(PREFIX)"
	cmake --build $(BUILD) -j $(JOBS) --target glyvant_desktop
	@if [ -f "$(DESTDIR)$(PREFIX)/lib/glyvant/installed" ]; then DESTDIR="$(DESTDIR)" sh tools/uninstall.sh "$(PREFIX)" >/dev/null; fi
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@echo "Glyvant is installed in $(DESTDIR)$(PREFIX) (make uninstall PREFIX=$(PREFIX) removes it)"

uninstall:
	@sh tools/absolute-prefix.sh "$(PREFIX)"
	DESTDIR="$(DESTDIR)" sh tools/uninstall.sh "$(PREFIX)"

# The Debian package build/glyvant_VERSION_ARCH.deb (cmake/GlyvantPackage.cmake).
deb: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target glyvant_desktop
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/glyvant_*.deb

# Every benchmark in one run, each script's output kept in BENCH_LOGS, then
# its figures against their targets (bench/summary.sh); see bench/README.md.
# The name benchmark installs its own font corpus.
BENCH_LOGS = $(BUILD)/bench-logs
BENCH_SCRIPTS = run run_window run_app run_keys run_start run_start_installed run_memory run_fontentry

bench: build
	@sh tools/deps.sh $(WINDOW_BENCH_PACKAGES)
	@mkdir -p $(BENCH_LOGS)
	@for s in $(BENCH_SCRIPTS); do \
	  if [ -f bench/$$s.sh ]; then \
	    echo "== bench/$$s.sh"; \
	    { sh bench/$$s.sh $(BUILD) 2>&1; echo "bench/$$s.sh ended with status $$?"; } | tee $(BENCH_LOGS)/$$s.log; \
	  else echo "bench/$$s.sh is missing" | tee $(BENCH_LOGS)/$$s.log; fi; \
	done
	@echo "== summary (logs in $(BENCH_LOGS))"
	@sh bench/summary.sh $(BENCH_LOGS) >$(BENCH_LOGS)/summary.txt; status=$$?; cat $(BENCH_LOGS)/summary.txt; exit $$status

# Window-system benchmarks: message cost, start, idle (offscreen and sdl under Xvfb).
bench-window: build
	@sh tools/deps.sh $(WINDOW_BENCH_PACKAGES)
	sh bench/run_window.sh $(BUILD)

# Tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGLYVANT_SANITIZE=ON -DGLYVANT_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp ctest --output-on-failure -j $(JOBS)

# libFuzzer targets; FUZZ_SECONDS per target (default 60).
fuzz:
	@sh tools/deps.sh $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYVANT_FUZZ=ON -DGLYVANT_TESTS=OFF -DGLYVANT_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target glyvant_fuzzers
	sh fuzz/run.sh build-fuzz $${FUZZ_SECONDS:-60}

clean:
	rm -rf $(BUILD) build-asan build-fuzz
