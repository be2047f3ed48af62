#!/usr/bin/env bash
# Runs a program on a throw-away X display of the given size (WIDTHxHEIGHT):
# Xvfb picks a free display itself and is stopped when the program ends, whether
# it passed or not.
set -u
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

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
  [ -s "$workdir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$workdir/display")"

# Bounded here, below the test's own time limit, so the clean-up above always runs.
QT_QPA_PLATFORM=xcb timeout --kill-after=5 90 "$@"
