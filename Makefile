# The front door. `make play` and `make test` work on a fresh machine: they install what is
# missing (scripts/setup), configure, build and run.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DHOSHI_WERROR=ON)

# Ninja for a tree made here; a tree already configured with another generator keeps it.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
configure = cmake -S . -B $(1) $(call generator,$(1)) $(2) >/dev/null

# The plain tree is the one developers run and debug, so it keeps its debug info and
# compiles file by file; CI reads no debug info from it and builds it without, in batches.
PLAIN_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR) \
  $(if $(CI),-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g0 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON)
# The sanitizer trees: clang (a second compiler besides the plain tree's GCC, and a faster
# one), line tables only (enough for the reports' stack traces), assertions on, no
# benchmarks, files compiled in batches (unity build) so the shared headers are compiled
# once per batch. $(1) is the optimisation of the game's code: -O1 where every test runs,
# -O0 for the few threaded tests (half the compile; they run in seconds either way).
san_flags = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(1) -gline-tables-only" -DHOSHI_BENCH=OFF -DCMAKE_UNITY_BUILD=ON $(WERROR)
# A comma inside $(call ...) would split its arguments, so the sanitizer lists are named here.
ASAN := address,undefined
# AddressSanitizer + UndefinedBehaviorSanitizer, the libraries instrumented for libFuzzer
# too: one compile gives the tests and the fuzzers.
ASAN_FLAGS := $(call san_flags,-O1) -DHOSHI_SANITIZE=$(ASAN) -DHOSHI_FUZZ=ON -DHOSHI_TEST_SHARDS=16

# Seconds each fuzzer runs under `make fuzz`; runs each one gets under `make test`, from a
# fixed seed so that a test run is repeatable.
FUZZ_SECONDS ?= 300
FUZZ_TEST_RUNS ?= 20000
FUZZERS = $(notdir $(basename $(wildcard fuzz/*Fuzzer.cpp)))

.PHONY: setup build game play test test-main test-asan test-game test-tsan test-fuzz fuzz asan-build bench clean

setup:
	bash scripts/setup

# The plain tree: $(1) are the targets to build (none: every target).
plain_build = $(call configure,build,$(PLAIN_FLAGS)) && cmake --build build -j $(JOBS) $(if $(1),--target $(1))

# Every target of the plain tree: the game, the tests, the benchmarks, the dev server.
build: setup
	$(call plain_build,)

# The game as players get it, and the benchmarks (built so that they keep compiling).
game: setup
	$(call plain_build,hoshifuru hoshi_bench)

play: setup
	$(call plain_build,hoshifuru)
	./build/hoshifuru --assets content

# Every test runs once, in the tree under AddressSanitizer + UndefinedBehaviorSanitizer, which
# also runs the fuzzers over their corpora; the tests that start the game binary run a second
# time on the plain tree's optimised GCC build, the one players get; the threaded parts run
# under ThreadSanitizer. Compiling the tests once, not in the plain tree too, is what keeps CI
# within a 2-core machine's time as the game grows (docs/ARCHITECTURE.md, "Building and CI").
test: test-asan test-game test-tsan test-fuzz

# The whole suite in the plain tree, for a developer who wants it under GCC.
test-main: build
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 300

# The ASan tree runs its tests as shards (HOSHI_TEST_SHARDS in CMakeLists.txt), so tests are
# picked by GoogleTest filters in the environment. Tests that open a real window: the GL driver
# SDL loads for it leaks inside a library it unloads again, which LeakSanitizer cannot name or
# suppress, so they run without leak checks.
WINDOW_TESTS := *WindowRenderer*:*OffscreenDriver*
# The test suites that start the game binary (tests/support/GameRun).
GAME_RUN_TESTS := *PlayTest.*:*Play.*:RunnerTest.*:LazyLibrariesTest.*

test-asan: asan-build
	cd build-asan && GTEST_FILTER='-$(WINDOW_TESTS)' ctest --output-on-failure -j $(JOBS) --timeout 900
	$(call require_tests,$(WINDOW_TESTS))
	cd build-asan && GTEST_FILTER='$(WINDOW_TESTS)' ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 600 -E LayerCheck

# A filter that picks no test would pass without testing anything: that fails here.
require_tests = GTEST_FILTER='$(1)' build-asan/hoshi_tests --gtest_list_tests | grep -q '^  ' \
  || { echo "no test matches the filter $(1)"; exit 1; }

# The game-running tests again, against the plain tree's binary.
test-game: game asan-build
	$(call require_tests,$(GAME_RUN_TESTS))
	cd build-asan && GTEST_FILTER='$(GAME_RUN_TESTS)' HOSHI_GAME_BINARY=$(CURDIR)/build/hoshifuru \
	  ctest --output-on-failure -j $(JOBS) --timeout 600 -E LayerCheck

# Only the test files holding a test with "Thread" in its suite or name (and the helpers)
# are built here; see HOSHI_TESTS_MATCHING in CMakeLists.txt.
test-tsan: setup
	$(call configure,build-tsan,$(call san_flags,-O0) -DHOSHI_SANITIZE=thread -DHOSHI_TESTS_MATCHING=Thread)
	cmake --build build-tsan -j $(JOBS) --target hoshi_tests
	cd build-tsan && ctest --output-on-failure -j $(JOBS) --timeout 600 -R 'Thread'

asan-build: setup
	$(call configure,build-asan,$(ASAN_FLAGS))
	cmake --build build-asan -j $(JOBS) --target hoshi_tests fuzzers

# Every committed input, then a short burst of new ones; a crash fails the run and leaves
# its input in build-asan/ to be fixed and added to the corpus.
test-fuzz: asan-build
	@for f in $(FUZZERS); do \
	  echo "fuzz: $$f over its corpus and $(FUZZ_TEST_RUNS) new inputs"; \
	  mkdir -p build-asan/new/$$f && \
	  build-asan/fuzz/$$f -seed=1 -runs=$(FUZZ_TEST_RUNS) -max_total_time=120 -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=build-asan/$$f- build-asan/new/$$f fuzz/corpus/$$f >build-asan/$$f.log 2>&1 \
	    || { tail -n 40 build-asan/$$f.log; exit 1; }; \
	done

# Each fuzzer for FUZZ_SECONDS, new inputs kept in build-asan/new/<fuzzer> (copy the ones
# worth keeping, and every crash once fixed, into fuzz/corpus/<fuzzer>). A crash stops that
# fuzzer, not the others; the run fails at the end naming the ones that crashed.
fuzz: asan-build
	@failed=""; for f in $(FUZZERS); do \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  mkdir -p build-asan/new/$$f && \
	  build-asan/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=build-asan/$$f- build-asan/new/$$f fuzz/corpus/$$f || failed="$$failed $$f"; \
	done; [ -z "$$failed" ] || { echo "fuzz: crashed:$$failed (inputs in build-asan/)"; exit 1; }

bench: game
	./build/hoshi_bench --benchmark_counters_tabular=true

clean:
	rm -rf build build-asan build-tsan
