#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it. Arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR="${BUILD_DIR:-build-release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target orvane-client
# The embedded web views cannot use Chromium's sandbox when run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display: run on a virtual X server.
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$BUILD_DIR/app/orvane-client" "$@"
fi
exec "$BUILD_DIR/app/orvane-client" "$@"
