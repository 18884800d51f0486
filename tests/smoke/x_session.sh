# Shared by the smoke tests: a private X server and the program under test,
# both ended by their process ids, and the small steps that drive a window
# from outside with xdotool. Every wait is bounded.
set -euo pipefail
smoke_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-smoke-XXXXXX")
xvfb_pid=""
program_pid=""

cleanup() {
    for pid in "$program_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -9 "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    for log in "$scratch"/*.log; do
        [ -f "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Xvfb picks a free display number itself and writes it to the descriptor.
# Two servers that start at the same moment can race for one number, and the
# loser ends at once: then it is started again, a few times at most.
start_x() {
    for _ in 1 2 3; do
        try_start_x && return 0
        sleep 0.5
    done
    fail "Xvfb did not start"
}

try_start_x() {
    : >"$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >>"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    [ -s "$scratch/display" ] || fail "Xvfb gave no display"
    export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
}

# Starts the program in a folder, with a home and settings of its own.
start_program() {
    local folder=$1; shift
    mkdir -p -m 700 "$scratch/home"
    (cd "$folder" && exec env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
        XDG_DATA_HOME="$scratch/home/.local/share" XDG_RUNTIME_DIR="$scratch/home" \
        QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 LC_ALL=C.UTF-8 \
        LSAN_OPTIONS="suppressions=$smoke_dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
        "$@" </dev/null >"$scratch/program.log" 2>&1) &
    program_pid=$!
}

# The id of the visible window whose title matches, waiting up to $2 seconds.
wait_window() {
    local title=$1 seconds=${2:-30} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for \"$title\""
        sleep 0.1
    done
    fail "no window \"$title\" within $seconds s"
}

wait_closed() {
    local id=$1
    for _ in $(seq 100); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    fail "window $id did not close"
}

# The visible windows whose title matches: menus (override-redirect windows,
# which bypass any window manager) or the other, managed ones.
visible_windows() {
    local title=$1 kind=$2 id found
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null || true)" =~ $title ]] || continue
        found=managed
        [[ "$(xwininfo -id "$id" 2>/dev/null || true)" == *"Override Redirect State: yes"* ]] && found=menu
        [ "$found" = "$kind" ] && echo "$id"
    done
    return 0
}

# Fails when a window of this title is on the screen that is no menu (the
# application's error box; its menus bear the same title).
expect_no_box() {
    local title=$1 id
    id=$(visible_windows "$title" managed | head -n 1)
    [ -z "$id" ] || fail "unexpected window \"$(xdotool getwindowname "$id")\" on the screen ${2:-}"
}

# Clicks into a window and waits for the menu that opens there.
open_menu() {
    click "$1" "$2" "$3"
    for _ in $(seq 100); do
        [ -n "$(visible_windows '' menu)" ] && return 0
        sleep 0.1
    done
    fail "no menu opened at $2, $3 of window $1"
}

# Waits until the window has the keyboard focus, so that typed keys reach it.
wait_focus() {
    local id=$1
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$id" ] && return 0
        sleep 0.1
    done
    fail "window $id did not get the focus"
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Waits up to $1 seconds for the program to end and sets program_exit_code.
# Not to be called in a command substitution: only this shell can wait for it.
wait_exit() {
    local seconds=${1:-20}
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within $seconds s"
    program_exit_code=0
    wait "$program_pid" || program_exit_code=$?
    program_pid=""
}

# plan's menu "Datei" is the first of the main window's menu bar; its items
# are reached by arrow keys.
datei_item() {
    open_menu "$main" 20 10
    xdotool key "$@" Return
}
file_dialog() {
    local dialog
    dialog=$(wait_window "$1" 10)
    # The name field takes the keys once the dialog has the focus.
    wait_focus "$dialog"
    sleep 0.3
    xdotool type --delay 5 "$2"
    xdotool key Return
    wait_closed "$dialog"
}
