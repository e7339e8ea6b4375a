#!/usr/bin/env bash
# Sets up a Debian machine, builds the game and its assets, and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec ./build/hosts/nekoniwa "$@"
