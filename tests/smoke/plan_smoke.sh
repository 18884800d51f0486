#!/usr/bin/env bash
# plan on a private X server: starts in a fresh copy of the demo school
# without an error box, loads the demo plan through "Datei / Laden...",
# saves it under another name (which must give the same bytes, so the load
# really took place) and ends through "Programmende" with exit code 0.
# Arguments: the plan program, the demo school folder.
smoke_dir=$(cd "$(dirname "$0")" && pwd)
source "$smoke_dir/x_session.sh"
plan=$(realpath "$1")
demo=$(realpath "$2")

mkdir -p "$scratch/work"
cp -r "$demo"/. "$scratch/work"/
start_x
start_program "$scratch/work" "$plan"

main=$(wait_window '^Velmora V2\.2$')
sleep 1
expect_no_box '^Velmora$' "(step $LINENO)"

datei_item Down Down                    # "Laden..."
file_dialog '^Öffnen$' "$scratch/work/demoschule.vlm"
sleep 0.5
expect_no_box '^Velmora$' "(step $LINENO)"

datei_item Down Down Down Down          # "Speichern unter..."
file_dialog '^Speichern unter$' "$scratch/kopie.vlm"
# The dialog closes before the save has run; give it a few seconds.
for _ in $(seq 100); do
    cmp -s "$scratch/kopie.vlm" "$scratch/work/demoschule.vlm" && break
    sleep 0.1
done
cmp -s "$scratch/kopie.vlm" "$scratch/work/demoschule.vlm" || fail "the saved plan is not the demo plan"

datei_item Up                           # "Programmende", the last item
wait_exit 20
[ "$program_exit_code" -eq 0 ] || fail "plan ended with exit code $program_exit_code"
echo "plan: ok"
