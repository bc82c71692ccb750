# The two commands of the README:
#   make run     install what the game needs, build the game alone, and play
#   make check   install what is missing, build with sanitizers, run every test

# What building the game needs; the tests, the install checks and the
# package need the rest.
GAME_PACKAGES := cmake g++ make pkg-config libncurses-dev libasound2-dev libsqlite3-dev
PACKAGES := $(GAME_PACKAGES) libgtest-dev tmux groff-base man-db dpkg-dev sqlite3 clang-format \
	lintian desktop-file-utils
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run check deps game-deps build

run: build
	./build/euchre $(ARGS)

check: deps
	cmake -S . -B build-check -DEUCHRE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DEUCHRE_WERROR=ON
	cmake --build build-check -j $(JOBS)
	cd build-check && ctest --output-on-failure -j $(JOBS)

build: game-deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEUCHRE_TESTS=OFF
	cmake --build build -j $(JOBS) --target euchre

deps:
	@./tools/install-deps $(PACKAGES)

game-deps:
	@./tools/install-deps $(GAME_PACKAGES)

# The game under PREFIX/games, its manual page, copyright, changelog, bash
# completion, desktop entry and icon under PREFIX/share, staged under
# DESTDIR when it is given; and the Debian package in build/.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: install deb
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

deb: build
	@./tools/install-deps dpkg-dev
	cd build && cpack -G DEB

# Reliability runs, not part of the README's two commands.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := config input dialog

.PHONY: fuzz
fuzz:
	@./tools/install-deps $(PACKAGES) clang libclang-rt-14-dev
	CXX=clang++ cmake -S . -B build-fuzz -DEUCHRE_FUZZ=ON -DEUCHRE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@for target in $(FUZZ_TARGETS); do \
	    mkdir -p $(CURDIR)/build-fuzz/corpus-$$target; \
	    echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
	    ./build-fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        $(CURDIR)/build-fuzz/corpus-$$target 2>build-fuzz/fuzz-$$target.log || { tail -40 build-fuzz/fuzz-$$target.log; exit 1; }; \
	    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' build-fuzz/fuzz-$$target.log; \
	done

# The soak is built with the sanitizers; SOAK_BUILD=release builds it as the
# game ships instead, about ten times faster for the long runs, and with
# memory figures that are the game's own rather than the sanitizers'.
GAMES ?= 20000
SOAK_BUILD ?= check

.PHONY: soak
soak: deps
ifeq ($(SOAK_BUILD),release)
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=Release
else
	cmake -S . -B build-check -DEUCHRE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
endif
	cmake --build build-$(SOAK_BUILD:release=soak) -j $(JOBS) --target euchre_soak
	./build-$(SOAK_BUILD:release=soak)/euchre_soak --games $(GAMES)

.PHONY: bench
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DEUCHRE_TESTS=OFF -DEUCHRE_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target bench

# The duplicate match between two ways of playing: classic, expert, pimc or open.
A ?= expert
B ?= classic
PAIRS ?= 2000
# House rules for every game of the match, such as RULES="/canadian /defend".
RULES ?=

.PHONY: match
match: deps
	cmake -S . -B build-match -DCMAKE_BUILD_TYPE=Release -DEUCHRE_TESTS=OFF
	cmake --build build-match -j $(JOBS) --target euchre_match
	./build-match/euchre_match $(A) $(B) --pairs $(PAIRS) --jobs $(JOBS) \
		$(if $(RULES),--rules "$(RULES)")

# The calibration of the expert's bids: expected and got, by kind, seat and bin.
.PHONY: calibrate
calibrate: deps
	cmake -S . -B build-match -DCMAKE_BUILD_TYPE=Release -DEUCHRE_TESTS=OFF
	cmake --build build-match -j $(JOBS) --target euchre_calibrate
	./build-match/euchre_calibrate $(A) $(B) --pairs $(PAIRS) --jobs $(JOBS)
