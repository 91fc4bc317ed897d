#!/usr/bin/env bash
# Sets up, builds and starts Verdantide.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target mossgrove
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display available: Verdantide is a desktop program and needs a graphical session." >&2
  echo "It is built at build/release/mossgrove; start it from a desktop session." >&2
  exit 1
fi
exec build/release/mossgrove
