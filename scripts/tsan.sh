#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer and runs the named ones under it:
#   scripts/tsan.sh <ctest name pattern>     e.g. scripts/tsan.sh 'ReachabilityMonitor|QtMainLoop'
# A report fails the test that raised it. Debian's Qt is not instrumented, so
# the races TSan cannot see through inside Qt's own libraries are suppressed
# (scripts/tsan.supp); nothing of ours is.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/tsan.sh <ctest name pattern>"
pattern=${1:?$usage}

BUILD_DIR=${BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD_DIR" -G Ninja -DBV_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-4}"

export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp ${TSAN_OPTIONS:-}"
cd "$BUILD_DIR"
ctest -R "$pattern" --output-on-failure --timeout 900 -j "${JOBS:-4}"
