#!/usr/bin/env bash
# Builds the web preset and serves the game at http://127.0.0.1:8080/ (Ctrl-C stops it).
usage() {
  cat <<'TEXT'
usage: ./scripts/play-web.sh [--lan] [--port N]

Sets up the machine, builds the game for the browser (build-web/) and serves it.
  --lan      also to phones on the same network (listens on every address)
  --port N   another port than 8080
  --help     this text
What the build tools print goes to build-web/play-web.log.
TEXT
}
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) host=0.0.0.0; shift ;;
    --port)
      if [ $# -lt 2 ] || ! [[ $2 =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ] || [ "$2" -gt 65535 ]; then
        echo "play-web: --port needs a port number from 1 to 65535" >&2
        exit 2
      fi
      port=$2
      shift 2
      ;;
    -h | --help) usage; exit 0 ;;
    *) echo "play-web: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
export NEKONIWA_JOBS=${NEKONIWA_JOBS:-$(nproc)}
mkdir -p build-web
log=$PWD/build-web/play-web.log
: >"$log"
# One line per step here; the tools' own output to the log, and its end if a step fails.
step() {
  local what=$1
  shift
  echo "play-web: $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "play-web: failed; the end of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}
# The third-party libraries' own lines ("web-deps: built freetype in 40 s") show how far the
# first configure has got.
exec 3>&1
configure() {
  cmake --preset web 2>&1 | while IFS= read -r line; do
    echo "$line"
    if [[ $line == web-deps:* ]]; then echo "play-web:   ${line#web-deps: }" >&3; fi
  done
}
step "checking the Debian packages (scripts/setup.sh)" ./scripts/setup.sh
step "configuring build-web/ (the first time also builds the third-party libraries with \
emscripten: several minutes; log: $log)" configure
step "building the game for the browser on $NEKONIWA_JOBS cores" \
  cmake --build --preset web -j "$NEKONIWA_JOBS"
echo "play-web: serving build-web/site (Ctrl-C stops it)"
exec node hosts/web/serve.js build-web/site --host "$host" --port "$port"
