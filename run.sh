#!/usr/bin/env bash
# Builds vokatrix (when needed) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVOKATRIX_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target vokatrix >/dev/null
exec ./build/vokatrix
