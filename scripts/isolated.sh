#!/usr/bin/env bash
# Runs a command in a private network namespace that has only loopback, so nothing it does can
# reach another host, with a /tmp and a run-time folder (XDG_RUNTIME_DIR) of its own: the X
# servers, their locks and sockets, the accessibility bus and Wine's servers started inside
# cannot meet those of another run beside it, though each run numbers its displays alike.
# What the command works on stays where it is, though it lie under /tmp: the checkout, the
# working folder and every path named as an argument are bound back into the private /tmp.
set -euo pipefail
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
root=$(cd "$(dirname "$0")/.." && pwd)

# The host paths under /tmp to keep, none inside another.
keep=()
while IFS= read -r path; do
    [[ ${#keep[@]} -gt 0 && $path == "${keep[-1]}"/* ]] || keep+=("$path")
done < <(
    for path in "$root" "$PWD" "$@"; do
        [[ -e $path ]] || continue
        path=$(realpath "$path")
        [[ $path != /tmp/* ]] || printf '%s\n' "$path"
    done | LC_ALL=C sort -u
)

exec $sudo unshare --net --mount bash -c '
    set -euo pipefail
    ip link set lo up
    # The host /tmp, still reachable through a descriptor once the private one hides it.
    exec 3</tmp
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    for ((i = 0; i < $1; i++)); do
        path=${@:2+i:1} host=/proc/self/fd/3${path#/tmp}
        if [[ -d $host ]]; then
            mkdir -p "$path"
        else
            mkdir -p "$(dirname "$path")" && touch "$path"
        fi
        mount --no-canonicalize --bind "$host" "$path"
    done
    exec 3<&-
    shift "$(($1 + 1))"
    mkdir -m 700 /tmp/runtime && export XDG_RUNTIME_DIR=/tmp/runtime
    exec "$@"' isolated "${#keep[@]}" "${keep[@]}" "$@"
