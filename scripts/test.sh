#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTASTENWERK_BUILD_UI=ON
cmake --build build --parallel
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
