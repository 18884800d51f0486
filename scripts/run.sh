#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it in a working folder of its own.
# A working folder that does not exist yet or is empty gets a copy of the demo school;
# one that holds anything is left exactly as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF >/dev/null
cmake --build build --target plan

workdir=${VELMORA_ARBEITSORDNER:-$root/arbeitsordner}
mkdir -p "$workdir"
if [ -z "$(ls -A "$workdir")" ]; then
  cp -r examples/demo-school/. "$workdir"/
fi
cd "$workdir"
exec "$root/build/apps/plan"
