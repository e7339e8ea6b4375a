#!/usr/bin/env bash
# Sets up a Debian machine, checks the format, builds the game and its assets, and runs every
# test: the normal build first, then the AddressSanitizer + UndefinedBehaviorSanitizer build,
# then the unit tests built with clang and a minute of fuzzing, then the web build (whose script
# runner is compared with the normal build's). A warning fails the build. The assets are made
# once, in the normal build, and shared by the others.
# NEKONIWA_JOBS sets the number of parallel jobs (default: every core); NEKONIWA_WEB_DEPS a
# folder that keeps the web build's third-party libraries (default: inside build-web).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/check-format.sh
export NEKONIWA_JOBS=${NEKONIWA_JOBS:-$(nproc)}
jobs=$NEKONIWA_JOBS
for preset in default asan clang web; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
