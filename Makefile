# The two commands of the README:
#   make run     install what is missing, build, and play
#   make check   install what is missing, build with sanitizers, run every test

PACKAGES := cmake g++ make pkg-config libncurses-dev libasound2-dev libgtest-dev tmux
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run check deps build

run: build
	./build/euchre $(ARGS)

check: deps
	cmake -S . -B build-check -DEUCHRE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-check -j $(JOBS)
	cd build-check && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

deps:
	@./tools/install-deps $(PACKAGES)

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

GAMES ?= 20000

.PHONY: soak
soak: deps
	cmake -S . -B build-check -DEUCHRE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-check -j $(JOBS) --target euchre_soak
	./build-check/euchre_soak --games $(GAMES)

.PHONY: bench
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DEUCHRE_TESTS=OFF -DEUCHRE_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target bench

# The duplicate match between two ways of playing: classic, expert or open.
A ?= expert
B ?= classic
PAIRS ?= 2000

.PHONY: match
match: deps
	cmake -S . -B build-match -DCMAKE_BUILD_TYPE=Release -DEUCHRE_TESTS=OFF
	cmake --build build-match -j $(JOBS) --target euchre_match
	./build-match/euchre_match $(A) $(B) --pairs $(PAIRS) --jobs $(JOBS)
