#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# With sudo in a checkout of the sudo user's own, that user configures and
# builds, root runs only the suite, and what the suite wrote there is the
# user's again when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/checkout-owner.sh
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
give_back "$BUILD_DIR"  # what an earlier run as root left
as_checkout_owner cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
as_checkout_owner cmake --build "$BUILD_DIR" -j "$JOBS"
trap 'give_back "$BUILD_DIR"' EXIT
(cd "$BUILD_DIR" && ctest -j "$JOBS" --output-on-failure --timeout 900 "$@")
