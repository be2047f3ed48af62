#!/usr/bin/env bash
# Runs a program on a throw-away X display that has a system tray: Xvfb picks a
# free display itself, trayer docks the tray icons on it. Both are stopped when
# the program ends, whether it passed or not.
set -u
. "$(dirname "$0")/bvUIStartXvfb.sh"
if ! command -v Xvfb >/dev/null || ! command -v trayer >/dev/null; then
  echo "Xvfb or trayer missing (scripts/install-deps.sh installs them)" >&2
  exit 1
fi
workdir=$(mktemp -d)
xvfb_pid=""
tray_pid=""
cleanup() {
  [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null && wait "$tray_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb 1024x768 "$workdir"

# Docked at the top left, so a real icon rectangle is told apart from the
# stand-in the client uses at the top right when the tray reports none.
trayer --edge top --align left --widthtype pixel --width 200 --heighttype pixel --height 24 \
  --SetDockType true --transparent false >"$workdir/trayer.log" 2>&1 &
tray_pid=$!

# Bounded here, below the test's own time limit, so the clean-up above always runs.
QT_QPA_PLATFORM=xcb timeout --kill-after=5 90 "$@"
