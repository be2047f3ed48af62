#!/usr/bin/env bash
# The service side of Brevanto VPN on this machine, for trying the client and for
# tests: a network namespace joined to the machine by a veth pair, holding two
# VPN servers, each of real OpenVPN servers (UDP and TCP) that check the devices
# the lab's web API registered, and that web API itself over HTTPS with the lab's
# own authority. Discovery sends a device to the first server whose OpenVPN
# processes all run, and to the first one when none does, so that the client
# still tries and its user meets the failure; server-down and server-up take one
# server's OpenVPN processes away (killed, as a crash ends them) and back;
# plus the helper, installed with the install tool and started by socket
# activation where systemd does not run it. Nothing leaves loopback and the
# namespace. It also offers an update: a newer client and helper in a package
# signed with an update key of the lab's own (tools/lab/lab_update.py), whose
# public half the helper is installed with and the client is pointed at.
# Run as root:  lab.sh start | stop | status | unplug | plug | server-down N | server-up N
#
# Addresses: this machine 198.18.<n>.1; in the namespace server 1 at .2, the web
# API at .3, server 2 at .4. Tunnel networks, each a /26 of 198.19.<n>.0/24 with
# the server's own address first: server 1 UDP .0 (.1) and TCP .128 (.129),
# server 2 UDP .64 (.65) and TCP .192 (.193).
#
# Settings (environment), for running more than one lab or one of a test's own:
#   BV_LAB_NAME          namespace and link prefix (default bvlab)
#   BV_LAB_OCTET         third octet of its addresses, 198.18.<n>.0/29 and the
#                        tunnels' 198.19.<n>.0/24 (default 200)
#   BV_LAB_KEEPALIVE     the servers' keepalive, "<ping> <ping-restart>" in seconds,
#                        pushed to clients: how soon a client notices that its
#                        server went silent (default "10 60")
#   BV_LAB_STATE         private state folder: PKI, accounts, devices (default /var/lib/brevanto-lab)
#   BV_LAB_RUN           run-time folder: process ids, the public CA (default /run/brevanto-lab)
#   BV_LAB_INSTALL_ROOT  where the install tool puts the helper (default /); read
#                        by start only: the other commands work on the helper of
#                        the lab that runs, whose root start notes in its run folder
#   BV_LAB_BUILD         the build folder with the helper and its install tool (default build/)
#   BV_LAB_HELPER_MUTEX  a mutex name of its own for the helper (default: the helper's)
#   BV_LAB_HELPER_ATTEMPT_LIMIT_MS  how long the helper gives a connection attempt or
#                        a dropped tunnel's reconnect, in ms (default: the helper's
#                        own 90 s); only where the lab, not systemd, runs the helper
set -euo pipefail

SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
NAME=${BV_LAB_NAME:-bvlab}
OCTET=${BV_LAB_OCTET:-200}
STATE=${BV_LAB_STATE:-/var/lib/brevanto-lab}
RUN=${BV_LAB_RUN:-/run/brevanto-lab}
STARTING_INSTALL_ROOT=${BV_LAB_INSTALL_ROOT:-/}
# The root the lab that runs (or a killed run left) was started with, when it
# noted one; else the one a start would use.
INSTALL_ROOT=$STARTING_INSTALL_ROOT
if [ -f "$RUN/install-root" ]; then INSTALL_ROOT=$(cat "$RUN/install-root"); fi
BUILD=${BV_LAB_BUILD:-$SOURCE/build}
HELPER_MUTEX=${BV_LAB_HELPER_MUTEX:-}
HELPER_ATTEMPT_LIMIT_MS=${BV_LAB_HELPER_ATTEMPT_LIMIT_MS:-}
KEEPALIVE=${BV_LAB_KEEPALIVE:-10 60}

