#!/usr/bin/env bash
# Runs a command in a private network namespace that has only loopback, so nothing it does can
# reach another host, and with a /tmp of its own: X servers, their locks and sockets, and Wine's
# servers started inside cannot meet those of another run beside it.
set -euo pipefail
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
exec $sudo unshare --net --mount bash -c \
    'ip link set lo up && mount -t tmpfs -o mode=1777 tmpfs /tmp && exec "$@"' isolated "$@"
