#!/usr/bin/env bash
# Builds Keswin Tarot and runs every test, then the readers' tests under the sanitizers and a
# short fuzzing run of each reader (scripts/check-readers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
scripts/check-readers.sh
