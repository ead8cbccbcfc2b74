#!/usr/bin/env bash
# In CI, that the start-up benchmark still runs: bench/watch measures the game and both floors
# once each on Xvfb, and prints three positive figures for each. The figures themselves are not
# judged here; bench/run does that on a quiet machine.
#   startup_smoke.sh WATCH PROGRAM...
set -euo pipefail
watch=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/../tests/display/lib.sh"
XVFB_ARGS=-br start_xvfb # a black root: a window counts as painted once it is not black

for program in "$@"; do
    figures=$("$watch" "$program" 100)
    # start to first prompt (ms), last OK to window painted (ms), peak memory (KiB)
    if ! awk '{exit !(NF == 3 && $1 > 0 && $2 > 0 && $3 > 0)}' <<<"$figures"; then
        fail "$(basename "$program"): expected three positive figures, got '$figures'"
    fi
    echo "ok: $(basename "$program"): $figures"
done
