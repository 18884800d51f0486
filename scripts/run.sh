#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it in a working folder of its own.
# A working folder that does not exist yet or is empty gets a copy of the demo school;
# one that holds anything is left exactly as it is. With --ohne-demo nothing is copied,
# so the editor starts in an empty folder as a new school would.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
demo=yes
case "${1:-}" in
  "") ;;
  --ohne-demo) demo=no ;;
  *) echo "Aufruf: scripts/run.sh [--ohne-demo]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF >/dev/null
cmake --build build --target plan

workdir=${VELMORA_ARBEITSORDNER:-$root/arbeitsordner}
mkdir -p "$workdir"
if [ "$demo" = yes ] && [ -z "$(ls -A "$workdir")" ]; then
  cp -r examples/demo-school/. "$workdir"/
fi
cd "$workdir"
exec "$root/build/apps/plan"
