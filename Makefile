# The two commands of the README. Both install what is missing, then build.
JOBS ?= $(shell nproc)
BUILD_RUN  ?= build/release
BUILD_TEST ?= build/test

.PHONY: run test deps build-run build-test bench pictures check-pictures format fuzz install uninstall deb clean window-play

deps:
	@tools/install-deps.sh

build-run: deps
	cmake -S . -B $(BUILD_RUN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_RUN) -j $(JOBS) --target zeri

run: build-run
	$(BUILD_RUN)/app/zeri $(ARGS)

build-test: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZERI_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)

test: build-test
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/tests/bench/*_bench; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# Frames of each tests/pictures/<name>.play, drawn headless, to look at ("# args: ..." lines as in tests/e2e).
pictures: build-run
	@mkdir -p build/pictures
	@for p in tests/pictures/*.play; do echo "== $$p"; args=$$(sed -n 's/^# args://p' $$p); \
	  rm -rf build/pictures/data && (cd build/pictures && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  ../../$(BUILD_RUN)/app/zeri --headless --data-dir data --script ../../$$p $$args) || exit 1; done

# Every level and the outro played in a real window with the real pointer, on virtual displays,
# each matched line for line with its headless play (tools/window-play/play.sh; PLAYS="level4 ..."
# for some, PLAYS=whole_game for the whole game in one window; ZERI_DISPLAYS picks the displays).
PLAYS ?=
window-play: build-run
	tools/window-play/play.sh $(PLAYS)

# Rewrites the JSON content into its one written form (tools/content-format): all of assets/, or
# FILES="assets/scenes/Level3.json ...". The test content.format fails on a file not in it.
FILES ?= assets
format: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZERI_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS) --target content-format
	$(BUILD_TEST)/tools/content-format/content-format $(FILES)

# The libFuzzer targets (tests/fuzz), built with clang, each run for FUZZ_SECONDS; what they find
# is left in build/fuzz/crash-* and their grown corpora in build/fuzz/corpus-*.
FUZZ_SECONDS ?= 60
fuzz:
	@tools/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERI_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build build/fuzz -j $(JOBS) --target fuzz_settings fuzz_scene
	@for t in settings scene; do echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  mkdir -p build/fuzz/corpus-$$t && (cd build/fuzz && ./tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
	    -max_len=65536 -timeout=10 corpus-$$t ../../tests/fuzz/corpus/$$t) || exit 1; done

# The frames of tests/pictures/reference/<name>.play against the reference pictures beside it,
# pixel by pixel (a change meant to keep the picture must keep them identical).
check-pictures: build-run
	cmake --build $(BUILD_RUN) -j $(JOBS) --target picture_diff
	BUILD_RUN=$(BUILD_RUN) tools/pictures/check-references.sh

# Installs the game under PREFIX: bin/zeri, share/zeri (its content), the desktop entry and the
# icons. The installed game finds its content from where its executable lies.
PREFIX ?= /usr/local
install: build-run
	cmake -S . -B $(BUILD_RUN) -DZERI_INSTALL_BINDIR=bin > /dev/null
	cmake --build $(BUILD_RUN) -j $(JOBS) --target zeri package_docs
	cmake --install $(BUILD_RUN) --prefix $(PREFIX)

# Removes what the last `make install` from this build folder put in place.
uninstall:
	@test -f $(BUILD_RUN)/install_manifest.txt || { echo "Nothing was installed from $(BUILD_RUN)."; exit 1; }
	xargs -d '\n' rm -f < $(BUILD_RUN)/install_manifest.txt
	@for d in $(PREFIX)/share/zeri $(PREFIX)/share/doc/zeri; do [ ! -d $$d ] || find $$d -depth -type d -empty -delete; done

# The Debian package, build/release/zeri_<version>_<arch>.deb, then lintian's report on it.
deb: build-run
	@tools/install-deps.sh lintian
	cmake -S . -B $(BUILD_RUN) -DZERI_INSTALL_BINDIR=games > /dev/null
	cmake --build $(BUILD_RUN) -j $(JOBS) --target zeri package_docs
	cd $(BUILD_RUN) && cpack -G DEB
	lintian --info $(BUILD_RUN)/zeri_*.deb || true

clean:
	rm -rf build
