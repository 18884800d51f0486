#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and with warnings as errors, fuzzes every file
# reader for a few seconds and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
# The preset "test" (CMakePresets.json): sanitizers, warnings as errors; its
# test preset sets the sanitizers' options and the time limit of each test.
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"

scripts/fuzz.sh

ctest --preset test -j "$jobs"
