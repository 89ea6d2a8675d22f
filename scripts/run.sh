#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROGNOVA_TESTS=OFF >/dev/null
cmake --build build/release
if [ -x build/release/bin/prognova ]; then
  exec build/release/bin/prognova "$@"
else
  echo "Built everything; the program itself is not there yet."
fi
