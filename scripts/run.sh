#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a display it starts
# under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target veltrano
bash scripts/install-desktop-entry.sh "$PWD/build/release/src/app/veltrano"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a build/release/src/app/veltrano "$@"
fi
exec build/release/src/app/veltrano "$@"
