#!/usr/bin/env bash
# Start-up benchmark: starts the program and a bare Qt program (a main window
# with a maximized MDI area, bench/startup_bare.cpp) in turn on Xvfb and
# measures for each run
#   - the time from exec to the first map of its main window, seen by an X
#     event watcher (bench/startupwatch.cpp) that selects SubstructureNotify on
#     the root window before it starts the program;
#   - its peak memory (VmHWM) once the window has been mapped and idle for a
#     second (before the welcome dialog a new user meets).
# The program starts as a returning user's does: its data folder holds the
# season (copied from the first start, without its reversion copy, which each
# start writes anew). For comparison each round also times a first start
# (fresh home: the starter season is copied in), a start with the splash and
# the bare program with a menu bar and a status line (startup_bare --menu):
# a window that shows text sets up the fonts before it maps, which the bare
# window without text never does.
# The program's splash phase is its own and is not counted: a preloaded hook
# (bench/startuphook.c, preloaded into both programs alike) leaves the
# library's ShowSplashScreen out, so the program starts as it would without
# its splash; in the start with the splash it times that call instead.
# A run counts only when it is real: the window with the expected title
# mapped, the hook saw the splash call, and start-up went through to its last
# step (the reversion copy of the season is written). Prints the medians and
# the ratios.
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

# One run of a kind: bare, menu (the bare program with a menu bar), program
# (a returning user, splash left out), first (a fresh home, splash left out)
# or splash (a returning user with the splash). Appends "map_us hwm_kb" to $scratch/KIND and, for the program, the
# hook's line to $scratch/KIND.splash.
template=$scratch/template
run() {
  local kind=$1 home log out
  home=$(mktemp -d "$scratch/home.XXXXXX")
  if [ "$kind" = program ] || [ "$kind" = splash ]; then
    cp -a "$template/." "$home/"
    # On disk before the run, as a returning user's files are.
    sync "$home/share/Quarry/Prognova" "$home/share/Quarry/Prognova"/*
  fi
  mkdir -p -m 700 "$home/run"
  log=$home/splash
  local -a command=("$watch" "GRX Prognova 7.22" "$idle_ms" "$program")
  [ "$kind" = bare ] && command=("$watch" "Bare Qt Start-up" "$idle_ms" "$bare")
  [ "$kind" = menu ] && command=("$watch" "Bare Qt Start-up" "$idle_ms" "$bare" --menu)
  local splash=skip
  [ "$kind" = splash ] && splash=show
  out=$(HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run \
        LD_PRELOAD=$hook STARTUP_SPLASH=$splash STARTUP_SPLASH_LOG=$log "${command[@]}") ||
    { echo "startup: $kind did not start" >&2; exit 1; }
  if [ "$kind" != bare ] && [ "$kind" != menu ]; then
    local data=$home/share/Quarry/Prognova
    [ "$(wc -l <"$log" 2>/dev/null || echo 0)" -eq 1 ] || { echo "startup: the hook did not see the splash" >&2; exit 1; }
    cmp -s "$build/bin/MAIN-DTA.NEW" "$data/MAIN-DTA.GRX" && [ -f "$data/main-dta.rvt" ] ||
      { echo "startup: the program did not load the season" >&2; exit 1; }
    cat "$log" >>"$scratch/$kind.splash"
  fi
  sed -n 's/.*map_us=\([0-9]*\) hwm_kb=\([0-9]*\).*/\1 \2/p' <<<"$out" >>"$scratch/$kind"
  rm -rf "$home"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$2" "$scratch/$1" | median; }

# A first start of each fills the system's caches (fonts, libraries) and the
# returning user's home; not counted.
mkdir -p "$template"
HOME=$template XDG_DATA_HOME=$template/share XDG_CONFIG_HOME=$template/config XDG_RUNTIME_DIR=$scratch \
  "$watch" "GRX Prognova 7.22" 0 "$program" >/dev/null
rm -f "$template/share/Quarry/Prognova/main-dta.rvt"
[ -f "$template/share/Quarry/Prognova/MAIN-DTA.GRX" ] || { echo "startup: no season after the first start" >&2; exit 1; }
kinds=(bare program menu first splash)
for kind in "${kinds[@]}"; do run "$kind"; done
for kind in "${kinds[@]}"; do rm -f "$scratch/$kind" "$scratch/$kind.splash"; done
for i in $(seq "$runs"); do
  for kind in "${kinds[@]}"; do run "$kind"; done
done
for kind in "${kinds[@]}"; do
  [ "$(wc -l <"$scratch/$kind")" -eq "$runs" ] || { echo "startup: some runs of $kind gave no measurement" >&2; exit 1; }
done

awk -v runs="$runs" -v bm="$(column bare 1)" -v bh="$(column bare 2)" \
    -v pm="$(column program 1)" -v ph="$(column program 2)" \
    -v fm="$(column first 1)" -v fh="$(column first 2)" \
    -v mm="$(column menu 1)" -v mh="$(column menu 2)" -v sm="$(column splash 1)" -v sh="$(column splash 2)" -v sc="$(median <"$scratch/splash.splash")" 'BEGIN {
  printf "start-up, medians of %d interleaved runs on Xvfb\n", runs
  printf "%-30s %12s %12s %7s %6s\n", "measure", "Prognova", "bare Qt", "ratio", "goal"
  printf "%-30s %9.1f ms %9.1f ms %7.2f %6s\n", "exec to main window mapped", pm / 1000, bm / 1000, pm / bm, "1.30"
  printf "%-30s %9.1f MB %9.1f MB %7.2f %6s\n", "peak memory at idle (VmHWM)", ph / 1024, bh / 1024, ph / bh, "1.25"
  printf "time goal %s, memory goal %s\n", (pm / bm <= 1.3) ? "met" : "NOT met", (ph / bh <= 1.25) ? "met" : "NOT met"
  printf "first start (fresh home, starter season copied in): %.1f ms (%.2f), %.1f MB (%.2f)\n",
         fm / 1000, fm / bm, fh / 1024, fh / bh
  printf "bare Qt with a menu bar and a status line: %.1f ms (%.2f), %.1f MB (%.2f); the program to it: %.2f, %.2f\n",
         mm / 1000, mm / bm, mh / 1024, mh / bh, pm / mm, ph / mh
  printf "with the splash (not counted): %.1f ms, %.1f MB; ShowSplashScreen itself takes %.1f ms\n",
         sm / 1000, sh / 1024, sc / 1000
}'
