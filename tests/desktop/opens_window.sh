#!/bin/sh
# The window host under a virtual X display: it starts, launches the game, keeps running
# frames, and ends cleanly when asked to (SIGTERM arrives as a window close).
# usage: opens_window.sh HOST_EXECUTABLE
set -eu
host=$1
log=$(mktemp)
# A save folder of its own: the default one may be in use by a game (one game per folder).
saves=$(mktemp -d)
trap 'rm -f "$log"; rm -rf "$saves"' EXIT
xvfb-run -a -s "-screen 0 720x1280x24" sh -c '
  "$1" --save-dir "$3" 2>"$2" & pid=$!
  sleep 2
  kill -TERM $pid
  wait $pid' sh "$host" "$log" "$saves"
cat "$log"
# The launch hook ran and the game was sent to the background on the way out.
grep -q "platform: web load" "$log"
grep -q "desktop: the game goes to the background" "$log"
# The terminal shows the game's own lines only: without a sound card (as here under CI) ALSA
# would print its own eight before the game's "no audio device".
if grep -q "^ALSA lib" "$log"; then exit 1; fi
