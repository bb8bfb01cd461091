#!/usr/bin/env bash
# A quiz in a real terminal: a list of four pairs, Shift+F5, the lines and the
# order accepted, one word answered wrongly, the summary, the error quiz declined.
# Usage: test_quiz.sh VOKATRIX KEYSHOW
set -euo pipefail
source "$(dirname "$0")/lib.sh"
vokatrix=$1

start_pane 25 "$vokatrix"
wait_for 'Vokatrix - woordjes leren'
tt send-keys huis Tab house Enter kat Tab cat Enter boom Tab tree Enter fiets Tab bike Enter
wait_for 'Lengte: 4 regel'

tt send-keys S-F5
wait_for 'Voer in welke regels overhoord'
pane_text | grep -q '\[1, 4\]' || fail "the line prompt does not offer [1, 4]"
tt send-keys Enter
wait_for 'Volgorde bestand'
pane_text | grep -q '(■) Volgorde bestand' || fail "file order is not the first choice"
tt send-keys Tab Enter   # to the buttons, OK
wait_for 'Aantal goed:'
wait_for 'Voer de vertaling van het afgebeelde woord in'
pane_line 15 | grep -q '║huis' || fail "the first question is not shown: $(pane_line 15)"

tt send-keys house Enter
wait_for '║kat '
tt send-keys cot Enter    # wrong: 'cot' for 'cat'
wait_for 'Jammer, maar dit woord is niet goed'
pane_line 16 | grep -q '║cat ' || fail "the expected word is not on row 16: $(pane_line 16)"
pane_line 15 | grep -q '║cot ' || fail "the typed word is not on row 15: $(pane_line 15)"
# Only the o matches neither at the start nor at the end.
[ "$(cell_colour 15 6) $(cell_colour 15 7) $(cell_colour 15 8)" = "97;104 30;107 97;104" ] || fail "the highlight of the wrong answer is not on the o alone"
tt send-keys Space
wait_for 'Procent fout: +25,00%'
tt send-keys cat Enter tree Enter bike Enter
wait_for 'Aantal woorden overhoord: +4'
pane_text | grep -q 'Aantal fouten: *1' || fail "the summary does not count one error"
pane_text | grep -q 'Procent fout: *25,00%' || fail "the summary does not show 25,00%"
tt send-keys Enter
wait_for 'Wil je de fouten overhoren\?'
tt send-keys Tab Enter   # "Nee"
wait_for 'Lengte: 4 regel'
pane_line 5 | grep -q '│huis' || fail "the editor is not back"
echo "a quiz runs in the terminal"
