#!/usr/bin/env bash
# Builds a release build with the benchmarks and runs them all: the bind pass against the floor,
# many yes answers, the peak memory of a pass, the key picker's texts against reading the start
# files, and the start-up against a bare Qt window under Xvfb and offscreen (also timed by
# hyperfine). Prints the medians and ratios; the full output
# of each benchmark goes to build-release/bench-*.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-release}"

scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTASTENWERK_BUILD_UI=ON \
    -DTASTENWERK_BUILD_BENCH=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" --parallel "${BENCH_JOBS:-6}" > /dev/null
bench="$PWD/$build/bench"

XDG_RUNTIME_DIR="$(mktemp -d)"  # Qt wants a private runtime folder
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# The median row of each benchmark with its counters, one "name key=value ..." line each.
medians() {
    grep '_median' "$1" | sed -E 's/ +/ /g; s/_median//; s|/manual_time||; s|/iterations:[0-9]+||; s|/repeats:[0-9]+||'
}

echo "== Bind pass ($(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'))"
"$bench/bind_pass_benchmark" --benchmark_report_aggregates_only=true \
    > "$build/bench-pass.txt"
medians "$build/bench-pass.txt"

echo "== Key texts"
"$bench/key_binds_benchmark" --benchmark_report_aggregates_only=true > "$build/bench-keys.txt"
medians "$build/bench-keys.txt"

echo "== Start-up, Xvfb"
xvfb-run -a -s "-screen 0 1024x768x24" "$bench/start_up_benchmark" \
    --benchmark_report_aggregates_only=true > "$build/bench-start-xvfb.txt"
medians "$build/bench-start-xvfb.txt"
xvfb-run -a -s "-screen 0 1024x768x24" hyperfine -N --warmup 5 --runs 60 --style basic \
    "$bench/start_up_probe" "$bench/bare_window_probe" 2>&1 | grep -A2 -E 'Summary|Time \(mean'

echo "== Start-up, offscreen"
QT_QPA_PLATFORM=offscreen "$bench/start_up_benchmark" --benchmark_report_aggregates_only=true \
    > "$build/bench-start-offscreen.txt"
medians "$build/bench-start-offscreen.txt"
QT_QPA_PLATFORM=offscreen hyperfine -N --warmup 5 --runs 60 --style basic \
    "$bench/start_up_probe" "$bench/bare_window_probe" 2>&1 | grep -A2 -E 'Summary|Time \(mean'
