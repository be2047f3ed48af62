#!/usr/bin/env bash
# Builds and runs the screenshot program: every window and page of the client,
# rendered offscreen, lands in <build>/screenshots/<window>-<page>.png.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target bvscreenshots -j "${JOBS:-4}"
rm -rf "$BUILD_DIR/screenshots"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/targets/screenshots/bvscreenshots" "$BUILD_DIR/screenshots"
# The status icon docked in a real tray, on a throw-away X display.
cmake --build "$BUILD_DIR" --target test_ui_tray_desktop -j "${JOBS:-4}"
BV_TRAY_SCREENSHOT="$(cd "$BUILD_DIR" && pwd)/screenshots/tray-strip.png" \
  tests/ui/bvUIRunWithTray.sh "$BUILD_DIR/tests/ui/test_ui_tray_desktop" >/dev/null ||
  echo "no tray screenshot: the tray test failed" >&2
echo "Screenshots in $BUILD_DIR/screenshots:"
ls "$BUILD_DIR/screenshots"
