#!/usr/bin/env bash
# The editor and the menus in a real terminal: typing a small list, moving with
# the arrows, PgDn and the mouse, the menus by Alt+letter, F10 and a click, their
# status texts, and leaving through the "Gewijzigd" question.
# Usage: test_editor.sh VOKATRIX KEYSHOW
set -euo pipefail
source "$(dirname "$0")/lib.sh"
vokatrix=$1

cursor() { tt display -p '#{cursor_y} #{cursor_x}'; }
expect_colour() {
  local got
  got=$(cell_colour "$1" "$2")
  [ "$got" = "$3" ] || fail "cell $1,$2 has colour $got, expected $3 ($4)"
}

for rows in 25 50; do
  start_pane "$rows" "$vokatrix"
  wait_for 'Vokatrix - woordjes leren'

  # Typing a list with Tab and Enter.
  tt send-keys huis Tab house Enter kat Tab cat Enter muis Tab mouse Enter
  wait_for 'Lengte: 3 regel'
  pane_line 5 | grep -q '^.│huis *│house *│' || fail "row 5 is '$(pane_line 5)'"
  pane_line 7 | grep -q '^.│muis *│mouse *│' || fail "row 7 is '$(pane_line 7)'"
  pane_line 25 | grep -q 'Naamloos (gewijzigd) │ Lengte: 3 regel(s) .*Regel: EOF$' || fail "status: $(pane_line 25)"
  expect_colour 5 10 "97;104" "a list row in the primary window colour"
  expect_colour 8 3 "30;107" "the cell being edited"
  expect_colour 1 10 "30;107" "the menu bar"
  [ "$(cursor)" = "7 2" ] || fail "cursor at $(cursor), expected on row 8, column 3"

  # Arrows, PgDn and PgUp over a list longer than the window, and a mouse click.
  for i in $(seq 4 20); do tt send-keys "w$i" Tab "t$i" Enter; done
  wait_for 'Lengte: 20 regel'
  for i in $(seq 20); do tt send-keys Up; done
  wait_for 'Regel: 1$'
  tt send-keys NPage
  wait_for 'Regel: 18$'
  pane_line 5 | grep -q '^.│w18 ' || fail "PgDn did not show line 18 on top: $(pane_line 5)"
  tt send-keys PPage
  wait_for 'Regel: 1$'
  click 6 50
  wait_for 'Regel: 2$'
  [ "$(tt display -p '#{cursor_y}')" = 5 ] || fail "the click did not move to row 6"
  (( $(tt display -p '#{cursor_x}') >= 40 )) || fail "the click did not choose the second column"

  # The menus: Alt+B opens "Bestand"; Down shows the item's status text.
  tt send-keys M-b
  wait_for '│ Nieuw'
  tt send-keys Down
  wait_for '^ F1=Help │ Een bestand openen'
  expect_colour 4 5 "97;40" "the highlighted item"
  tt send-keys Right
  wait_for 'Regel verwijderen'
  tt send-keys Escape Escape
  wait_for 'Regel: 2$'
  # F10 activates the bar; Enter opens the list of the first title.
  tt send-keys F10
  wait_for '^ F1=Help  Enter=Menu openen  Esc=Annuleren'
  tt send-keys Enter
  wait_for '│ Nieuw'
  tt send-keys Escape Escape
  wait_for 'Regel: 2$'
  # A click on a title opens its list; a click elsewhere closes it again.
  click 1 5
  wait_for '│ Nieuw'
  click 20 40
  wait_for 'Regel: 2$'
  pane_text | grep -q 'Nieuw' && fail "the list stayed open"

  if [ "$rows" = 50 ]; then
    for r in 26 40 50; do [ -z "$(pane_line "$r")" ] || fail "row $r of the terminal is not blank"; done
  fi

  # Leaving a changed list asks; "Nee" leaves without saving.
  tt send-keys M-F4
  wait_for 'Het huidige bestand is gewijzigd\.'
  tt send-keys Tab Enter
  wait_dead
  pane_text | grep -q '^\*\*\* Einde vokatrix \*\*\*$' || fail "no closing line"
  stop_server
done
echo "editor and menus work in the terminal"