IP=/usr/sbin/ip
OPENVPN=/usr/sbin/openvpn
PYTHON=/usr/bin/python3
# The lab's Python, run as root, imports modules from a checkout that is often a
# user's: no compiled copies of them are left there.
export PYTHONDONTWRITEBYTECODE=1
DEMO_EMAIL=demo@lab.brevanto.test
# Accounts on the free plan, with the demo password: one with most of its month's
# data left, one near its limit (the data warning shows at 80%).
FREE_LIMIT_MB=500
FREE_EMAIL=free@lab.brevanto.test
FREE_USED_MB=60
NEAR_LIMIT_EMAIL=nearlimit@lab.brevanto.test
NEAR_LIMIT_USED_MB=460

fail() { echo "lab: $*" >&2; exit 1; }

# Names and paths end up in commands, configuration files and scripts: plain ones only.
[[ $NAME =~ ^[a-z][a-z0-9]{0,10}$ ]] || fail "BV_LAB_NAME must be 1-11 lower-case letters and digits"
if ! [[ $OCTET =~ ^[0-9]{1,3}$ ]] || [ "$OCTET" -gt 255 ]; then fail "BV_LAB_OCTET must be 0-255"; fi
for folder in "$STATE" "$RUN" "$STARTING_INSTALL_ROOT" "$INSTALL_ROOT" "$BUILD"; do
  [[ $folder =~ ^/[A-Za-z0-9/._+-]*$ ]] || fail "not a plain absolute path: $folder"
done
[[ $HELPER_MUTEX =~ ^[A-Za-z0-9._-]*$ ]] || fail "BV_LAB_HELPER_MUTEX must be a plain name"
[[ $HELPER_ATTEMPT_LIMIT_MS =~ ^[0-9]{0,7}$ ]] || fail "BV_LAB_HELPER_ATTEMPT_LIMIT_MS must be a number of ms"
[[ $KEEPALIVE =~ ^[1-9][0-9]{0,3}\ [1-9][0-9]{0,3}$ ]] || fail "BV_LAB_KEEPALIVE must be two numbers of seconds"

HOST_LINK=${NAME}0
NS_LINK=${NAME}1
HOST_ADDRESS=198.18.$OCTET.1
API_ADDRESS=198.18.$OCTET.3
SERVERS=(1 2)
PROTOCOLS=(udp tcp)
HELPER_NAME=com.brevanto.TarrokService
INSTALL_TOOL=$BUILD/targets/helper-install/brevanto-helper-install
HELPER=$BUILD/daemon/$HELPER_NAME
UNIT_FOLDER=${INSTALL_ROOT%/}/etc/systemd/system

use_install_root() {  # use_install_root ROOT
  INSTALL_ROOT=$1
  UNIT_FOLDER=${INSTALL_ROOT%/}/etc/systemd/system
}

systemd_runs() { [ -d /run/systemd/system ]; }
# systemd runs the installed helper only when it was installed on this system's root.
systemd_runs_helper() { [ "$INSTALL_ROOT" = / ] && systemd_runs; }

unit_value() {  # unit_value FILE KEY: the values of its KEY= lines
  sed -n "s/^$2=//p" "$1"
}

socket_path() { unit_value "$UNIT_FOLDER/$HELPER_NAME.socket" ListenStream; }

# A process that was killed but not yet reaped (a zombie) no longer runs.
running() {
  local state
  state=$(sed -E 's/^.*\) (.).*$/\1/' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}

# A pid file outlives its process, and its number may by then be another
# process's. What the lab started it knows by its command line: a server by the
# pid file it writes, the web API and the helper's supervisor by their programs.
lab_command() {  # lab_command PIDFILE: what the command line of its process holds
  case $(basename "$1") in
    openvpn*.pid) echo "--writepid $1" ;;
    api.pid) echo "$SOURCE/tools/lab/lab_api.py --state $STATE " ;;
    helper.pid) echo "$SOURCE/targets/helper-install/brevanto-helper-socket " ;;
  esac
}

# The pid in PIDFILE, when that process runs and is the lab's own.
lab_pid() {  # lab_pid PIDFILE
  local pid command
  pid=$(cat "$1" 2>/dev/null) && [[ $pid =~ ^[0-9]+$ ]] && running "$pid" || return 1
  command=$(lab_command "$1")
  [ -n "$command" ] && [[ "$(tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null) " == *"$command"* ]] || return 1
  echo "$pid"
}

