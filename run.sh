#!/usr/bin/env bash
# Installs what is missing, builds the sample into build/ and runs it against its stand-in server. With --headless, or
# without a display, the sample plays itself. Arguments go to the host: see build/warcore --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/install-packages" run
# The tests need packages of their own: ./test.sh turns them on, and they then stay on.
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default --log-level=WARNING -DBUILD_TESTING=OFF
cmake --build "$root/build" --target sample_game
exec "$root/sample/play" "$root/build" "$@"
