#!/usr/bin/env bash
# Re-makes the reference pictures of the looks check (tests/ui/reference/) from
# the English pages as the client renders them now. Run it after a deliberate
# change of a look, look at what changed (git diff --stat), and commit the
# pictures with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target bvscreenshots -j "${JOBS:-4}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh settings folder, as the looks check gives the program.
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
  "$BUILD_DIR/targets/screenshots/bvscreenshots" "$work/pages" english
REFERENCES=tests/ui/reference
mkdir -p "$REFERENCES"
rm -f "$REFERENCES"/*.png
cp "$work"/pages/*.png "$REFERENCES"/
echo "$(ls "$REFERENCES" | wc -l) references in $REFERENCES ($(du -sh "$REFERENCES" | cut -f1))"
