#!/bin/sh
# Cross-compiles the registry lookup with its Windows backend into a console
# test and runs it under wine in a fresh, throwaway prefix.
#
#   run_registry_wine_test.sh <source-dir> <work-dir>
#
# Exits 0 when the test passes. When mingw-w64 or wine is not installed it
# skips (77), or fails under CI (see tests/need_tool.sh).
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 <source-dir> <work-dir>" >&2
    exit 2
fi
src=$1
work=$2
. "$src/tests/need_tool.sh" || exit 1

cxx=x86_64-w64-mingw32-g++
need_tool "$cxx" g++-mingw-w64-x86-64
# Debian's wine64 puts its loader outside PATH.
wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
    need_tool wine64 wine64
    wine=$(command -v wine64)
fi
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver 2>/dev/null || true)

mkdir -p "$work" || exit 2
exe=$work/registry_wine_test.exe

echo "compiling $exe"
"$cxx" -std=c++20 -static -O1 -Wall -Wextra -I"$src" \
    "$src/about/sysinfo_lookup.cpp" \
    "$src/about/registry.cpp" \
    "$src/about/registry_windows.cpp" \
    "$src/tests/wine/registry_wine_test.cpp" \
    -ladvapi32 -o "$exe" || exit 1

prefix=$(mktemp -d "$work/prefix.XXXXXX") || exit 2
WINEPREFIX=$prefix/wine
WINEDEBUG=-all
# No Mono or Gecko: the test needs neither, and they would be offered for download.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    if [ -n "$wineserver" ]; then
        "$wineserver" -k >/dev/null 2>&1
        "$wineserver" -w >/dev/null 2>&1
    fi
    rm -rf "$prefix"
}
trap cleanup EXIT

start=$(date +%s.%N)
"$wine" "$exe"
rc=$?
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "wine step (prefix creation and test): %.1f s\n", e - s }'

exit $rc
