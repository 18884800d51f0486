#!/usr/bin/env bash
# setup on a private X server: starts on an installation medium made here,
# shows its window and ends through "Setup beenden" with exit code 0.
# Argument: the setup program.
smoke_dir=$(cd "$(dirname "$0")" && pwd)
source "$smoke_dir/x_session.sh"
setup=$(realpath "$1")

mkdir -p "$scratch/medium/plan"
printf '[Velmora]\r\nPROG1\\plan\r\nEXE01plan.exe\r\n' >"$scratch/medium/setup.inf"
start_x
start_program "$scratch/medium" "$setup"

window=$(wait_window 'Setup' 30)
sleep 1
click "$window" 455 276                 # "Setup beenden"
wait_exit 20
[ "$program_exit_code" -eq 0 ] || fail "setup ended with exit code $program_exit_code"
echo "setup: ok"
