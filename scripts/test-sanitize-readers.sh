#!/usr/bin/env bash
# Builds only the test programs of the file, database and network readers (components, reading
# files, spreads, mail, reports) with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, and runs them. scripts/test-sanitize.sh builds and runs everything the same way.
# Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

readers=(test_components test_readingfiles test_spreads test_mail test_reports)
cmake -S . -B build-asan -G Ninja -DKESWIN_SANITIZE=ON -DKESWIN_BENCHMARKS=OFF "$@"
cmake --build build-asan --target "${readers[@]}"
# Two programs at a time, each running all its tests in one process; any failure fails the run.
printf '%s\n' "${readers[@]}" | xargs -P2 -I{} sh -c 'cd build-asan/tests && ./{} --gtest_brief=1 || { echo "{} failed"; exit 255; }'
