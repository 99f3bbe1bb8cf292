#!/usr/bin/env bash
# Fails when a C++ source the repository tracks differs from what .clang-format makes of it, and
# shows where. Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
