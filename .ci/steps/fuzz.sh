#!/bin/bash
# libFuzzer on the answer-key reader and the picture loader, each for a
# bounded time (FUZZ_SECONDS, 60 by default), both at once. Built with clang
# apart from the main build (fuzz/CMakeLists.txt). Any crash, leak, time-out
# or memory blow-up fails the step; the input that caused it is kept in
# BUILD_DIR/artifacts/ and printed in hex.
#
#   bash .ci/steps/fuzz.sh [BUILD_DIR]     (from the repository's root)
set -euo pipefail
root="$(pwd)"
build="${1:-build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
targets=(key picture)

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

artifacts="$build/artifacts"
mkdir -p "$artifacts"
# Absolute paths: each fuzz target works in a temporary folder of its own.
artifacts="$(cd "$artifacts" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A pids
for t in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
  # Every seed is kept even when it adds no coverage: Qt's image decoders are
  # not instrumented, so seeds of different formats look alike to libFuzzer.
  mkdir -p "$work/$t"
  "$build/fuzz_$t" "$work/$t" "$root/fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -keep_seed=1 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$t-" >"$work/$t.log" 2>&1 &
  pids[$t]=$!
done

status=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    echo "--- fuzz_$t: clean"
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$work/$t.log" || true
    echo "corpus: $(find "$work/$t" -type f | wc -l) inputs found, $(find "fuzz/corpus/$t" -type f | wc -l) seeds"
  else
    status=1
    echo "--- fuzz_$t: FAILED"
    tail -n 80 "$work/$t.log"
  fi
done
for f in "$artifacts"/*; do
  [ -e "$f" ] || continue
  echo "--- input kept: $f"
  head -c 512 "$f" | od -A d -t x1 | head -n 20
done
exit "$status"
