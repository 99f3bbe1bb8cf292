#!/usr/bin/env bash
# The programs' and launchers' command line, with no display at all: --help and --version answer
# on standard output with 0; any other argument is one line and 2; with no display set, or none
# that a display platform can start on, the program says so in one line and ends with 1.
# Usage: command-line-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Runs a command in an environment of the table's choosing; sets status, out and err.
run() {
    local environment=$1
    shift
    local stdout=$runtime/stdout stderr=$runtime/stderr
    status=0
    case $environment in
    none) env -i PATH=/usr/bin:/bin LANG=C "$@" >"$stdout" 2>"$stderr" || status=$? ;;
    # A Wayland session without a compositor, and no X server: no platform can start.
    dead-wayland)
        env -i PATH=/usr/bin:/bin LANG=C XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" \
            WAYLAND_DISPLAY=wayland-absent "$@" >"$stdout" 2>"$stderr" || status=$? ;;
    dead-x11)
        env -i PATH=/usr/bin:/bin LANG=C QT_QPA_PLATFORM=xcb DISPLAY=:65000 \
            "$@" >"$stdout" 2>"$stderr" || status=$? ;;
    esac
    out=$(<"$stdout")
    err=$(<"$stderr")
}

for program in nettap linetap; do
    for command in "$program-en" "$program-ja" "$program"; do
        # The launcher starts the English build under LANG=C, which answers by the name it was
        # started as: the launcher's.
        answering=$command
        while read -r environment expected_status expected_output arguments; do
            run "$environment" "$build/$command" $arguments
            case $expected_output in
            usage) [[ $status == 0 && -z $err && $out == "usage: $answering"* &&
                $out == *"$program(1)"* ]] ;;
            version) [[ $status == 0 && -z $err && $out == "$answering $version" ]] ;;
            one-line) [[ $status == "$expected_status" && -z $out && $(wc -l <<<"$err") == 1 &&
                $err == "$answering: "* ]] ;;
            *) false ;;
            esac || fail "$command $arguments ($environment): status $status, out '$out', err '$err'"
        done <<'TABLE'
none         0 usage    --help
none         0 version  --version
dead-wayland 0 version  --version
none         1 one-line
dead-wayland 1 one-line
dead-x11     1 one-line
none         2 one-line --verbose
none         2 one-line --help --version
TABLE
    done
done
echo "command line checks passed"
