#!/usr/bin/env bash
# Builds and runs the screenshot program: every window and page of the client,
# rendered offscreen in every language, lands in <build>/screenshots/<language>/,
# with contact sheets <build>/screenshots/<language>-sheet-<n>.png to look through;
# the message boxes also as an X display shows them, in <build>/screenshots/x11-<language>/.
# What it cannot make (say, the sign-in pages of a build folder copied elsewhere,
# whose program finds no web engine module) it names at the end, and exits 1;
# every other picture is made all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target bvscreenshots -j "${JOBS:-4}"
SHOTS="$BUILD_DIR/screenshots"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# What could not be made, one line each, said again at the end.
unmade=()
# Runs the screenshot program for one folder of pictures; what it names as not
# made (or, failing otherwise, the folder) joins the list.
shoot() {
  local folder=$1
  shift
  if "$@" 2>"$config/said"; then
    cat "$config/said" >&2
    return
  fi
  cat "$config/said" >&2
  local line named=0
  while IFS= read -r line; do
    unmade+=("$folder: $line")
    named=1
  done < <(sed -n 's/^not made: //p' "$config/said")
  [ "$named" = 1 ] || unmade+=("$folder: the screenshot program failed (see above)")
}
languages="english $(cd resources/translations && ls -- *.ts | sed 's/\.ts$//' | tr '\n' ' ')"
for language in $languages; do
  shoot "$language" env XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen \
    "$BUILD_DIR/targets/screenshots/bvscreenshots" "$SHOTS/$language" "$language"
  # Eighteen pictures a sheet, each shrunk to at most the main window's size.
  montage -font DejaVu-Sans -pointsize 11 -label '%t' "$SHOTS/$language"/*.png \
    -tile 6x3 -geometry '346x479>+6+6' -background '#d0d0d0' "$SHOTS/$language-sheet-%d.png" ||
    unmade+=("$language: the contact sheets")
done
# The message boxes on a throw-away X display as well: there, unlike offscreen,
# their buttons carry icons (the right-to-left ones show how word and icon sit).
for language in english arabic; do
  shoot "x11-$language" tests/ui/support/bvUIRunOnScreen.sh 1280x800 env XDG_CONFIG_HOME="$config" \
    "$BUILD_DIR/targets/screenshots/bvscreenshots" "$SHOTS/x11-$language" "$language" boxes
done
# The status icon docked in a real tray, on a throw-away X display.
cmake --build "$BUILD_DIR" --target test_ui_tray_desktop -j "${JOBS:-4}"
BV_TRAY_SCREENSHOT="$(cd "$BUILD_DIR" && pwd)/screenshots/tray-strip.png" \
  tests/ui/support/bvUIRunWithTray.sh "$BUILD_DIR/tests/ui/test_ui_tray_desktop" >/dev/null ||
  unmade+=("tray-strip.png: the tray test failed")
echo "Screenshots in $SHOTS:"
ls "$SHOTS"
if [ "${#unmade[@]}" -gt 0 ]; then
  echo "Not made:" >&2
  printf '  %s\n' "${unmade[@]}" >&2
  exit 1
fi
