#!/usr/bin/env bash
# Installs what is missing, builds everything, starts the lab (the service side
# on this machine: web API, VPN servers, the installed helper) and launches the
# client against it as the invoking user: on that user's display when there is
# one, otherwise under Xvfb with a small tray host. The lab keeps running after
# the client ends; `./scripts/lab.sh stop`, run as root, stops it. Run it as
# root, or as a user who may use sudo (a machine installed with a root password
# has no sudo: run it as root there, e.g. from "su -"). With sudo in the sudo
# user's own checkout it builds as that user, and leaves the checkout theirs.
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE=$(pwd)
if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
  echo "run.sh needs root for the lab and the packages, and there is no sudo here: run it as root" >&2
  echo "(for example from a root shell of \"su -\"): $SOURCE/scripts/run.sh" >&2
  exit 1
fi
bash scripts/install-deps.sh
# With sudo in the sudo user's own checkout, the build is that user's (see the script).
. scripts/checkout-owner.sh
BUILD_DIR=${BUILD_DIR:-build}
give_back "$BUILD_DIR"  # what an earlier run as root left
as_checkout_owner cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
as_checkout_owner cmake --build "$BUILD_DIR" -j "$(nproc)"
BUILD=$(cd "$BUILD_DIR" && pwd)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO env BV_LAB_BUILD="$BUILD" "$SOURCE/scripts/lab.sh" start >/dev/null
STATUS=$($SUDO "$SOURCE/scripts/lab.sh" status)
echo "$STATUS"
API_HOST=$(sed -n 's/^ *BV_API_HOST=//p' <<<"$STATUS")
API_CA=$(sed -n 's/^ *BV_API_CA=//p' <<<"$STATUS")
PROBE_HOST=$(sed -n 's/^ *BV_PROBE_HOST=//p' <<<"$STATUS")
UPDATE_KEY=$(sed -n 's/^ *BV_UPDATE_KEY=//p' <<<"$STATUS")
DEMO_EMAIL=$(sed -n 's/^ *e-mail: *//p' <<<"$STATUS")
DEMO_PASSWORD=$(sed -n 's/^ *password: *//p' <<<"$STATUS")
FREE_EMAIL=$(sed -n 's/^ *free e-mail: *//p' <<<"$STATUS")
NEAR_LIMIT_EMAIL=$(sed -n 's/^ *near-limit e-mail: *//p' <<<"$STATUS")
echo "Stop the lab with this command, run as root (e.g. with sudo in front of it): $SOURCE/scripts/lab.sh stop"

CLIENT=$BUILD/targets/client/BrevantoVPN
if [ ! -x "$CLIENT" ]; then
  echo
  echo "The graphical client is not built yet ($CLIENT is missing); the lab keeps running."
  exit 0
fi

# The client runs as the person who asked for it, in the helper's socket group.
USER_NAME=${SUDO_USER:-$(id -un)}
if [ "$USER_NAME" != root ] && ! id -nG "$USER_NAME" | tr ' ' '\n' | grep -qx brevanto; then
  $SUDO usermod -aG brevanto "$USER_NAME"
fi
USER_HOME=$(getent passwd "$USER_NAME" | cut -d: -f6)
AS_USER_ALONE=()
[ -z "$SUDO" ] || AS_USER_ALONE=("$SUDO")
AS_USER_ALONE+=(setpriv --reuid "$USER_NAME" --regid "$(id -g "$USER_NAME")" --init-groups)
# The client's runtime folder, private to the user (its single-instance lock is
# there): the login's, else /run/user/<uid> when it is the user's (sudo and
# "su -" drop the variable), else one the user makes in /tmp under a name of
# their uid's, so that a second start finds the first one's lock; a fresh one
# when someone else holds that name. Looked at and made with the user's rights.
# shellcheck disable=SC2016
RUNTIME=$("${AS_USER_ALONE[@]}" /bin/sh -c '
  private() { [ -d "$1" ] && [ ! -L "$1" ] && [ "$(stat -c "%u %a" "$1")" = "$(id -u) 700" ]; }
  for folder in "$1" "/run/user/$(id -u)"; do
    if [ -n "$folder" ] && private "$folder"; then echo "$folder"; exit 0; fi
  done
  folder=/tmp/brevanto-runtime-$(id -u)
  mkdir -m 0700 "$folder" 2>/dev/null
  if private "$folder"; then echo "$folder"; else mktemp -d; fi' run-runtime "${XDG_RUNTIME_DIR:-}")
# The command prefix that runs a program as that user with the client's settings;
# it execs, so a background job's $! is the program itself.
AS_USER=("${AS_USER_ALONE[@]}"
         env -i HOME="$USER_HOME" USER="$USER_NAME" LOGNAME="$USER_NAME" PATH=/usr/bin:/bin
         ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} XDG_RUNTIME_DIR="$RUNTIME"
         BV_API_HOST="$API_HOST" BV_API_CA="$API_CA" BV_PROBE_HOST="$PROBE_HOST"
         BV_UPDATE_KEY="$UPDATE_KEY")

PIDS=()
end_display() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap end_display EXIT

