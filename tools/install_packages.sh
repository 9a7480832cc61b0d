#!/bin/sh
# Installs the Debian packages for building and running the program
# (program), or for that and everything the tests, the measurements, the
# sanitizer build and the fuzzers need (tests). Runs apt-get directly as
# root, through sudo otherwise.
#
#   sh tools/install_packages.sh program|tests
set -eu

# The build and the program: compiler, CMake and make, Qt Widgets, and the
# fonts that stand in for the windows' design fonts.
program="cmake make g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation"
# The walk-through in a virtual X display (xwininfo, in x11-utils, reads the
# windows' places; xwd, in x11-apps, takes its screenshots).
walk_through="xvfb xauth openbox xdotool wmctrl x11-utils x11-apps"
# The registry test of the Windows backend: a cross-compiler and wine.
wine="g++-mingw-w64-x86-64 wine64"
# Google Benchmark for bench/bench_show_question.
bench="libbenchmark-dev"
# libFuzzer and the sanitizers' run-time for .ci/steps/fuzz.sh.
fuzz="clang libclang-rt-14-dev"

case "${1:-}" in
    program) packages=$program ;;
    tests) packages="$program $walk_through $wine $bench $fuzz" ;;
    *) echo "usage: sh $0 program|tests" >&2; exit 2 ;;
esac

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
else
    echo "$0: installing packages needs root, and sudo is not installed." >&2
    echo "Run the same command as root, or as root install sudo and allow yourself" >&2
    echo "to use it (apt-get install sudo && usermod -aG sudo $(id -un), then log in again)." >&2
    exit 1
fi

$as_root apt-get update
# shellcheck disable=SC2086 # one word per package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $packages
