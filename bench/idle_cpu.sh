#!/bin/sh
# Idle processor use of the editor under a virtual X display: quoredit waiting in its main
# menu (the pointer turning), then waiting in the editor over a new level (the cursor
# blinking), each for twenty seconds, measured from the user and system time the kernel
# counts for it (in hundredths of a second, so 0.05% of one core over twenty seconds). The
# keys that open the new level are typed with xdotool, as a person would.
# Usage: bench/idle_cpu.sh path/to/quoredit [seconds]
set -e
program=$(realpath "$1")
seconds=${2:-20}
limit=0.3
work=$(mktemp -d)
app=
xvfb=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# The editor starts in a scratch directory, which is all it could ever write to here; it
# keeps no settings, so the measurement leaves the user's alone.
cd "$work"
DISPLAY=$display "$program" --no-settings >/dev/null 2>&1 &
app=$!
sleep 2 # start-up and the first frame are not idle time

ticks() { awk '{print $14 + $15}' /proc/$app/stat; }
# measure WHAT: the share of one core the waiting program used over $seconds seconds.
measure() {
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v what="$1" \
        -v limit="$limit" 'BEGIN {
        pct = 100 * t / hz / s
        printf "idle quoredit %s: %.2f%% of one core over %d s (limit %s%%) %s\n",
               what, pct, s, limit, pct < limit ? "met" : "MISSED" }'
}

measure "in the main menu"
window=$(DISPLAY=$display xdotool search --sync --pid $app | head -1)
DISPLAY=$display xdotool windowfocus --sync "$window"
DISPLAY=$display xdotool key Return Return Return # New Level, its two sizes as offered
sleep 1
measure "in the editor"
