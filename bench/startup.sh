#!/usr/bin/env bash
# Start-up benchmark: starts the program and a bare Qt program (a main window
# with a maximized MDI area, bench/startup_bare.cpp) in turn on Xvfb, each from
# a fresh home, and measures for each run
#   - the time from exec to the first map of its main window, seen by an X
#     event watcher (bench/startupwatch.cpp) that selects SubstructureNotify on
#     the root window before it starts the program;
#   - its peak memory (VmHWM) once the window has been mapped and idle for a
#     second (before the program's welcome dialog a new user meets).
# The program's splash phase is its own and is not counted: a preloaded hook
# (bench/startuphook.c) times the library's ShowSplashScreen call, which lies
# between exec and the main window's map, and that time is taken off the
# program's. The hook is preloaded into both programs alike.
# A run counts only when it is real: the window with the expected title
# mapped, and for the program the splash was timed and the starter season
# reached the fresh data folder. Prints the medians and the ratios.
# Usage: bench/startup.sh [BUILD_DIR (build/release)] [RUNS (10)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
runs=${2:-10}
program=$build/bin/prognova
bare=$build/bench/startup_bare
watch=$build/bench/startupwatch
hook=$build/bench/libstartuphook.so
for file in "$program" "$bare" "$watch" "$hook"; do
  [ -e "$file" ] || { echo "startup: $file is not built (release build with -DPROGNOVA_BENCH=ON)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
idle_ms=1000

# One run of one program: prints "map_us hwm_kb" (the program's map time
# without its splash phase).
run() {
  local which=$1 home
  home=$(mktemp -d "$scratch/home.XXXXXX")
  mkdir -m 700 "$home/run"
  local log=$home/splash
  local -a command
  if [ "$which" = bare ]; then
    command=("$watch" "Bare Qt Start-up" "$idle_ms" "$bare")
  else
    command=("$watch" "GRX Prognova 7.22" "$idle_ms" "$program")
  fi
  local out
  out=$(HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run \
        LD_PRELOAD=$hook STARTUP_SPLASH_LOG=$log "${command[@]}") || { echo "startup: $which did not start" >&2; exit 1; }
  local map_us hwm_kb
  map_us=$(sed -n 's/.*map_us=\([0-9]*\).*/\1/p' <<<"$out")
  hwm_kb=$(sed -n 's/.*hwm_kb=\([0-9]*\).*/\1/p' <<<"$out")
  if [ "$which" = prognova ]; then
    [ "$(wc -l <"$log" 2>/dev/null || echo 0)" -eq 1 ] || { echo "startup: the splash was not timed once" >&2; exit 1; }
    cmp -s "$build/bin/MAIN-DTA.NEW" "$home/share/Quarry/Prognova/MAIN-DTA.GRX" ||
      { echo "startup: the program did not load the starter season" >&2; exit 1; }
    map_us=$((map_us - $(cat "$log")))
    echo "$(cat "$log")" >>"$scratch/splash"
  fi
  rm -rf "$home"
  echo "$map_us $hwm_kb"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# A first start of each fills the system's caches (fonts, libraries); not counted.
run bare >/dev/null
run prognova >/dev/null
: >"$scratch/splash"
for i in $(seq "$runs"); do
  run bare >>"$scratch/bare"
  run prognova >>"$scratch/prognova"
done

bare_map=$(cut -d' ' -f1 "$scratch/bare" | median)
bare_hwm=$(cut -d' ' -f2 "$scratch/bare" | median)
prog_map=$(cut -d' ' -f1 "$scratch/prognova" | median)
prog_hwm=$(cut -d' ' -f2 "$scratch/prognova" | median)
splash=$(median <"$scratch/splash")
awk -v runs="$runs" -v bm="$bare_map" -v bh="$bare_hwm" -v pm="$prog_map" -v ph="$prog_hwm" -v sp="$splash" 'BEGIN {
  printf "start-up, medians of %d interleaved runs on Xvfb\n", runs
  printf "%-34s %12s %12s %8s %6s\n", "measure", "Prognova", "bare Qt", "ratio", "goal"
  printf "%-34s %9.1f ms %9.1f ms %8.2f %6s\n", "exec to main window mapped", pm / 1000, bm / 1000, pm / bm, "1.30"
  printf "%-34s %9.1f MB %9.1f MB %8.2f %6s\n", "peak memory at idle (VmHWM)", ph / 1024, bh / 1024, ph / bh, "1.25"
  printf "(the program'"'"'s splash phase, %.1f ms median, is not counted)\n", sp / 1000
}'
