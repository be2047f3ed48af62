#!/usr/bin/env bash
# Installs what is missing and builds both programs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
echo
echo "Built in $BUILD_DIR. The programs are not complete yet: so far the build holds"
echo "the shared runtime library (libbvbase.a) and its tests (scripts/test.sh)."
