#!/usr/bin/env bash
# Configures and builds everything into build/ (the program, its data tree and the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja "$@"
cmake --build build
