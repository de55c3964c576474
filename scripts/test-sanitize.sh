#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs every test under them. Extra arguments go to cmake's configure step
# (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

# The tools that write the data tree run during the build, so the options hold for it too.
# Leaks inside system libraries are not ours to fix: scripts/lsan.supp lists them.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build-asan -G Ninja -DKESWIN_SANITIZE=ON -DKESWIN_BENCHMARKS=OFF "$@"
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j2
