#!/usr/bin/env bash
# Sets up, checks that the sources are formatted, builds and runs every test:
# the sanitizer build's tests under CTest, every fuzz target for a bounded
# time, the sanitizer build of the program
# started and left on Xvfb, and a release build of everything (program, tools,
# benchmarks) so that it keeps compiling, installed and started from there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

# Every C and C++ source is formatted as .clang-format says: one that is not fails the run before anything
# is built (clang-format -i FILE mends it).
find engine chooser app printing tools tests bench \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPROGNOVA_SANITIZE=ON >/dev/null
cmake --build build/test -j "$jobs"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPROGNOVA_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROGNOVA_TESTS=OFF -DPROGNOVA_BENCH=ON >/dev/null
cmake --build build/release -j "$jobs"

scripts/fuzz.sh build/fuzz "${FUZZ_SECONDS:-20}"

# Leaks inside the system libraries under Qt are not ours (tests/lsan.supp).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300

# The print tests again on a machine as a desktop has it: a scheduler with printers of its own whose
# default is not the queue the tests expect, LPDEST and PRINTER set, and a personal default in the
# home the tests see. Each test program sets up the print environment it means, so they pass here
# as they pass without any printer: the printing test programs and the program's print paths.
desktop=$(mktemp -d)
trap 'scripts/cups-scheduler.sh stop "$desktop/cups"; rm -rf "$desktop"' EXIT
scripts/cups-scheduler.sh start "$desktop/cups"
server=$(cat "$desktop/cups/server")
CUPS_SERVER=$server lpadmin -d GRX-Letter
mkdir -p "$desktop/home/.cups"
echo "Default GRX-Letter" >"$desktop/home/.cups/lpoptions"
echo "ServerName $server" >"$desktop/home/.cups/client.conf"
desktop_env=(env CUPS_SERVER="$server" LPDEST=GRX-Letter PRINTER=GRX-Letter HOME="$desktop/home" QT_QPA_PLATFORM=offscreen)
"${desktop_env[@]}" ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300 -L print --no-tests=error
"${desktop_env[@]}" ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300 --no-tests=error \
  -R '^(QtDialogs|PrintWireMain|PrintWireViews|MainFormCommands|DialogSeam)\.'

# The sanitizer build of the program on a real X display, started and left.
scripts/xsmoke.sh build/test

# The release build installed into a temporary folder, started through its link and left.
scripts/installcheck.sh build/release
