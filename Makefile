# The two commands of the README: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
# ccache, when installed, is used for every build; its base folder above the checkout lets several
# checkouts side by side share one cache.
CMAKE_FLAGS ?= $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR ?= $(abspath $(CURDIR)/..)
# Debug information then names the build folder relative to the checkout, which is what lets it share.
export CCACHE_NOHASHDIR ?= 1
JOBS ?= $(shell nproc)

.PHONY: setup configure build play test test-tsan test-asan test-debug bench clean

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/merge-game $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The framework's and the services' tests again under ThreadSanitizer: the injection worker shares the registry with the
# main thread, the remote configuration fetches on a worker. Only those programs are built, optimised a little.
test-tsan: setup
	@cmake -S . -B $(BUILD)-tsan -G Ninja $(CMAKE_FLAGS) -DMERGE_SANITIZE=thread -DMERGE_BUILD_BENCH=OFF \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS) --target test_framework test_services
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./$(BUILD)-tsan/test_framework
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./$(BUILD)-tsan/test_services

# The whole suite again as a Debug build (assertions on) under AddressSanitizer and
# UndefinedBehaviorSanitizer (freed memory, overflows, undefined arithmetic), the save-mutation check
# among it: one build serves the assertions and both sanitizers.
# The real-window test runs in `make test`; the sanitizer and Debug runs leave it out, since its pauses are
# tuned to an optimised build.
test-asan: setup
	@cmake -S . -B $(BUILD)-asan -G Ninja $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DMERGE_SANITIZE=address,undefined \
		-DMERGE_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	ASAN_OPTIONS="detect_leaks=0 abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1" \
		ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS) -E "^window$$"

# The tests built for debugging, with the assertions on and no sanitizer (for a debugger; CI's
# test-asan already runs the suite with the assertions on).
test-debug: setup
	@cmake -S . -B $(BUILD)-debug -G Ninja $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DMERGE_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-debug -j $(JOBS)
	ctest --test-dir $(BUILD)-debug --output-on-failure -j $(JOBS) -E "^window$$"

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD)
