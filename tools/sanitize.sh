#!/usr/bin/env bash
# Builds the program and its tests in build-san/ (Debug, AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's own checks) and runs
# every test there. The first report ends the test that made it, so a fault
# cannot scroll past; leaks are reported when a test program exits.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -D_GLIBCXX_ASSERTIONS"
# Configured on every run so that a change of flags here reaches the cache.
# The benchmarks are left out: they are no test, and the build is the slow part.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGEO_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build build-san -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
ASAN_OPTIONS+=":check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
ctest --test-dir build-san --output-on-failure -j "$(nproc)" --timeout 600
