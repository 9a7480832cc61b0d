#!/bin/bash
# Start-up of the program beside a minimal Qt Widgets program.
#
#   bench/compare_startup.sh [BUILD_DIR] [RUNS]
#
# Runs, in turn and RUNS times each (11 by default) after one warm-up run
# of each, offscreen:
#   bench_startup          the real start-up in the sample folder, ending at
#                          the entry window's first paint;
#   bench_startup_minimal  one empty window of the entry window's size,
#                          ending at its first paint (the yardstick);
#   ... --text             the same window with one line of text, which
#                          starts Qt's font system as every window with text
#                          does (shown for comparison, no goal).
# Prints the median wall time and the median peak resident memory of each
# and the ratios to the yardstick, and exits non-zero when a ratio misses its
# goal (time 1.5, peak memory 1.3).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-11}"
sample="$here/../sample"
program="$build/bench/bench_startup"
minimal="$build/bench/bench_startup_minimal"
time_goal=1.5
memory_goal=1.3

for f in "$program" "$minimal"; do
  [ -x "$f" ] || { echo "missing $f (build the bench targets first)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time, Debian package time)" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run_once OUT COMMAND...: appends "<microseconds> <peak kB>" to OUT and
# leaves the program's standard output in $work/stdout.
run_once() {
  local out="$1" start end
  shift
  start=$(date +%s%N)
  (cd "$sample" && /usr/bin/time -f "%M" -o "$work/rss" "$@" >"$work/stdout" 2>"$work/stderr") || {
    echo "$* failed:" >&2; cat "$work/stderr" >&2; exit 1; }
  end=$(date +%s%N)
  grep -q '^painted ' "$work/stdout" || { echo "$* ended without painting" >&2; exit 1; }
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$work/rss")" >>"$out"
}

median() { # FILE COLUMN
  sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The warm-up run of the program also tells the entry window's size.
run_once "$work/warmup" "$program"
read -r _ width height <"$work/stdout"
run_once "$work/warmup" "$minimal" "$width" "$height"
run_once "$work/warmup" "$minimal" "$width" "$height" --text
for ((i = 0; i < runs; i++)); do
  run_once "$work/program" "$program"
  run_once "$work/minimal" "$minimal" "$width" "$height"
  run_once "$work/text" "$minimal" "$width" "$height" --text
done

awk -v runs="$runs" -v w="$width" -v h="$height" -v tg="$time_goal" -v mg="$memory_goal" \
    -v pt="$(median "$work/program" 1)" -v pm="$(median "$work/program" 2)" \
    -v mt="$(median "$work/minimal" 1)" -v mm="$(median "$work/minimal" 2)" \
    -v xt="$(median "$work/text" 1)" -v xm="$(median "$work/text" 2)" 'BEGIN {
  printf "start-up to the first paint, median of %d runs each, offscreen, windows of %d x %d:\n", runs, w, h
  printf "  %-30s %8.1f ms %8d kB peak RSS\n", "lovirana (sample)", pt / 1000, pm
  printf "  %-30s %8.1f ms %8d kB peak RSS\n", "minimal Qt Widgets (empty)", mt / 1000, mm
  printf "  %-30s %8.1f ms %8d kB peak RSS\n", "minimal Qt Widgets with text", xt / 1000, xm
  tr = pt / mt; mr = pm / mm
  printf "  lovirana / empty window: time %.2f (goal <= %.1f), peak memory %.2f (goal <= %.1f)\n", tr, tg, mr, mg
  printf "  lovirana / window with text: time %.2f, peak memory %.2f\n", pt / xt, pm / xm
  exit (tr <= tg && mr <= mg) ? 0 : 1
}'
