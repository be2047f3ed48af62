#!/usr/bin/env bash
# Runs a test program with the parent of the tests' root-only folders on another
# file system than the checkout and the build, in a mount namespace that ends
# with the program, so nothing else on the machine sees the mounts:
#   run      /run a fresh tmpfs that may run programs (root-only folders go there);
#   var-lib  /run a fresh noexec tmpfs and /var/lib an overlay of itself (they go
#            to /var/lib then).
# Exits 77 (skipped) when not run by root.
set -eu
if [ "$(id -u)" != 0 ]; then
  echo "needs root to mount in a mount namespace of its own"
  exit 77
fi
layout=$1
shift
case "$layout" in
  run | var-lib) ;;
  *) echo "unknown layout: $layout" >&2; exit 2 ;;
esac
exec unshare --mount --propagation private sh -eu -c '
  layout=$1
  shift
  mount --make-rprivate /
  if [ "$layout" = run ]; then
    mount -t tmpfs -o mode=0755,nosuid,nodev bvtest-run /run
    parent=/run
  else
    mount -t tmpfs -o mode=0755,nosuid,nodev,noexec bvtest-run /run
    mkdir /run/var-lib-upper /run/var-lib-work
    mount -t overlay -o lowerdir=/var/lib,upperdir=/run/var-lib-upper,workdir=/run/var-lib-work bvtest-var-lib /var/lib
    parent=/var/lib
  fi
  mkdir -m 1777 /run/lock
  if [ "$(stat -c %d "$parent")" = "$(stat -c %d "$1")" ]; then
    echo "$parent and $1 are on one file system: nothing would cross" >&2
    exit 1
  fi
  exec "$@"
' sh "$layout" "$@"