# The user's client processes on the virtual display, "<pid> <kind> <program>" a
# line: each process of theirs whose environment names the display and that is
# the client program (kind "client") or an update's monitor, which becomes the
# new client ("monitor"). What else the client left there (a session bus it
# started, say) ends with the display. Looked at with the user's own rights, so
# only their processes can be read.
processes_on_display() {
  local as_user=("${AS_USER_ALONE[@]}")
  # Run as that user already, no sudo is asked each time (its ticket may run out).
  [ "$(id -u)" != "$(id -u "$USER_NAME")" ] || as_user=()
  # shellcheck disable=SC2016
  "${as_user[@]}" env -i PATH=/usr/bin:/bin /usr/bin/python3 -c '
import os, sys
display = b"DISPLAY=" + sys.argv[1].encode()
skipped = set(sys.argv[2:])
for pid in os.listdir("/proc"):
    if not pid.isdigit() or pid in skipped:
        continue
    try:
        if os.stat("/proc/" + pid).st_uid != os.getuid():
            continue
        with open("/proc/%s/environ" % pid, "rb") as f:
            if display not in f.read().split(b"\0"):
                continue
        program = os.readlink("/proc/%s/exe" % pid)
        with open("/proc/%s/cmdline" % pid, "rb") as f:
            command = f.read()
    except OSError:
        continue  # ended meanwhile
    if os.path.basename(program) == "BrevantoVPN":
        print(pid, "client", program)
    elif b"BVUpdMonitor" in command:
        print(pid, "monitor", program)
' "$DISPLAY" "$$" "${PIDS[@]}"
}

# How long the display waits for the client to come back: an update's monitor
# waits up to two minutes for its installer and half a minute for the old client
# to end.
UPDATE_RETURN_SECONDS=180

# Returns once no client of the user runs on the display: at once when the
# client ended for good. A client that ended for its update left the update's
# monitor, which starts the new client: the display stays while that client
# runs, or until the time for its return has passed (the update failed). Ctrl-C
# ends it all as before.
keep_display_while_a_client_runs() {
  local seen since=$SECONDS updating='' came_back='' first=1
  while seen=$(processes_on_display) && [ -n "$seen" ]; do
    if grep -q '^[0-9]* client ' <<<"$seen"; then
      # The client run.sh started has ended: one there now came in its place.
      # The monitor becomes it a moment after the old one ends, often before
      # the first look.
      if [ -n "$first" ]; then
        echo "The client ended for its update: it is coming back on $DISPLAY."
        updating=1
      fi
      if [ -n "$updating" ]; then
        echo "The client is back after its update ($(sed -n 's/^[0-9]* client //p' <<<"$seen" | head -n 1));" \
          "$DISPLAY ends when it does."
        updating=
        came_back=1
      fi
    elif [ -z "$updating" ]; then
      echo "The client ended for its update: it is coming back on $DISPLAY once the update is installed" \
        "(waiting up to $UPDATE_RETURN_SECONDS s)."
      updating=1
      since=$SECONDS
    elif (( SECONDS - since >= UPDATE_RETURN_SECONDS )); then
      echo "The client did not come back within $UPDATE_RETURN_SECONDS s of its update: the update failed" \
        "or was given up (the lab keeps its installer's record in" \
        "${BV_LAB_STATE:-/var/lib/brevanto-lab}/update/installed-parameters). Ending $DISPLAY."
      return
    fi
    first=
    sleep 1
  done
  if [ -n "$updating" ]; then
    echo "The update ended without starting the client again. Ending $DISPLAY."
  elif [ -n "$came_back" ]; then
    echo "No client runs on $DISPLAY any more: ending it."
  fi
}
if [ -z "${DISPLAY:-}" ]; then
  # No display: a virtual one of our own, with a tray for the client's icon.
  number=99
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  DISPLAY=:$number
  "${AS_USER[@]}" Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  "${AS_USER[@]}" DISPLAY="$DISPLAY" trayer --edge top --align right --widthtype request --height 24 \
    >/dev/null 2>&1 &
  PIDS+=($!)
  echo "No display here: the client runs on the virtual display $DISPLAY (Xvfb) with trayer as its tray."
fi
cat <<EOF
Starting the client as $USER_NAME; end it from its menu or with Ctrl-C.
A first start opens the main window on its welcome page (the sign-up pages of the
service's account site are not part of the lab). Click SIGN IN there and type
  e-mail:   $DEMO_EMAIL
  password: $DEMO_PASSWORD
then press Return: the client signs in and connects (the status icon changes and
"ip link" shows a tun device). A right-click on the status icon opens its menu, whose
first entry disconnects; the main window's switch connects again.

The demo account has the unlimited plan. To see the free plan's pages (your
usage, rewards, adding a device, sharing, the upgrade page), sign out from the
status icon's menu and sign in with the same password as
  $FREE_EMAIL
or, to see the data warning too, as
  $NEAR_LIMIT_EMAIL
EOF
status=0
"${AS_USER[@]}" DISPLAY="$DISPLAY" "$CLIENT" || status=$?
# On a display of its own, the client may have ended for an update, whose monitor
# starts the new client on the same display: the display stays while that runs.
[ ${#PIDS[@]} -eq 0 ] || keep_display_while_a_client_runs
exit "$status"
