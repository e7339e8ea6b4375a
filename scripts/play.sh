#!/usr/bin/env bash
# Sets up a Debian machine, builds the game and its assets (nothing else: no tests, no
# benchmarks), and starts it in a window. Arguments go to the game (see `nekoniwa --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
step() { echo "play: $*" >&2; }
step "checking the Debian packages (scripts/setup.sh)"
./scripts/setup.sh
step "configuring the build in build/"
cmake --preset default >/dev/null
step "building the game and its pictures and sounds on $(nproc) cores (a few minutes the first time)"
cmake --build --preset default -j "$(nproc)" --target nekoniwa assets
step "starting build/hosts/nekoniwa"
exec ./build/hosts/nekoniwa "$@"
