# Sourced by the scripts that run a test on a throw-away X display.
# start_xvfb WIDTHxHEIGHT FOLDER: starts Xvfb on a free display it picks itself,
# its log in FOLDER; sets xvfb_pid and exports DISPLAY, or ends the script when
# no display came within 30 s. The caller stops xvfb_pid.
start_xvfb() {
  local size=$1 folder=$2
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$folder/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$folder/display" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$folder/display")"
}
