#!/bin/sh
# One game per save folder. While a script run holds a folder, a window on it is refused
# before it touches the save; while a window holds one, a script run on it is an error. SIGINT
# closes the window as its close button does, flushing the store, and frees the folder.
# usage: save_folder.sh HOST_EXECUTABLE
set -eu
host=$1
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
wait_for() {  # wait_for FILE TEXT: up to 10 s for TEXT to appear in FILE
  i=0
  until grep -q "$2" "$1" 2>/dev/null; do
    i=$((i + 1)); [ $i -le 100 ] || fail "no \"$2\" in $1"; sleep 0.1
  done
}

# A script run holds the folder (its standard input stays open).
mkfifo "$work/in"
"$host" --script - <"$work/in" >"$work/runner.out" 2>&1 &
runner=$!
exec 3>"$work/in"
printf 'save-dir %s\nstore my_lebel 4\nprint store\n' "$work/held" >&3
wait_for "$work/runner.out" "my_lebel = 4"
before=$(ls -l --time-style=+%s.%N "$work/held" | sed 1d | sort)
sum=$(md5sum <"$work/held/save.db")

# A window on it is refused (no display here: the message box cannot show, the line says it).
code=0
env -u DISPLAY -u WAYLAND_DISPLAY "$host" --save-dir "$work/held" >"$work/second.log" 2>&1 || code=$?
cat "$work/second.log"
[ "$code" = 1 ] || fail "the second window exited with $code"
grep -q "error: another nekoniwa (process $runner) is using the save folder $work/held" \
  "$work/second.log" || fail "no clear line for the second window"
[ "$(ls -l --time-style=+%s.%N "$work/held" | sed 1d | sort)" = "$before" ] ||
  fail "the second window touched the save folder"
[ "$(md5sum <"$work/held/save.db")" = "$sum" ] || fail "the save changed"
exec 3>&-
wait $runner

# A window holds a folder: a script run on it is an error; SIGINT closes the window cleanly.
xvfb-run -a -s "-screen 0 720x1280x24" sh -c '
  "$1" --save-dir "$2" 2>"$3" & pid=$!
  i=0
  until grep -q "progress is saved in" "$3"; do
    i=$((i + 1)); [ $i -le 100 ] || break; sleep 0.1
  done
  code=0
  printf "save-dir %s\nprint store\n" "$2" | "$1" --script - >"$4" 2>&1 || code=$?
  echo "script exit $code" >>"$4"
  kill -INT $pid
  wait $pid' sh "$host" "$work/window" "$work/window.log" "$work/script.out"
cat "$work/window.log" "$work/script.out"
grep -q "script exit 2" "$work/script.out" || fail "the script run was not refused"
grep -q "error: line 2: another nekoniwa (process [0-9]*) is using the save folder" \
  "$work/script.out" || fail "no clear error for the script run"
grep -q "desktop: the game goes to the background" "$work/window.log" || fail "no background"
grep -q "desktop: closing; progress is saved in $work/window" "$work/window.log" ||
  fail "the window did not flush on SIGINT"
printf 'save-dir %s\nprint store\n' "$work/window" | "$host" --script - >/dev/null ||
  fail "the folder stayed locked after the window closed"
echo "ok"
