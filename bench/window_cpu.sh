#!/bin/sh
# CPU of the window host at rest on a full play field (fifteen targets, the cat blinking), under
# a virtual X display, for each of SDL's render drivers: first in the foreground, then in the
# background (the input focus taken away from the window). Prints the host's CPU and the X
# server's, in percent of one core, averaged over SECONDS.
# usage: [SCREEN=WxH] bench/window_cpu.sh HOST [SECONDS [DRIVER…]]
#   HOST is a built build/hosts/nekoniwa; SECONDS defaults to 30; DRIVER to "opengl software";
#   SCREEN, the virtual display's size, to 720x1280 (the window takes 92 % of its height).
# Needs xvfb-run and xdotool (Debian: xvfb, xdotool).
set -eu

if [ "${1:-}" = --on-display ]; then  # run by xvfb-run below: HOST DRIVER SECONDS SAVE LOG
    host=$2 driver=$3 seconds=$4 save=$5 log=$6
    SDL_RENDER_DRIVER=$driver "$host" --save-dir "$save" 2>"$log" &
    pid=$!
    sleep 3  # launched and drawn
    xpid=$(pgrep -f "^Xvfb $DISPLAY ")  # this display's server, not another one on the machine
    hz=$(getconf CLK_TCK)
    ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
    for phase in foreground background; do
        if [ $phase = background ]; then
            xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
            sleep 1
        fi
        g0=$(ticks $pid) x0=$(ticks "$xpid")
        sleep "$seconds"
        g1=$(ticks $pid) x1=$(ticks "$xpid")
        awk -v p=$phase -v d="$driver" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v s="$seconds" \
            -v hz="$hz" 'BEGIN { printf "%-8s %-10s host %6.2f %%   X server %6.2f %%\n",
                                 d, p, 100 * g / hz / s, 100 * x / hz / s }'
    done
    kill -TERM $pid
    wait $pid || true
    grep -q "goes to the background" "$log" || echo "warning: the game never left the foreground"
    exit 0
fi

host=$(realpath "$1")
seconds=${2:-30}
[ $# -gt 2 ] && shift 2 || set --
for driver in ${*:-opengl software}; do
    save=$(mktemp -d)
    log=$(mktemp)
    printf 'save-dir %s\nstore fst_play false\nstore disp_ttl false\nstore foof_num 15\n' \
        "$save" | "$host" --script - >/dev/null
    xvfb-run -a -s "-screen 0 ${SCREEN:-720x1280}x24" "$(realpath "$0")" --on-display "$host" "$driver" \
        "$seconds" "$save" "$log"
    rm -rf "$save" "$log"
done
