#!/usr/bin/env bash
# Runs a command in a private network namespace that has only loopback, so nothing it does can
# reach another host.
set -euo pipefail
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
exec $sudo unshare --net bash -c 'ip link set lo up && exec "$@"' isolated "$@"
