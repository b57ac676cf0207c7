#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages run test
cmake --preset default --log-level=WARNING -DBUILD_TESTING=ON
cmake --build --preset default
ctest --preset default -j "$(nproc)" "$@"
