# shellcheck shell=sh
# need_tool <command> <Debian package>: for the test scripts that drive
# outside tools (POSIX sh, sourced). Returns when <command> is on PATH.
# Otherwise the test is skipped (exit 77, which CTest reports as a skip) on a
# developer's machine, and fails under CI (the variable CI set, not empty), so
# that CI cannot pass with a test that never ran.
need_tool() {
    command -v "$1" >/dev/null 2>&1 && return 0
    if [ -n "${CI:-}" ]; then
        echo "FAIL: $1 is not installed (Debian package $2); under CI every test must run" >&2
        exit 1
    fi
    echo "skipped: $1 is not installed (Debian package $2)"
    exit 77
}
