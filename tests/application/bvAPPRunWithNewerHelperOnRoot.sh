#!/usr/bin/env bash
# Runs a command on a "/" where a user took the update the lab offers, as the
# README's run command leaves the machine then, in a mount namespace that ends
# with the command, so the machine itself is untouched:
#   bvAPPRunWithNewerHelperOnRoot.sh BUILD SOURCE COMMAND [ARGUMENT...]
# /usr/local, /var/lib and /var/cache are overlays there whose changes land in
# a tmpfs of the namespace's own, /etc a copy there; in them, as the lab and its update
# leave them: the client installed by its install step with the build's
# prefix, the helper installed with the install tool (units, the group
# brevanto, the record of the installed client, install data with service
# files of a lab's kind) and its drop folder, the
# helper, the packaged helper and the client with their version raised by one
# in its last part, the way the lab makes its update package. systemd is out of
# sight (the install tool enables nothing). No test may depend on any of it.
# Exits 77 (skipped) when not run by root.
set -eu
if [ "$(id -u)" != 0 ]; then
  echo "needs root to mount in a mount namespace of its own"
  exit 77
fi
if [ $# -lt 3 ]; then
  echo "usage: $0 BUILD SOURCE COMMAND [ARGUMENT...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
shift 2
# An empty folder of the machine's, for the tmpfs the layers lie on: /run is
# overlaid neither here nor by the tests' private systems.
scratch=$(mktemp -d /run/bvtest-newer-helper.XXXXXX)
status=0
unshare --mount --propagation private bash -eu -c '
  build=$1 source=$2 scratch=$3
  shift 3
  mount --make-rprivate /
  mount -t tmpfs -o mode=0700,nosuid,nodev bvtest-newer-helper "$scratch"
  # /etc is a copy, not an overlay: a lock the machine takes on its account
  # files (another test running groupadd) would show through an overlay and
  # turn away the account tools in here.
  cp -a /etc "$scratch/etc"
  mount --bind "$scratch/etc" /etc
  n=0
  for folder in /usr/local /var/lib /var/cache; do
    mkdir -p "$folder"
    n=$((n + 1))
    mkdir "$scratch/upper$n" "$scratch/work$n"
    chmod --reference="$folder" "$scratch/upper$n"
    mount -t overlay -o "lowerdir=$folder,upperdir=$scratch/upper$n,workdir=$scratch/work$n" bvtest-newer-helper "$folder"
  done
  # The install tool then enables and starts nothing.
  if [ -d /run/systemd ]; then mount -t tmpfs -o mode=0755,nosuid,nodev bvtest-no-systemd /run/systemd; fi

  say() { echo "newer helper on /: $*" >&2; }
  cmake=$(sed -n "s/^CMAKE_COMMAND:INTERNAL=//p" "$build/CMakeCache.txt")
  prefix=$(sed -n "s/^CMAKE_INSTALL_PREFIX:PATH=//p" "$build/CMakeCache.txt")
  prefix=${prefix:-/usr/local}
  helper=com.brevanto.TarrokService
  mkdir "$scratch/manifest"
  (umask 022 && "$cmake" -DCMAKE_INSTALL_COMPONENT=client -DBV_BUILD_FOLDER="$build" \
    -DBV_MANIFEST_FOLDER="$scratch/manifest" -P "$source/tools/lab/install_component.cmake") \
    > "$scratch/client-install.log" 2>&1 || { cat "$scratch/client-install.log" >&2; say "cannot install the client"; exit 1; }

  # What the update package carries: the programs of the build with their version
  # raised in place, as tools/lab/lab_update.py raises them.
  raised=$(python3 - "$source/tools/lab" "$build/daemon/$helper" "$scratch/$helper" \
    "$prefix/bin/BrevantoVPN" "$prefix/libexec/brevanto-vpn/package/$helper" <<"RAISE"
import os
import shutil
import sys
sys.path.insert(0, sys.argv[1])
import lab_update
built, raised_helper, client, packaged = sys.argv[2:6]
old = lab_update.built_version(built)
new = lab_update.next_version(old)
lab_update.raised_copy(built, raised_helper, old, new)
lab_update.raised_copy(client, client + ".raised", old, new)
os.replace(client + ".raised", client)
if os.path.exists(packaged):
    shutil.copy2(raised_helper, packaged)
print(new)
RAISE
  ) || { say "cannot raise the version"; exit 1; }

  # The install data the lab installs with: that of the package and the service files
  # of a lab (an authority, a tls-auth key, an update key).
  data=$scratch/helper-data
  mkdir -m 0755 "$data"
  cp "$prefix/libexec/brevanto-vpn/package/helper-data/"* "$data/"
  openssl req -x509 -newkey ed25519 -nodes -keyout "$scratch/ca.key" -subj /CN=bvtest-lab-ca -days 2 \
    -out "$data/ca.crt" 2>/dev/null
  cp "$data/ca.crt" "$data/cipherca.crt"
  openssl genpkey -algorithm ed25519 -out "$scratch/update-key.pem" 2>/dev/null
  openssl pkey -in "$scratch/update-key.pem" -pubout -out "$data/update-key.pem"
  (umask 077 && openssl rand -hex 256 | fold -w 32 | { echo "-----BEGIN OpenVPN Static key V1-----"; cat; \
    echo "-----END OpenVPN Static key V1-----"; } > "$data/ta.key")
  "$build/targets/helper-install/brevanto-helper-install" --helper "$scratch/$helper" \
    --data "$data" --client "$prefix/bin/BrevantoVPN" \
    > "$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; say "cannot install the helper"; exit 1; }
  # The drop folder the lab makes beside the helper.
  install -d -m 0755 /var/cache/com.brevanto.bv0212
  install -d -m 1770 -g brevanto /var/cache/com.brevanto.bv0212/client
  say "version $raised installed below $prefix, units in /etc/systemd/system, group brevanto"
  exec "$@"
' bash "$build" "$source" "$scratch" "$@" || status=$?
rmdir "$scratch"
exit "$status"
