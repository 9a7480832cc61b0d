#!/bin/bash
# The library and every test built with the address and undefined-behaviour
# sanitizers and run, all but the wine registry test (see below): the
# walk-through in a virtual X display, the rest headless. A test passes only
# when no sanitizer reports anything (errors, undefined behaviour, leaks).
# Leak reports from third-party libraries are silenced by .ci/lsan.supp, never
# those of the program's code.
#
#   bash .ci/steps/sanitize.sh [BUILD_DIR]     (from the repository's root)
set -euo pipefail
root="$(pwd)"
build="${1:-build-asan}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOVIRANA_SANITIZE=ON
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# sysinfo_registry_wine cross-compiles its own test with mingw-w64: nothing of
# it is instrumented, and the main build has run it already. The walk-through
# does run here: it drives the instrumented program in a real X display.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E '^sysinfo_registry_wine$'
