#!/usr/bin/env bash
# Runs a command in a private network namespace that has only loopback, so nothing it does can
# reach another host, with a /tmp and a run-time folder (XDG_RUNTIME_DIR) of its own: the X
# servers, their locks and sockets, the accessibility bus and Wine's servers started inside
# cannot meet those of another run beside it, though each run numbers its displays alike.
set -euo pipefail
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
exec $sudo unshare --net --mount bash -c \
    'ip link set lo up && mount -t tmpfs -o mode=1777 tmpfs /tmp &&
     mkdir -m 700 /tmp/runtime && export XDG_RUNTIME_DIR=/tmp/runtime && exec "$@"' isolated "$@"
