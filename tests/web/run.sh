#!/usr/bin/env bash
# End-to-end tests of the browser build: `e2e` (the default) plays the opening and checks the
# page's behaviour in one engine, comparing it with the native script runner's pictures of the
# same moments (in Chromium it also measures the music's fade-out, audio.test.js); `playthrough`
# plays the whole game in Chromium, its save seeded by the native script runner; `panels` checks
# the web panels' frames and the maker's pages in them, `page` the page around the game
# (loading, failures, the sideways hint) and the offline cache's versions; `save` puts the save
# through faults, two tabs, kills and a transfer (save.test.js); these three in Chromium.
#
#   tests/web/run.sh NATIVE_BUILD WEB_BUILD [e2e [chromium|firefox|webkit] | playthrough | panels | page | save]
#   e.g. tests/web/run.sh build build-web e2e webkit
#
# The engines are Debian's: Chromium (playwright-core), Firefox ESR (puppeteer-core over
# WebDriver BiDi) and WebKitGTK (WebKitWebDriver and tests/web/engines/webkit-browser.py, in
# Xvfb). Firefox and WebKit get a PulseAudio server of their own with a null sink, for
# without an audio output their sound never starts. NATIVE_BUILD holds hosts/nekoniwa and res
# (the default preset), WEB_BUILD the web preset's site. What the browser drew is left in
# WEB_BUILD/e2e-ENGINE-shots (or playthrough-shots, panels-shots, page-shots, save-shots) for a person to look at. The
# web preset's ctest runs them all (web.e2e_chromium, web.e2e_firefox, web.e2e_webkit,
# web.playthrough_chromium, web.panels_chromium, web.page_chromium, web.save_chromium); without a native build, or without the engine
# installed, it exits 77.
set -euo pipefail
which="${3:-e2e}"
engine="${4:-chromium}"
if [ $# -lt 2 ] || [ $# -gt 4 ] ||
   { [ "$which" != e2e ] && [ "$which" != playthrough ] && [ "$which" != panels ] &&
     [ "$which" != page ] && [ "$which" != save ]; } ||
   { [ "$engine" != chromium ] && [ "$engine" != firefox ] && [ "$engine" != webkit ]; } ||
   { [ "$which" != e2e ] && [ "$engine" != chromium ]; }; then
  echo "usage: $0 NATIVE_BUILD WEB_BUILD [e2e [chromium|firefox|webkit] | playthrough | panels | page | save]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ ! -x "$1/hosts/nekoniwa" ]; then
  echo "run.sh: no native build in $1 to compare with (build the default preset)" >&2
  exit 77
fi
native="$(cd "$1" && pwd)"
web="$(cd "$2" && pwd)"
needs() { # engine, commands, the Debian packages that bring them
  local cmd
  for cmd in $2; do
    command -v "$cmd" >/dev/null && continue
    echo "run.sh: $cmd is missing, so $1 cannot run here; scripts/setup.sh installs $3" >&2
    exit 77
  done
}
case "$engine" in
  chromium) command -v chromium >/dev/null ||
              { echo "run.sh: chromium is missing; run scripts/setup.sh" >&2; exit 1; } ;;
  firefox) needs firefox "firefox-esr pulseaudio" "firefox-esr pulseaudio" ;;
  webkit) needs webkit "WebKitWebDriver pulseaudio xvfb-run" \
            "webkit2gtk-driver gir1.2-webkit2-4.1 pulseaudio xvfb"
          /usr/bin/python3 -c 'import gi; gi.require_version("WebKit2", "4.1")' 2>/dev/null || {
            echo "run.sh: WebKit2 4.1 is missing from Debian's python3; scripts/setup.sh" \
                 "installs python3-gi gir1.2-webkit2-4.1" >&2
            exit 77
          } ;;
esac
[ -f "$web/site/index.html" ] || { echo "run.sh: no site in $web; build the web preset" >&2; exit 1; }

( cd "$here" && npm ci --no-audit --no-fund --loglevel=error )

shots="$web/$which-shots"
[ "$which" = e2e ] && shots="$web/e2e-$engine-shots"
[ "$which" = e2e ] && [[ "${NEKONIWA_LOCALE:-}" == en* ]] && shots="$web/e2e-$engine-en-shots"
rm -rf "$shots"
mkdir -p "$shots"
if [ "$which" = save ]; then
  SITE="$web/site" NATIVE="$native" SHOTS="$shots" node --test "$here/save.test.js"
  exit
fi
if [ "$which" = page ]; then
  save="$(mktemp -d)"
  trap 'rm -rf "$save"' EXIT
  { echo "save-dir $save"; cat "$here/../../bench/web/returning-player.scn"; } |
    "$native/hosts/nekoniwa" --script - --res "$native/res" >/dev/null
  SITE="$web/site" SAVE="$save" SHOTS="$shots" node --test --test-concurrency=1 \
    "$here/page.test.js" "$here/offline-cache.test.js"
  exit
fi
if [ "$which" = playthrough ] || [ "$which" = panels ]; then
  SITE="$web/site" NATIVE="$native" SHOTS="$shots" node --test "$here/$which.test.js"
  exit
fi
# The native pictures in the edition the browsers' language (NEKONIWA_LOCALE) chooses.
edition=()
[[ "${NEKONIWA_LOCALE:-}" == en* ]] && edition=(--lang en)
( cd "$shots" &&
  "$native/hosts/nekoniwa" --script "$here/moments.scn" --res "$native/res" "${edition[@]}" >/dev/null )

run=(node --test "$here/e2e.test.js")
[ "$engine" = chromium ] && run+=("$here/audio.test.js")
if [ "$engine" != chromium ]; then
  # A sound server of this run's own, ended with it: no audio device, one null sink.
  pulse="$(mktemp -d)"
  PULSE_RUNTIME_PATH="$pulse" pulseaudio --daemonize=no -n --exit-idle-time=-1 \
    --log-target=file:"$pulse/log" -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=nekoniwa" &
  pulse_pid=$!
  trap 'kill "$pulse_pid" 2>/dev/null; wait "$pulse_pid" 2>/dev/null; rm -rf "$pulse"' EXIT
  export PULSE_SERVER="unix:$pulse/native"
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null ||
    { echo "run.sh: PulseAudio did not start:" >&2; cat "$pulse/log" >&2; exit 1; }
fi
if [ "$engine" = webkit ] && [ -z "${DISPLAY:-}" ]; then
  run=(xvfb-run -a -s "-screen 0 1280x2048x24" "${run[@]}")
fi
ENGINE="$engine" SITE="$web/site" SHOTS="$shots" "${run[@]}"
