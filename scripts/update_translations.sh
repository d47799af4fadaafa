#!/usr/bin/env bash
# Gathers the windows' texts from ui/ into every resources/translations/tastenwerk_<code>.ts, so
# that a new text appears there unfinished, ready to be translated; texts no longer used go.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for ts in resources/translations/tastenwerk_*.ts; do
    code=${ts##*/tastenwerk_}
    code=${code%.ts}
    "$lupdate" -I . -source-language de -target-language "$code" -no-obsolete -locations none \
        ui -ts "$ts"
done
