#!/bin/sh
# Idle processor use of the editor: quoredit waiting in its main menu for ten seconds under
# a virtual X display, measured from the user and system time the kernel counts for it.
# Usage: bench/idle_cpu.sh path/to/quoredit [seconds]
set -e
program=$(realpath "$1")
seconds=${2:-10}
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
cd "$work"
DISPLAY=$display "$program" >/dev/null 2>&1 &
app=$!
sleep 2 # start-up and the first frame are not idle time
ticks() { awk '{print $14 + $15}' /proc/$app/stat; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {
    pct = 100 * t / hz / s
    printf "idle quoredit in the main menu: %.2f%% of one core over %d s (limit 2%%) %s\n",
           pct, s, pct < 2 ? "met" : "MISSED" }'
