#!/usr/bin/env bash
# A terminal that is too small, or a TERM that is missing or unknown.
# Usage: test_bad_terminal.sh VOKATRIX KEYSHOW
set -euo pipefail
source "$(dirname "$0")/lib.sh"
vokatrix=$1

# Too small: a notice instead of the screen, input held, everything back when enlarged.
start_pane 25 "$vokatrix"
wait_for 'Vokatrix - woordjes leren'
tt resize-window -x 60 -y 20
wait_for 'Het venster is te klein'
wait_for 'dit venster heeft er 60 bij 20'
tt resize-window -x 80 -y 25
wait_for 'Vokatrix - woordjes leren'
pane_line 2 | grep -q '^░┌──' || fail "screen not redrawn"
tt resize-window -x 80 -y 24
wait_for 'Het venster is te klein'
tt send-keys M-F4    # held until the terminal is large enough
sleep 0.3
[ "$(pane_flag pane_dead)" = 0 ] || fail "input was not held while too small"
tt resize-window -x 100 -y 30
wait_dead
stop_server

# Started in a terminal that is too small: the notice first.
tt -f "$TT_DIR/tmux.conf" new-session -d -x 80 -y 24 -e TERM=tmux-256color -e LANG=C.UTF-8 "$vokatrix"
wait_for 'Het venster is te klein'
tt resize-window -x 80 -y 25
wait_for 'Vokatrix - woordjes leren'
tt send-keys M-F4
wait_dead
stop_server

# TERM missing or unknown: a message on standard error, no screen output, exit 1.
for term in "" "no-such-terminal"; do
  if [ -n "$term" ]; then setting="TERM=$term"; else setting="-u TERM"; fi
  start_pane 25 sh -c "env $setting '$vokatrix' 2> '$TT_DIR/err' > '$TT_DIR/out'; echo \"rc=\$?\"; sleep 60"
  wait_for '^rc='
  [ "$(pane_text | grep '^rc=')" = "rc=1" ] || fail "TERM='$term': wrong exit status"
  [ ! -s "$TT_DIR/out" ] || fail "TERM='$term': wrote to standard output: $(cat -v "$TT_DIR/out")"
  grep -q 'vokatrix: ' "$TT_DIR/err" || fail "TERM='$term': no message"
  echo "TERM='$term': $(cat "$TT_DIR/err")"
  stop_server
done
