# The front door. `make play` and `make test` work on a fresh machine: they install what is
# missing (scripts/setup), configure, build and run.
JOBS ?= $(shell nproc)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CI),-DHOSHI_WERROR=ON)

.PHONY: setup build play test test-main test-asan test-tsan bench clean

setup:
	bash scripts/setup

build: setup
	cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)

play: build
	./build/hoshifuru --assets content

# Three trees: the plain one, one under AddressSanitizer + UndefinedBehaviorSanitizer, and the
# threaded parts under ThreadSanitizer.
test: test-main test-asan test-tsan

test-main: build
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 300

# Tests that open a real window: the GL driver SDL loads for it leaks inside a library it
# unloads again, which LeakSanitizer cannot name or suppress, so they run without leak checks.
WINDOW_TESTS := WindowRenderer|OffscreenDriver

test-asan: setup
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DHOSHI_SANITIZE=address,undefined >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) --timeout 600 -E '$(WINDOW_TESTS)'
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 600 -R '$(WINDOW_TESTS)'

test-tsan: setup
	cmake -S . -B build-tsan $(CMAKE_FLAGS) -DHOSHI_SANITIZE=thread >/dev/null
	cmake --build build-tsan -j $(JOBS) --target hoshi_tests
	cd build-tsan && ctest --output-on-failure -j $(JOBS) --timeout 600 -R 'Thread'

bench: build
	./build/hoshi_bench --benchmark_counters_tabular=true

clean:
	rm -rf build build-asan build-tsan
