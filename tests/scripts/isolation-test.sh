#!/usr/bin/env bash
# The isolation run from a checkout under /tmp whose path has a blank in it, as the test command
# runs it: the command starts in the working folder it was given and sees the checkout and every
# path named as an argument where they are, and nothing else of /tmp; it has a /tmp and a
# run-time folder of its own, and loopback only.
# Usage: isolation-test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d /tmp/isolation-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
checkout="$scratch/a checkout"
mkdir -p "$checkout/scripts" "$checkout/build dir"
cp "$source_dir/scripts/isolated.sh" "$checkout/scripts/"
echo "in the checkout" >"$checkout/build dir/made"
echo "named" >"$scratch/named file"
echo "beside the checkout" >"$scratch/unnamed file"

cd "$checkout/build dir"
seen=$(UNNAMED="$scratch/unnamed file" "$checkout/scripts/isolated.sh" bash -c '
    cat made "$PWD/made" "$1"
    [[ -e $UNNAMED ]] && echo "sees what it was not given"
    ls -A /tmp
    [[ $XDG_RUNTIME_DIR == /tmp/runtime && -d $XDG_RUNTIME_DIR ]] && echo "a run-time folder of its own"
    ip -o link show | cut -d: -f2' isolated "$scratch/named file")
expected="in the checkout
in the checkout
named
$(basename "$scratch")
runtime
a run-time folder of its own
 lo"
[[ $seen == "$expected" ]] || {
    diff <(echo "$expected") <(echo "$seen") >&2
    exit 1
}
echo "isolation-test: a checkout under $checkout runs isolated"
