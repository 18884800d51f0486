#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each of them
# (every executable named fuzz_*) for FUZZ_SECONDS seconds (default 10) on a
# fresh corpus: each reader starts from whole files that seed_corpora writes
# (by the system's own writers, the demo school's files, a medium's setup.inf
# and registry files as the tests build them), with the maximum input length
# that seed_corpora gives for it, above its largest file (a target that
# seed_corpora does not know starts empty). Prints one line per target; fails
# on any finding, and shows the log of whatever failed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-10}"

mkdir -p "$build"
build_log="$build/build.log"
# The preset "fuzz" (CMakePresets.json): clang, warnings as errors.
if ! { cd "$root" && cmake --preset fuzz && cmake --build --preset fuzz; } >"$build_log" 2>&1; then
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

rm -rf "$build/corpus" "$build/artifacts"
declare -A max_len=()
if ! seeds="$("$build/tests/fuzz/seed_corpora" "$build/corpus")"; then
    echo "writing the seed corpora failed" >&2
    exit 1
fi
while read -r name length; do
    max_len[$name]=$length
done <<<"$seeds"

# Undefined behaviour is a finding as well, not a note in the log.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

failed=0
for target in "${targets[@]}"; do
    name="$(basename "$target")"
    corpus="$build/corpus/$name"
    artifacts="$build/artifacts/$name"
    log="$build/$name.log"
    mkdir -p "$corpus" "$artifacts"
    options=(-max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$artifacts/")
    if [ -n "${max_len[$name]:-}" ]; then
        options+=(-max_len="${max_len[$name]}")
    fi
    if "$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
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
