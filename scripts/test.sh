#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
# BUILD_TESTING is named, as scripts/run.sh turns it off in the same build folder.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTASTENWERK_BUILD_UI=ON -DBUILD_TESTING=ON
cmake --build build --parallel
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
