#!/usr/bin/env bash
# Runs a program on a throw-away X display of the given size (WIDTHxHEIGHT):
# Xvfb picks a free display itself and is stopped when the program ends, whether
# it passed or not.
set -u
. "$(dirname "$0")/bvUIStartXvfb.sh"
size=$1
shift
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb "$size" "$workdir"

# Bounded here, below the test's own time limit, so the clean-up above always runs.
QT_QPA_PLATFORM=xcb timeout --kill-after=5 90 "$@"
