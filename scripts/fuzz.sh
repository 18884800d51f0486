#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each of them
# (every executable named fuzz_*) for FUZZ_SECONDS seconds (default 10) on a
# fresh, empty corpus. Prints one line per target; fails on any finding, and
# shows the log of whatever failed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-10}"

mkdir -p "$build"
build_log="$build/build.log"
if ! { CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" -G Ninja -DVELMORA_FUZZ=ON \
         -DCMAKE_BUILD_TYPE=RelWithDebInfo && ninja -C "$build"; } >"$build_log" 2>&1; then
    echo "fuzz build failed:" >&2
    tail -n 40 "$build_log" >&2
    exit 1
fi

mapfile -t targets < <(find "$build" \( -name CMakeFiles -o -path "$build/corpus" -o -path "$build/artifacts" \) \
                            -prune -o -type f -name 'fuzz_*' -perm -u+x -print | sort)
if [ "${#targets[@]}" -eq 0 ]; then
    echo "no fuzz targets in $build" >&2
    exit 1
fi

# Undefined behaviour is a finding as well, not a note in the log.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

failed=0
for target in "${targets[@]}"; do
    name="$(basename "$target")"
    corpus="$build/corpus/$name"
    artifacts="$build/artifacts/$name"
    log="$build/$name.log"
    rm -rf "$corpus" "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    if "$target" -max_total_time="$seconds" -print_final_stats=0 \
           -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        echo "$name: ok (${seconds} s)"
    else
        echo "$name: FAILED (log $log, input in $artifacts)"
        # The report's head and the saved input, or the log's end when there is no report.
        grep -m1 -A15 -E 'ERROR: |runtime error|deadly signal' "$log" || tail -n 30 "$log"
        grep -E '^SUMMARY|Test unit written' "$log" || true
        failed=1
    fi
done
exit "$failed"
