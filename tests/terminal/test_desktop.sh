#!/usr/bin/env bash
# The program in a real terminal at 80x25: the desktop in its colours with the
# editor's window on it, the clock ticking, Alt+F4 ending it, and the terminal as
# it was before.
# Usage: test_desktop.sh VOKATRIX KEYSHOW
set -euo pipefail
source "$(dirname "$0")/lib.sh"
vokatrix=$1

start_pane 25 sh -c "echo vooraf; stty -g > '$TT_DIR/stty.before'; '$vokatrix'; echo \"rc=\$?\"; stty -g > '$TT_DIR/stty.after'; sleep 60"
wait_for 'Vokatrix - woordjes leren'

[ "$(pane_flag alternate_on)" = 1 ] || fail "not on the alternate screen"
[ "$(pane_flag mouse_any_flag)" = 1 ] || fail "mouse reporting is off"
[ "$(tt display -p '#{cursor_flag} #{cursor_y} #{cursor_x}')" = "1 4 2" ] ||
  fail "the text cursor is not in the editor's first cell"

# Row 1: the menu bar in the menu colour (black on bright white), the clock at column 72.
row1=$(pane_line 1)
[[ "$row1" =~ ^\ \ \ Bestand\ \ Bewerken\ \ Afdrukken\ \ Overhoren\ \ Instellingen\ \ Help\ {9}[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$ ]] ||
  fail "row 1 is '$row1'"
pane_row_colours 1 | grep -q $'^\e\\[30m\e\\[107m' || fail "row 1 is not in the menu colour"
# Rows 2..24: the desktop pattern in light grey on dark grey around the editor's window.
pattern=$(printf '░%.0s' $(seq 80))
for r in $(seq 2 23); do
  pane_line "$r" | grep -q '^░.*░░$' || fail "row $r is not the desktop pattern around the window"
done
[ "$(pane_line 24)" = "$pattern" ] || fail "row 24 is not the desktop pattern"
pane_row_colours 2 | grep -q $'^\e\\[37m\e\\[100m░' || fail "row 2 is not in the desktop colour"
# Row 25: the information line in the status-bar colour.
[[ "$(pane_line 25)" == " Vokatrix - woordjes leren en overhoren"* ]] || fail "row 25 is '$(pane_line 25)'"
pane_row_colours 25 | grep -q $'^\e\\[37m\e\\[100m Vokatrix' || fail "row 25 is not in the status colour"

# The clock ticks.
first=$(pane_line 1)
for i in $(seq 40); do
  [ "$(pane_line 1)" != "$first" ] && break
  sleep 0.05
done
[ "$(pane_line 1)" != "$first" ] || fail "the clock did not tick"

tt send-keys M-F4
wait_for '^rc=0$'
for i in $(seq 40); do [ -s "$TT_DIR/stty.after" ] && break; sleep 0.05; done
[ "$(pane_flag alternate_on)" = 0 ] || fail "still on the alternate screen"
[ "$(pane_flag mouse_any_flag)" = 0 ] || fail "mouse reporting left on"
[ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor was left hidden"
cmp -s "$TT_DIR/stty.before" "$TT_DIR/stty.after" || fail "terminal settings not restored"
lines=$(pane_text | sed '/^$/d')
[ "$lines" = $'vooraf\n*** Einde vokatrix ***\nrc=0' ] || fail "the normal screen shows: $lines"
echo "desktop shown and terminal restored"

# NO_COLOR makes it a monochrome screen: the menu bar in reverse video.
stop_server
start_pane 25 env NO_COLOR=1 "$vokatrix"
wait_for 'Vokatrix - woordjes leren'
pane_row_colours 1 | grep -q $'^\e\\[7m' || fail "monochrome menu bar is not in reverse video: $(pane_row_colours 1 | cat -v | cut -c1-40)"
tt send-keys M-F4
wait_dead
echo "monochrome without colours"
