#!/usr/bin/env bash
# Killed or crashing, the program still gives the terminal back as it was.
# Usage: test_restore.sh VOKATRIX KEYSHOW
set -euo pipefail
source "$(dirname "$0")/lib.sh"
vokatrix=$1

for sig in TERM HUP SEGV; do
  start_pane 25 sh -c "stty -g > '$TT_DIR/stty.before'; '$vokatrix'; echo \"rc=\$?\"; stty -g > '$TT_DIR/stty.after'; sleep 60"
  wait_for 'Vokatrix - woordjes leren'
  kill -s "$sig" "$(pgrep -P "$(pane_pid)")"
  wait_for '^rc=[0-9]+$'
  [ "$(pane_flag alternate_on)" = 0 ] || fail "SIG$sig: still on the alternate screen"
  [ "$(pane_flag mouse_any_flag)" = 0 ] || fail "SIG$sig: mouse reporting left on"
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "SIG$sig: cursor left hidden"
  cmp -s "$TT_DIR/stty.before" "$TT_DIR/stty.after" || fail "SIG$sig: terminal settings not restored"
  rc=$(pane_text | grep -E '^rc=' | tail -1)
  [ "$rc" != "rc=0" ] || fail "SIG$sig: ended as if normally"
  stop_server
done
echo "terminal restored after TERM, HUP and SEGV"
