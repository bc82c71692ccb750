# The two commands of the README:
#   make run     install what is missing, build, and play
#   make check   install what is missing, build with sanitizers, run every test

PACKAGES := cmake g++ make pkg-config libncurses-dev libasound2-dev libgtest-dev tmux
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run check deps build build-check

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
