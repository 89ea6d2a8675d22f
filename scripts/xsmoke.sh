#!/usr/bin/env bash
# Starts a built or installed program on a real X display (Xvfb) from a fresh
# home, leaves it by its File menu's Exit, and fails unless it exits with
# status 0 and the starter season was copied into the new data folder: with
# the sanitizer build this catches leaks and errors at start-up and shutdown.
# Usage: scripts/xsmoke.sh FOLDER (a build folder or an install prefix: the
# program is FOLDER/bin/prognova, started by that name even when it is a link)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "$1")/bin/prognova
[ -x "$program" ] || { echo "xsmoke: $program not built" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
unset QT_QPA_PLATFORM

"$program" >"$home/log" 2>&1 &
pid=$!
# The main window, by its caption (the splash screen comes first).
main_window() {
  xdotool search --onlyvisible --pid "$pid" --name "GRX Prognova 7.22" 2>/dev/null | head -n 1
}
# The welcome dialog a new user meets after the splash.
welcome_dialog() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" --name "GRX Prognova" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = " GRX Prognova" ] && { echo "$w"; return; }
  done
}
for _ in $(seq 120); do
  kill -0 "$pid" 2>/dev/null || break
  [ -n "$(main_window)" ] && break
  sleep 0.5
done
sleep 3
# Esc closes the welcome dialog; then File, Exit, asked again while the
# program still runs.
for _ in 1 2 3 4 5; do
  kill -0 "$pid" 2>/dev/null || break
  welcome=$(welcome_dialog)
  if [ -n "$welcome" ]; then
    xdotool windowfocus --sync "$welcome" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    sleep 1
  fi
  window=$(main_window)
  if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+f 2>/dev/null || true
    sleep 1
    xdotool key x 2>/dev/null || true
  fi
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
done
if kill -0 "$pid" 2>/dev/null; then
  echo "xsmoke: the program did not leave by File, Exit" >&2
  kill -9 "$pid" 2>/dev/null || true
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "xsmoke: the program exited with $status" >&2
  tail -n 60 "$home/log" >&2
  exit 1
fi
# The starter season beside the program became the new user's main data file.
starter=$(dirname "$(realpath "$program")")/MAIN-DTA.NEW
if ! cmp -s "$starter" "$home/share/Quarry/Prognova/MAIN-DTA.GRX"; then
  echo "xsmoke: the starter season $starter was not copied into the data folder" >&2
  exit 1
fi
echo "xsmoke: ok"
