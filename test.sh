#!/usr/bin/env bash
# Builds everything with sanitizers and warnings as errors, then runs every test:
# unit and screen tests, whole-program tests and the real-terminal tests in tmux.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh --tests
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DVOKATRIX_SANITIZE=ON -DVOKATRIX_WERROR=ON >/dev/null
cmake --build build-tests -j"$(nproc)"
cd build-tests
ctest --output-on-failure -j"$(nproc)" "$@"