alive() { lab_pid "$1" >/dev/null; }

# The lab runs while its namespace, web API and helper do; a server may be down.
is_running() {
  [ -e "/run/netns/$NAME" ] && alive "$RUN/api.pid" || return 1
  systemd_runs_helper || alive "$RUN/helper.pid"
}

# --- the VPN servers: server <i>'s addresses and files --------------------------

server_address() { case $1 in 1) echo "198.18.$OCTET.2" ;; 2) echo "198.18.$OCTET.4" ;; esac; }

tunnel_network() {  # tunnel_network SERVER PROTO: the /26 its clients get
  local offset=$((($1 - 1) * 64))
  [ "$2" = tcp ] && offset=$((offset + 128))
  echo "198.19.$OCTET.$offset"
}

# The UDP server's own tunnel address: the DNS server it pushes (which answers nothing).
pushed_dns() { echo "198.19.$OCTET.$((($1 - 1) * 64 + 1))"; }

# Server 1's files keep the names they had when the lab had one server.
server_file() {  # server_file SERVER PROTO: the name of its configuration, pid, log and status
  if [ "$1" = 1 ]; then echo "openvpn-$2"; else echo "openvpn$1-$2"; fi
}

server_runs() {  # server_runs SERVER: all its OpenVPN processes run
  local proto
  for proto in "${PROTOCOLS[@]}"; do alive "$RUN/$(server_file "$1" "$proto").pid" || return 1; done
}

# The devices connected to a server, from its OpenVPN processes' status files.
server_devices() {
  local proto count=0 file
  for proto in "${PROTOCOLS[@]}"; do
    file=$RUN/$(server_file "$1" "$proto")
    if alive "$file.pid" && [ -f "$file.status" ]; then
      count=$((count + $(grep -c '^CLIENT_LIST,' "$file.status" || true)))
    fi
  done
  echo "$count"
}

# --- state: PKI, demo account, server and helper files -----------------------------

make_pki() {
  local pki=$STATE/pki
  [ -f "$pki/ready" ] && return
  rm -rf "$pki"
  mkdir -p "$pki"
  local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
  openssl req -x509 "${ec[@]}" -keyout "$pki/ca.key" -out "$pki/ca.crt" -days 3650 \
    -subj "/CN=Brevanto Lab CA" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  openssl req "${ec[@]}" -keyout "$pki/vpn.key" -out "$pki/vpn.csr" -subj "/CN=Brevanto Lab VPN" 2>/dev/null
  printf 'basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyAgreement\nextendedKeyUsage=serverAuth\n' \
    > "$pki/vpn.ext"
  openssl x509 -req -in "$pki/vpn.csr" -CA "$pki/ca.crt" -CAkey "$pki/ca.key" -CAcreateserial \
    -days 3650 -extfile "$pki/vpn.ext" -out "$pki/vpn.crt" 2>/dev/null
  "$OPENVPN" --genkey secret "$pki/ta.key" >/dev/null
  touch "$pki/ready"
}

# The API's certificate names its address, which follows BV_LAB_OCTET: made at each start.
issue_api_certificate() {
  local pki=$STATE/pki
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$pki/api.key" \
    -out "$pki/api.csr" -subj "/CN=$API_ADDRESS" 2>/dev/null
  printf 'subjectAltName=IP:%s\nbasicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n' \
    "$API_ADDRESS" > "$pki/api.ext"
  openssl x509 -req -in "$pki/api.csr" -CA "$pki/ca.crt" -CAkey "$pki/ca.key" -CAcreateserial \
    -days 825 -extfile "$pki/api.ext" -out "$pki/api.crt" 2>/dev/null
}

make_demo_account() {
  [ -f "$STATE/demo-password" ] && return
  local password
  password=$(openssl rand -base64 15 | tr -d '/+=\n')
  printf '%s\n' "$password" > "$STATE/demo-password"
}

