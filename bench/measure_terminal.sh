#!/usr/bin/env bash
# Measures the program in a real terminal (tmux, 80x25): the bytes it sends for
# each clock tick and for one character typed into a cell, and the CPU time it
# uses while idling.
# Usage: bench/measure_terminal.sh [VOKATRIX] [IDLE_SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vokatrix=$(realpath "${1:-$here/../build/vokatrix}")
idle=${2:-10}
source "$here/../tests/terminal/lib.sh"

start_pane 25 "$vokatrix"
wait_for 'Vokatrix - woordjes leren'
sleep 1
pid=$(pane_pid)
# Nanoseconds the process has run on a CPU.
cpu() { awk '{print $1}' "/proc/$pid/schedstat"; }

# Output per clock tick: log what the program writes for a few seconds.
log="$TT_DIR/output.log"
tt pipe-pane -o "cat >> '$log'"
sleep 5.0
tt pipe-pane
bytes=$(stat -c %s "$log")
echo "output: $bytes bytes in 5 seconds of clock ticks ($((bytes / 5)) bytes per tick)"
printf 'one tick: '; head -c $((bytes / 5)) "$log" | cat -v; echo

# One typed character, sent just after a tick so that no tick falls in between.
log="$TT_DIR/typed.log"
first=$(pane_line 1)
while [ "$(pane_line 1)" = "$first" ]; do sleep 0.01; done
tt pipe-pane -o "cat >> '$log'"
tt send-keys x
sleep 0.3
tt pipe-pane
echo "typing: $(stat -c %s "$log") bytes for one character in a cell"
printf 'those bytes: '; cat -v "$log"; echo

before=$(cpu)
sleep "$idle"
after=$(cpu)
awk -v b="$before" -v a="$after" -v s="$idle" \
  'BEGIN { printf "idle: %.4f s of CPU in %d s\n", (a - b) / 1e9, s }'
tt send-keys M-F4
wait_for 'Het huidige bestand is gewijzigd'
tt send-keys Tab Enter   # "Nee": leave without saving
wait_dead
