#!/usr/bin/env bash
# Installs what is missing and builds both programs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
echo
echo "Built in $BUILD_DIR:"
echo "  $BUILD_DIR/daemon/com.brevanto.TarrokService  the root helper service"
echo "The helper is started by systemd socket activation. To try it by hand, as root:"
echo "  systemd-socket-activate -l /run/com.brevanto.TarrokService.socket --fdname=MasterSocket \\"
echo "    $BUILD_DIR/daemon/com.brevanto.TarrokService"
echo "The graphical client and the helper's installer are not built yet."