write_server_files() {
  cat > "$STATE/auth.sh" <<EOF
#!/bin/sh
# OpenVPN's check of a device's credentials against the store the lab's API writes.
set -u
user=\$(sed -n 1p "\$1")
password=\$(sed -n 2p "\$1")
[ -n "\$user" ] && [ -n "\$password" ] || exit 1
hash=\$(printf '%s' "\$password" | sha256sum | cut -d' ' -f1)
exec grep -Fxq -- "\$user \$hash" "$STATE/vpn-credentials"
EOF
  chmod 0700 "$STATE/auth.sh"
  local server proto port mode
  for server in "${SERVERS[@]}"; do
    for proto in "${PROTOCOLS[@]}"; do
      port=1194 mode=udp
      [ "$proto" = tcp ] && port=443 mode=tcp-server
      cat > "$STATE/$(server_file "$server" "$proto").conf" <<EOF
dev tun
proto $mode
port $port
local $(server_address "$server")
topology subnet
server $(tunnel_network "$server" "$proto") 255.255.255.192
push "dhcp-option DNS $(pushed_dns "$server")"
ca pki/ca.crt
cert pki/vpn.crt
key pki/vpn.key
dh none
tls-auth pki/ta.key 0
data-ciphers AES-256-GCM:AES-128-GCM:CHACHA20-POLY1305
auth SHA256
tls-version-min 1.2
verify-client-cert none
username-as-common-name
duplicate-cn
script-security 2
auth-user-pass-verify $STATE/auth.sh via-file
keepalive $KEEPALIVE
status $RUN/$(server_file "$server" "$proto").status 1
status-version 2
verb 3
EOF
    done
  done
}

# The service's own files as the lab's servers need them, where a build of the
# client takes them from (-DBV_SERVICE_FILES=<this folder>) to ship them with the
# helper: the authority, the tls-auth key and the update key's public half. Any
# user may read them but the tls-auth key, root's alone as in an install.
service_files() { echo "$RUN/service-files"; }

offer_service_files() {
  local files
  files=$(service_files)
  install -d -m 0755 "$files"
  install -m 0644 "$STATE/pki/ca.crt" "$files/ca.crt"
  install -m 0644 "$STATE/pki/ca.crt" "$files/cipherca.crt"
  install -m 0600 "$STATE/pki/ta.key" "$files/ta.key"
  install -m 0644 "$STATE/update/update-key.pub.pem" "$files/update-key.pem"
}

# What the install tool puts in place: the repository's template and scripts
# with the service's files above.
write_helper_data() {
  local data=$STATE/helper-data
  rm -rf "$data"
  mkdir -p "$data"
  cp "$SOURCE"/resources/helper/{client.ovpn,client.up,client.down} "$data/"
  cp "$(service_files)"/{ca.crt,cipherca.crt,ta.key,update-key.pem} "$data/"
}

# The lab's update key, made once, and the package it signs, made again when
# the build is newer.
make_update() {
  if [ ! -f "$BUILD/targets/client/BrevantoVPN" ] || [ ! -f "$HELPER" ]; then
    fail "build the client and the helper first (missing in $BUILD)"
  fi
  "$PYTHON" "$SOURCE/tools/lab/lab_update.py" "$BUILD" "$STATE" "$SOURCE" > "$STATE/update.log" 2>&1 \
    || fail "making the update package failed; see $STATE/update.log"
}

# --- processes -------------------------------------------------------------------

