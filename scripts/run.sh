#!/usr/bin/env bash
# Builds Keswin Tarot and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/keswin-tarot
