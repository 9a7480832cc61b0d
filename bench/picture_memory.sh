#!/bin/bash
# Peak memory of questions made of five pictures at the loader's size limit
# (8192 x 4096), one kind of picture at a time, beside the bundled sample.
#
#   bench/picture_memory.sh [BUILD_DIR]
#
# For each kind, a test folder whose questions 1 and 2 have all five
# pictures of that kind (made once with ImageMagick's convert and copied),
# and bench_picture_memory run in it under GNU time: the start-up with
# question 1, the question window painted, question 2 shown and painted.
# Prints the peak resident memory of each run.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
program="$build/bench/bench_picture_memory"
size=8192x4096

[ -x "$program" ] || { echo "missing $program (build the bench targets first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time, Debian package time)" >&2; exit 2; }
command -v convert >/dev/null || { echo "needs ImageMagick's convert" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# peak FOLDER: the peak resident memory of one run in FOLDER, in kB.
peak() {
  (cd "$1" && /usr/bin/time -v "$program" >/dev/null 2>"$work/time") \
    || { cat "$work/time" >&2; exit 1; }
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time"
}

# make_test KIND CONVERT_ARGUMENTS...: a test folder of pictures of one
# kind; the arguments end in the format to write to standard output.
make_test() {
  local kind="$1" folder="$work/$1"
  shift
  mkdir -p "$folder"
  convert -size "$size" xc:'#3080c0' "$@" >"$folder/picture"
  printf '1 2 3 4 1 2 3 4 1 2\n' >"$folder/v1.txt"
  for n in 1 2; do
    for suffix in "" _а _б _в _г; do
      cp "$folder/picture" "$folder/в1_$n$suffix.jpg"
    done
  done
  rm "$folder/picture"
}

make_test baseline-jpeg -quality 90 jpg:-
make_test grey-jpeg -colorspace Gray -quality 90 jpg:-
make_test progressive-jpeg-444 -sampling-factor 1x1 -interlace JPEG -quality 90 jpg:-
make_test progressive-cmyk-jpeg-444 -colorspace CMYK -sampling-factor 1x1 -interlace JPEG -quality 90 jpg:-
make_test png-16-bit PNG48:-

printf '%-40s %12s\n' pictures 'peak RSS'
printf '%-40s %9s kB\n' "the sample" "$(peak "$here/../sample")"
for kind in baseline-jpeg grey-jpeg progressive-jpeg-444 progressive-cmyk-jpeg-444 png-16-bit; do
  printf '%-40s %9s kB\n' "$kind, $size" "$(peak "$work/$kind")"
done