wait_for() {  # wait_for SECONDS COMMAND...: true once COMMAND succeeds
  local limit=$(($1 * 10)) i
  shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

start_network() {
  "$IP" netns add "$NAME"
  "$IP" link add "$HOST_LINK" type veth peer name "$NS_LINK" netns "$NAME"
  "$IP" addr add "$HOST_ADDRESS/29" dev "$HOST_LINK"
  "$IP" link set "$HOST_LINK" up
  local server
  for server in "${SERVERS[@]}"; do "$IP" -n "$NAME" addr add "$(server_address "$server")/29" dev "$NS_LINK"; done
  "$IP" -n "$NAME" addr add "$API_ADDRESS/29" dev "$NS_LINK"
  "$IP" -n "$NAME" link set lo up
  "$IP" -n "$NAME" link set "$NS_LINK" up
}

# A machine with no IPv4 default route of its own (a lab's default route is none
# of its own) is one the client takes for one without internet: while the lab
# runs it gets one into the lab, marked as a lab's (proto 198) at a metric of
# this lab's own far above any a system sets, so that two labs' routes never
# clash. What it carries ends in the lab's namespace, which forwards nothing.
# Start notes the route as the kernel shows it; stop takes away that route
# alone, and only while it is still there as noted.
DEFAULT_ROUTE=(default via "$API_ADDRESS" dev "$HOST_LINK" proto 198 metric $((2000000000 + OCTET)))

lab_default_route() {  # lab_default_route: the kernel's line of this lab's default route, when there
  # A link the lab unplugged marks its routes "linkdown": the same route.
  "$IP" -4 -o route show default 2>/dev/null | sed -E 's/( linkdown)? *$//' | grep -Fx "${DEFAULT_ROUTE[*]}"
}

give_default_route() {
  local routes line
  routes=$("$IP" -4 -o route show default) || return 0
  while read -r line; do
    if [ -n "$line" ] && [[ "$line " != *" proto 198 "* ]]; then return 0; fi
  done <<<"$routes"
  "$IP" -4 route add "${DEFAULT_ROUTE[@]}"
  lab_default_route > "$RUN/default-route" || fail "the default route into the lab did not appear"
}

take_default_route() {
  [ -s "$RUN/default-route" ] || return 0
  if [ "$(lab_default_route)" = "$(cat "$RUN/default-route")" ]; then
    "$IP" -4 route del "${DEFAULT_ROUTE[@]}" 2>/dev/null || true
  fi
  rm -f "$RUN/default-route"
}

start_server() {  # start_server SERVER: its OpenVPN processes, once they say they are up
  local proto file
  for proto in "${PROTOCOLS[@]}"; do
    file=$(server_file "$1" "$proto")
    : > "$STATE/$file.log"
    rm -f "$RUN/$file.status"
    "$IP" netns exec "$NAME" "$OPENVPN" --daemon "$NAME$1-$proto" --cd "$STATE" --config "$file.conf" \
      --writepid "$RUN/$file.pid" --log "$STATE/$file.log"
  done
  for proto in "${PROTOCOLS[@]}"; do
    file=$(server_file "$1" "$proto")
    wait_for 20 grep -q "Initialization Sequence Completed" "$STATE/$file.log" \
      || fail "server $1's $proto OpenVPN server did not come up; see $STATE/$file.log"
  done
}

stop_server() {  # stop_server SERVER: killed, so that its clients are told nothing
  local proto pid file
  for proto in "${PROTOCOLS[@]}"; do
    file=$RUN/$(server_file "$1" "$proto")
    if pid=$(lab_pid "$file.pid"); then
      kill -KILL "$pid" 2>/dev/null || true
      wait_for 5 eval "! running $pid" || fail "server $1's $proto OpenVPN server (pid $pid) did not end"
    fi
    rm -f "$file.pid" "$file.status"
  done
}

start_api() {
  # Each server with the pid files that tell discovery whether it runs.
  local servers=() server proto entry
  for server in "${SERVERS[@]}"; do
    entry=$(server_address "$server")
    for proto in "${PROTOCOLS[@]}"; do entry+=",$RUN/$(server_file "$server" "$proto").pid"; done
    servers+=(--vpn-server "$entry")
  done
  setsid "$IP" netns exec "$NAME" "$PYTHON" "$SOURCE/tools/lab/lab_api.py" --state "$STATE" \
    --address "$API_ADDRESS" --port 443 --cert "$STATE/pki/api.crt" --key "$STATE/pki/api.key" \
    "${servers[@]}" --demo-email "$DEMO_EMAIL" --demo-password-file "$STATE/demo-password" \
    --free-limit-mb "$FREE_LIMIT_MB" --free-account "$FREE_EMAIL=$FREE_USED_MB" \
    --free-account "$NEAR_LIMIT_EMAIL=$NEAR_LIMIT_USED_MB" --probe-port 80 \
    </dev/null >"$STATE/api.log" 2>&1 &
  echo $! > "$RUN/api.pid"
  wait_for 20 grep -q '^PORT ' "$STATE/api.log" || fail "the web API did not come up; see $STATE/api.log"
}

install_helper() {
  if [ ! -x "$INSTALL_TOOL" ] || [ ! -x "$HELPER" ]; then
    fail "build the helper and its install tool first (missing in $BUILD)"
  fi
  "$INSTALL_TOOL" --helper "$HELPER" --data "$STATE/helper-data" --client "$(installed_client)" \
    --root "$INSTALL_ROOT" > "$STATE/install.log" 2>&1 \
    || fail "installing the helper failed; see $STATE/install.log"
}

# The client the helper is installed for, installed by the client's own install
# step below the lab's install root (<prefix>/bin with its resource folder
# <prefix>/share/brevanto-vpn), root's, so that an update's installer replaces
# that install and never the build's own program. Its prefix is the build's,
# noted at the start for the commands run later without that build.
installed_client() {
  local prefix
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD/CMakeCache.txt")
  echo "${INSTALL_ROOT%/}${prefix:-/usr/local}/bin/BrevantoVPN"
}

noted_installed_client() { cat "$RUN/installed-client" 2>/dev/null || echo "(unknown)"; }

# The build is often a user's: its manifest goes to the lab's state folder, not there.
install_client() {
  local cmake destination=
  cmake=$(sed -n 's/^CMAKE_COMMAND:INTERNAL=//p' "$BUILD/CMakeCache.txt")
  [ -x "$cmake" ] || fail "the build folder $BUILD names no cmake"
  [ "$INSTALL_ROOT" = / ] || destination=$INSTALL_ROOT
  (umask 022 && DESTDIR=$destination "$cmake" -DCMAKE_INSTALL_COMPONENT=client -DBV_BUILD_FOLDER="$BUILD" \
    -DBV_MANIFEST_FOLDER="$STATE" -P "$SOURCE/tools/lab/install_component.cmake") > "$STATE/client-install.log" 2>&1 \
    || fail "installing the client failed; see $STATE/client-install.log"
}

# The folder the client leaves the cipher settings of discovery in, for the
# helper to read: the helper's cache folder's "client", writable by the socket group.
make_drop_folder() {
  local cache group
  cache=$(unit_value "$UNIT_FOLDER/$HELPER_NAME.service" Environment | sed -n 's/^BREVANTO_HELPER_CACHE_DIR=//p')
  group=$(unit_value "$UNIT_FOLDER/$HELPER_NAME.socket" SocketGroup)
  install -d -m 0755 "${cache:-/var/cache/com.brevanto.bv0212}"
  install -d -m 1770 -g "$group" "${cache:-/var/cache/com.brevanto.bv0212}/client"
}

# Without systemd, socket activation as its units describe it: the socket path,
# its group, the helper and its environment, by a supervisor that holds the
# listening socket as systemd would and starts the helper on it again each time
# it ends (it ends when its last client leaves). In a mount namespace of its own
# whose /etc/resolv.conf is the lab's file, so the DNS server the lab pushes
# (which answers nothing) never replaces the machine's, and whose
# /run/brevanto-vpn is the lab's, so the copy of that file OpenVPN's scripts
# keep there is never restored by a helper of the machine's. The supervisor leads
# a session of its own, which stop uses to find everything below it.
start_helper() {
  local socket group executable variable
  socket=$(socket_path)
  group=$(unit_value "$UNIT_FOLDER/$HELPER_NAME.socket" SocketGroup)
  executable=$(unit_value "$UNIT_FOLDER/$HELPER_NAME.service" ExecStart)
  local environment=(PATH=/usr/sbin:/usr/bin:/sbin:/bin)
  while read -r variable; do
    [ -n "$variable" ] && environment+=("$variable")
  done < <(unit_value "$UNIT_FOLDER/$HELPER_NAME.service" Environment)
  [ -z "$HELPER_MUTEX" ] || environment+=("BREVANTO_HELPER_MUTEX_NAME=$HELPER_MUTEX")
  [ -z "$HELPER_ATTEMPT_LIMIT_MS" ] || environment+=("BREVANTO_HELPER_ATTEMPT_LIMIT_MS=$HELPER_ATTEMPT_LIMIT_MS")

  grep -v '^nameserver' /etc/resolv.conf > "$STATE/resolv.conf" 2>/dev/null || true
  install -d -m 0700 "$RUN/brevanto-vpn"
  # Clients of any user reach the socket through its folder (umask 077 is in force here).
  install -d -m 0755 "$(dirname "$socket")"
  # shellcheck disable=SC2016
  setsid /usr/bin/unshare --mount --propagation private /bin/bash -c '
    mount --bind "$1" /etc/resolv.conf || exit 1
    mkdir -p -m 0755 /run/brevanto-vpn && mount --bind "$2" /run/brevanto-vpn || exit 1
    shift 2
    exec "$@"' lab-helper "$STATE/resolv.conf" "$RUN/brevanto-vpn" \
    "$PYTHON" "$SOURCE/targets/helper-install/brevanto-helper-socket" "$socket" "$group" "$RUN/stopping" \
    "${environment[@]}" -- "$executable" </dev/null >>"$STATE/helper.log" 2>&1 &
  echo $! > "$RUN/helper.pid"
  wait_for 10 test -S "$socket" || fail "the helper's socket did not appear; see $STATE/helper.log"
}

end_processes() {  # end_processes PID...: TERM, then KILL what is left after 5 s
  [ $# -gt 0 ] || return 0
  kill -TERM "$@" 2>/dev/null || true
  local pid
  for pid in "$@"; do
    wait_for 5 eval "! running $pid" || kill -KILL "$pid" 2>/dev/null || true
  done
}

# --- commands --------------------------------------------------------------------

stop() {
  mkdir -p "$RUN"
  touch "$RUN/stopping"
  # Before the link goes (with the namespace at the latest), which takes its routes along.
  take_default_route
  local pid file
  if pid=$(cat "$RUN/helper.pid" 2>/dev/null) && [[ $pid =~ ^[0-9]+$ ]]; then
    # The helper and its OpenVPN share the supervisor's session: found by it even
    # when the supervisor itself was killed, since a session's number is not
    # given to another process while the session lasts. A process of another
    # program with that number means the session is gone.
    if ! running "$pid" || alive "$RUN/helper.pid"; then
      # shellcheck disable=SC2046
      end_processes $(ps -o pid= -s "$pid" 2>/dev/null)
    fi
  fi
  for file in "$RUN"/openvpn*.pid "$RUN"/api.pid; do
    if pid=$(lab_pid "$file"); then end_processes "$pid"; fi
  done
  if [ -e "/run/netns/$NAME" ]; then
    # shellcheck disable=SC2046
    end_processes $("$IP" netns pids "$NAME" 2>/dev/null)
    "$IP" netns del "$NAME" 2>/dev/null || true
  fi
  "$IP" link del "$HOST_LINK" 2>/dev/null || true
  if [ -f "$UNIT_FOLDER/$HELPER_NAME.socket" ] && ! systemd_runs_helper; then
    rm -f "$(socket_path)"
  fi
  rm -rf "$RUN"
}

start() {
  if is_running; then
    echo "The lab is already running."
    status
    return
  fi
  stop  # whatever a killed earlier run left
  use_install_root "$STARTING_INSTALL_ROOT"
  umask 077
  mkdir -p "$STATE" "$RUN"
  chmod 0700 "$STATE"
  chmod 0755 "$RUN"
  echo "$INSTALL_ROOT" > "$RUN/install-root"
  make_pki
  issue_api_certificate
  make_demo_account
  make_update
  write_server_files
  offer_service_files
  write_helper_data
  installed_client > "$RUN/installed-client"
  install -m 0644 "$STATE/pki/ca.crt" "$RUN/api-ca.pem"
  install -m 0644 "$STATE/update/update-key.pub.pem" "$RUN/update-key.pem"
  # A step that fails leaves nothing behind.
  trap 'echo "lab: start failed, cleaning up" >&2; stop >/dev/null 2>&1' EXIT
  start_network
  give_default_route
  local server
  for server in "${SERVERS[@]}"; do start_server "$server"; done
  start_api
  install_client
  install_helper
  make_drop_folder
  systemd_runs_helper || start_helper
  trap - EXIT
  status
}

status() {
  if ! is_running; then
    echo "The lab is not running."
    return 3
  fi
  cat <<EOF
The lab is running.
  namespace:     $NAME ($HOST_LINK $HOST_ADDRESS on this machine, $NS_LINK in the namespace)
$(servers_status)
  web API:       https://$API_ADDRESS (and the reachability page on http://$API_ADDRESS)
  install root: $INSTALL_ROOT
  helper socket: $(socket_path)
  installed client: $(noted_installed_client)
  installed helper: $(unit_value "$UNIT_FOLDER/$HELPER_NAME.service" ExecStart)
Point the client at it (any user may read the CA file):
  BV_API_HOST=$API_ADDRESS
  BV_API_CA=$RUN/api-ca.pem
  BV_PROBE_HOST=$API_ADDRESS
  BV_UPDATE_KEY=$RUN/update-key.pem
The service's files for a build of the client to ship with its helper (cmake):
  BV_SERVICE_FILES=$(service_files)
Update offered: $(sed -n 's/.*"new_version": "\([^"]*\)".*/\1/p' "$STATE/update/offer.json")
Demo account (unlimited plan):
  e-mail:   $DEMO_EMAIL
  password: $(cat "$STATE/demo-password")
Free-plan accounts ($FREE_LIMIT_MB MB a month; the same password), with the usage,
rewards, devices, plans and sharing pages:
  free e-mail:       $FREE_EMAIL
  near-limit e-mail: $NEAR_LIMIT_EMAIL
  ($FREE_USED_MB MB and $NEAR_LIMIT_USED_MB MB used this month)
EOF
}

servers_status() {
  echo "  VPN servers, UDP 1194 and TCP 443 each (discovery names the first one up):"
  local server
  for server in "${SERVERS[@]}"; do
    if server_runs "$server"; then
      echo "    server $server: $(server_address "$server") up, devices connected: $(server_devices "$server"), pushing DNS $(pushed_dns "$server")"
    else
      echo "    server $server: $(server_address "$server") down"
    fi
  done
}

server_command() {  # server_command down|up SERVER
  is_running || fail "the lab is not running"
  [[ $2 =~ ^[12]$ ]] || fail "name a server: 1 or 2"
  if [ "$1" = down ]; then
    stop_server "$2"
  elif ! server_runs "$2"; then
    stop_server "$2"  # the part of it that still runs
    start_server "$2"
  fi
  servers_status
}

plug() {  # plug up|down
  is_running || fail "the lab is not running"
  "$IP" link set "$HOST_LINK" "$1"
}

case "${1:-}" in
  start|stop|status|unplug|plug|server-down|server-up) [ "$(id -u)" -eq 0 ] || fail "run as root" ;;
  *) echo "usage: $0 start|stop|status|unplug|plug|server-down N|server-up N" >&2; exit 2 ;;
esac
case "$1" in
  start) start ;;
  stop) stop; echo "The lab is stopped." ;;
  status) status ;;
  unplug) plug down ;;
  plug) plug up ;;
  server-down) server_command down "${2:-}" ;;
  server-up) server_command up "${2:-}" ;;
esac
