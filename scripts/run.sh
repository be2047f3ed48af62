#!/usr/bin/env bash
# Installs what is missing and builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
echo
echo "Built in $BUILD_DIR:"
echo "  $BUILD_DIR/daemon/com.brevanto.TarrokService                the root helper service"
echo "  $BUILD_DIR/targets/helper-install/brevanto-helper-install   its install tool"
echo "To install the helper on a machine that runs systemd, as root:"
echo "  $BUILD_DIR/targets/helper-install/brevanto-helper-install \\"
echo "    --helper $BUILD_DIR/daemon/com.brevanto.TarrokService --data resources/helper"
echo "This installs it below /usr/local, writes its socket and service units to"
echo "/etc/systemd/system and enables and starts com.brevanto.TarrokService.socket;"
echo "systemd then starts the helper when a client connects. Add yourself to the"
echo "group brevanto (usermod -aG brevanto \$USER) to use the socket."
echo "Without systemd, start the built helper by hand, as root:"
echo "  systemd-socket-activate -l /run/com.brevanto.TarrokService.socket --fdname=MasterSocket \\"
echo "    $BUILD_DIR/daemon/com.brevanto.TarrokService"
echo "The graphical client is not built yet."
