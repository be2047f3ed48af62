# Sourced by run.sh and test.sh in the checkout's top folder. Run with sudo in a
# checkout of the sudo user's own, they configure and build as that user, and
# what root wrote into the checkout goes back to them (give_back), so that the
# user's own next run can build and write there. As root without a sudo user, or
# as the user, everything runs as whoever runs the script.
CHECKOUT_OWNER=
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] \
   && [ "$(stat -c %u .)" = "$(id -u -- "$SUDO_USER" 2>/dev/null)" ]; then
  CHECKOUT_OWNER=$SUDO_USER
fi

as_checkout_owner() {  # as_checkout_owner COMMAND...
  if [ -z "$CHECKOUT_OWNER" ]; then "$@"; return; fi
  setpriv --reuid "$CHECKOUT_OWNER" --regid "$(id -g -- "$CHECKOUT_OWNER")" --init-groups \
    env HOME="$(getent passwd "$CHECKOUT_OWNER" | cut -d: -f6)" USER="$CHECKOUT_OWNER" LOGNAME="$CHECKOUT_OWNER" "$@"
}

give_back() {  # give_back BUILD_DIR: the checkout and the build folder, when outside it
  [ -n "$CHECKOUT_OWNER" ] || return 0
  local folders=(.) build
  build=$(realpath -m -- "$1")
  case $build/ in "$(pwd -P)"/*) ;; *) [ ! -d "$build" ] || folders+=("$build") ;; esac
  python3 scripts/give-back.py "$(id -u -- "$CHECKOUT_OWNER")" "$(id -g -- "$CHECKOUT_OWNER")" "${folders[@]}"
}
