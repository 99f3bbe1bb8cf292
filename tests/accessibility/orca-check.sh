#!/usr/bin/env bash
# Runs Orca against a Nettap build on a desktop of its own, beside a simulated slave on loopback,
# and checks what it says as a user arrows through the traffic window's lists.
# Usage: orca-check.sh BUILD_DIR [PROGRAM], PROGRAM nettap-en unless told; in the loopback-only
# namespace, as scripts/isolated.sh tests/accessibility/orca-check.sh build
set -euo pipefail
here=$(dirname "$0")
build=$1 program=${2:-nettap-en}
exec "$here/desktop-session.sh" 1600x1200 "$build/$program" "$here/orca_check.py" \
    "$build/tools/modbus-slave"
