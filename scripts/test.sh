#!/usr/bin/env bash
# Sets up a Debian machine, builds the game and its assets, and runs every test:
# the normal build first, then the AddressSanitizer + UndefinedBehaviorSanitizer build, then
# the web build (whose script runner is compared with the normal build's).
# NEKONIWA_JOBS sets the number of parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
export NEKONIWA_JOBS=${NEKONIWA_JOBS:-$(nproc)}
jobs=$NEKONIWA_JOBS
for preset in default asan web; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
