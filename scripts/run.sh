#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it. Arguments go to the client, except --no-demo.
# While the settings store knows no server but "Demo server", a demo server (the fake server with the scenario in
# tools/fake-server/demo) runs on free ports as "Demo server" until the client ends; --no-demo skips it.
# For tests: ORVANE_SKIP_BUILD=1 uses the programs already built in BUILD_DIR, ORVANE_CLIENT names the program
# started as the client.
set -euo pipefail
cd "$(dirname "$0")/.."

demo=1
client_args=()
for arg in "$@"; do
  if [ "${arg,,}" = "--no-demo" ]; then demo=0; else client_args+=("$arg"); fi
done

BUILD_DIR="${BUILD_DIR:-build-release}"
if [ "${ORVANE_SKIP_BUILD:-0}" != 1 ]; then
  bash scripts/setup.sh
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target orvane-client fake-server demo-server-entry
fi
client=("${ORVANE_CLIENT:-$BUILD_DIR/app/orvane-client}")
# The embedded web views cannot use Chromium's sandbox when run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
case "${QT_QPA_PLATFORM:-}" in
  offscreen* | minimal*) ;; # needs no display
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      # No display: run on a virtual X server.
      client=(xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}")
    fi
    ;;
esac

if [ "$demo" = 1 ]; then
  set +e
  "$BUILD_DIR/tools/demo-server-entry/demo-server-entry" check
  wanted=$?
  set -e
  case "$wanted" in
    0) ;;
    1) demo=0 ;;
    *) exit 1 ;;
  esac
fi
if [ "$demo" = 0 ]; then
  exec "${client[@]}" "${client_args[@]}"
fi

server_pid=""
client_pid=""
stop_demo() {
  if [ -n "$client_pid" ] && kill -0 "$client_pid" 2>/dev/null; then
    kill -TERM "$client_pid" 2>/dev/null || true
    wait "$client_pid" 2>/dev/null || true
  fi
  if [ -n "$server_pid" ]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    echo "run.sh: demo server stopped"
  fi
}
# A signal before the client runs ends the script (and the demo server); afterwards it is passed to the client,
# which runs in the background so that the signal reaches this script at once.
on_signal() {
  if [ -n "$client_pid" ]; then kill -"$1" "$client_pid" 2>/dev/null || true; else exit $((128 + $2)); fi
}
trap stop_demo EXIT
trap 'on_signal TERM 15' TERM
trap 'on_signal INT 2' INT
trap 'on_signal HUP 1' HUP

# The server prints its ports on the pipe and nothing after them.
exec {server_out}< <(exec "$BUILD_DIR/tools/fake-server/fake-server" --print-ports --scenario tools/fake-server/demo)
server_pid=$!
http_port=""
ws_port=""
while read -r -t 30 -u "$server_out" kind port; do
  case "$kind" in
    http) http_port=$port ;;
    ws) ws_port=$port ;;
  esac
  if [ -n "$http_port" ] && [ -n "$ws_port" ]; then break; fi
done
if [ -z "$http_port" ] || [ -z "$ws_port" ]; then
  echo "run.sh: the demo server did not start" >&2
  exit 1
fi
"$BUILD_DIR/tools/demo-server-entry/demo-server-entry" add "$http_port" "$ws_port"
echo "run.sh: demo server on 127.0.0.1, HTTP port $http_port, push channel port $ws_port;" \
  "log in as demo / demo (every privilege) or viewer / viewer (read-only)"

"${client[@]}" "${client_args[@]}" {server_out}<&- &
client_pid=$!
status=0
while :; do
  wait "$client_pid" && status=0 || status=$?
  if ! kill -0 "$client_pid" 2>/dev/null; then break; fi
done
client_pid=""
exit "$status"
