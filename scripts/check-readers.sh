#!/usr/bin/env bash
# The readers of files, archives and server replies under AddressSanitizer and
# UndefinedBehaviorSanitizer: one clang build (build-check/) serves both the readers' test
# program and the libFuzzer targets, then each target runs for a bounded time on its seed
# corpus. Any finding fails the run. scripts/test.sh runs this after the ordinary tests;
# scripts/test-sanitize.sh runs the whole suite under the sanitizers for a release.
# Environment: FUZZ_SECONDS (60 by default) per target; extra arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# Each target with its seed corpus.
targets=(
  rtf_fuzz:corpus
  reading_fuzz:reading_corpus
  ini_fuzz:ini_corpus
  cardnames_fuzz:cardnames_corpus
  decklist_fuzz:decklist_corpus
  smtp_reply_fuzz:smtp_corpus
  journal_json_fuzz:journal_corpus
  picture_name_fuzz:picture_name_corpus
  deck_toml_fuzz:deck_toml_corpus
)

# -O1 with line tables: the sanitizers' usual level, quick to compile, stack traces with lines.
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_COMPILER=clang++ \
  -DKESWIN_FUZZ=ON -DKESWIN_BENCHMARKS=OFF "$@" >/dev/null
cmake --build build-check --target test_readers "${targets[@]%%:*}"

echo "== the readers' tests under the sanitizers"
build-check/tests/test_readers --gtest_brief=1

echo "== each fuzz target for ${seconds} s, two at a time"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_target() {
  local name=${1%%:*} corpus=${1#*:}
  # The run grows a copy of the seed corpus; findings are written to the work folder.
  mkdir -p "$work/$name/corpus" "$work/$name/findings"
  cp -r "fuzz/$corpus/." "$work/$name/corpus/"
  # Leaks are the tests' to find: libFuzzer would stop on the toolkit's own one-time allocations.
  if ASAN_OPTIONS=detect_leaks=0 build-check/fuzz/"$name" -max_total_time="$seconds" -max_len=65536 \
       -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$work/$name/findings/" -print_final_stats=1 \
       "$work/$name/corpus" >"$work/$name/log" 2>&1; then
    echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "$name: FINDING"
    tail -n 60 "$work/$name/log"
    for found in "$work/$name/findings"/*; do
      [ -e "$found" ] && { echo "input ($found):"; base64 "$found" | head -c 4000; echo; }
    done
    return 1
  fi
}
export -f run_target
export work seconds
printf '%s\n' "${targets[@]}" | xargs -P2 -I{} bash -c 'run_target "$1"' _ {}
echo "no finding"
