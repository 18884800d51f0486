#!/usr/bin/env bash
# Makes the README's screenshot again: builds plan, starts it on a private X
# server in a fresh copy of the demo school, loads the demo plan through
# "Datei / Laden...", selects a lesson and saves the main window as
# docs/hauptfenster.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF >/dev/null
cmake --build build --target plan grab_window

source tests/smoke/x_session.sh
mkdir -p "$scratch/work"
cp -r examples/demo-school/. "$scratch/work"/
start_x
start_program "$scratch/work" "$root/build/apps/plan"
main=$(wait_window '^Velmora V2\.2$')
# Large enough for the whole Monday and the side views.
xdotool windowsize "$main" 1270 1000
sleep 1
datei_item Down Down                    # "Laden..."
file_dialog '^Öffnen$' "$scratch/work/demoschule.vlm"
sleep 1
expect_no_box '^Velmora$'
# Select 5a's lesson of period 6, a dispensable one: it shows its mark and the side views.
click "$main" 72 532
sleep 1
QT_QPA_PLATFORM=xcb "$root/build/tools/grab_window" "$main" "$root/docs/hauptfenster.png"
datei_item Up                           # "Programmende"
wait_exit 20
echo "docs/hauptfenster.png geschrieben"
