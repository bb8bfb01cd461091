#!/usr/bin/env bash
# Builds everything with sanitizers and warnings as errors, then runs every test:
# unit and screen tests, whole-program tests and the real-terminal tests in tmux.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh --tests
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DVOKATRIX_SANITIZE=ON -DVOKATRIX_WERROR=ON >/dev/null
cmake --build build-tests -j"$(nproc)"
(cd build-tests && ctest --output-on-failure -j"$(nproc)" "$@")

# The fuzz targets, for a bounded time each, when clang is there.
if command -v clang++ >/dev/null && [ $# -eq 0 ]; then
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOKATRIX_FUZZ=ON -DVOKATRIX_WERROR=ON >/dev/null
  cmake --build build-fuzz -j"$(nproc)"
  (cd build-fuzz && ctest --output-on-failure -j"$(nproc)")
else
  echo "clang++ not found (or tests were selected): fuzz targets skipped"
fi
