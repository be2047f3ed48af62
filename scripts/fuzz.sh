#!/usr/bin/env bash
# Builds one libFuzzer target with clang and runs it for a bounded time:
#   scripts/fuzz.sh <target> <seconds>      e.g. scripts/fuzz.sh document_reader 600
# Targets are the folders under fuzz/ (fuzz/support is shared code); the test
# suite replays each one's corpus/ and regressions/ (a finding, once fixed, goes
# into regressions/). New inputs collect in build-fuzz/fuzz-corpus/<target>
# (CORPUS_DIR overrides); a finding is written to build-fuzz/fuzz-artifacts/<target>/
# (ARTIFACT_DIR overrides) and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh <target> <seconds>"
target=${1:?$usage}
seconds=${2:?$usage}
[ -f "fuzz/$target/CMakeLists.txt" ] && [ "$target" != support ] || { echo "no fuzz target: fuzz/$target" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }

BUILD_DIR=${BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DBV_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-3}" --target "fuzz_$target"

corpus=${CORPUS_DIR:-$BUILD_DIR/fuzz-corpus/$target}
artifacts=${ARTIFACT_DIR:-$BUILD_DIR/fuzz-artifacts/$target}
mkdir -p "$corpus" "$artifacts"
# A unit takes milliseconds; the limit catches hangs with room for a loaded machine.
args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=16384
      -print_final_stats=1 -artifact_prefix="$artifacts/")
[ -f "fuzz/$target/dictionary" ] && args+=(-dict="fuzz/$target/dictionary")
seeds=()
[ -d "fuzz/$target/corpus" ] && seeds+=("fuzz/$target/corpus")
# Targets that parse files write them to a scratch folder below TMPDIR: one in
# memory per run, removed however the run ends.
scratch=$(mktemp -d /dev/shm/bv-fuzz-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$BUILD_DIR/fuzz/$target/fuzz_$target" "${args[@]}" "$corpus" "${seeds[@]}"
