#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the test suite need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache lld pkg-config clang libclang-rt-14-dev
  # libraries of both programs
  libboost-dev libboost-thread-dev libboost-filesystem-dev libboost-system-dev
  libboost-iostreams-dev libboost-date-time-dev libboost-chrono-dev
  liblog4cxx-dev libapr1-dev libaprutil1-dev
  libssl-dev zlib1g-dev libminizip-dev libsystemd-dev
  # the trust store the client's web requests use
  ca-certificates
  libcurl4-openssl-dev libc-ares-dev libyajl-dev libunbound-dev libevent-dev libproxy-dev
  # evaluates proxy auto-configuration files for libproxy
  libproxy1-plugin-webkit
  # client GUI
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5sql5-sqlite libqt5webkit5-dev
  # Qt's own catalogues: its boxes' and dialogs' buttons in the interface language
  qttranslations5-l10n
  # the client's typeface ("Lucida Sans" falls back through fontconfig); the
  # faces fontconfig falls back to for the scripts Open Sans lacks: Japanese
  # (IPA Gothic) and Arabic (DejaVu Sans)
  fonts-open-sans fonts-ipafont-gothic fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-dbusmock dbus
  # finds the words of Japanese texts: scripts/join-japanese-phrases.py joins
  # them, the fit check reads them
  mecab mecab-ipadic-utf8 libmecab-dev
  # draws the client's pictures (scripts/make-pictures.py)
  python3-pil
  # contact sheets of the screenshots in every language (scripts/screenshots.sh)
  imagemagick
  # localedef and the locale sources a number-format test builds de_DE.UTF-8 from
  locales
  # run-time tools the helper drives and the tests stand up
  openvpn iproute2 kmod systemd openssl unzip tinyproxy
  # asks for administrator rights when a client installs the helper
  pkexec
  nsd ldnsutils dns-root-data bind9-utils
  # run.sh on a machine without a display, and the status icon's desktop test:
  # a virtual display and a tray
  xvfb trayer
  # start-up tests find and close a client's window on that display
  libx11-dev
  # the first-run test drives the client from outside: X11 input and window
  # lookup, screen captures, window properties, text read off a capture
  xdotool x11-utils tesseract-ocr tesseract-ocr-eng
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# Daemons in these packages (tinyproxy, nsd) must not start on install: tests run their own.
created_policy=0
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
  $SUDO chmod 755 /usr/sbin/policy-rc.d
  created_policy=1
fi
trap '[ $created_policy -eq 1 ] && $SUDO rm -f /usr/sbin/policy-rc.d' EXIT
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
