#!/usr/bin/env bash
# Real keys sent through tmux reach the program as the right event codes with the
# right modifier states. Usage: test_keys.sh VOKATRIX KEYSHOW
set -euo pipefail
source "$(dirname "$0")/lib.sh"
keyshow=$2

start_pane 25 "$keyshow"
wait_for 'keyshow: Ctrl\+Q ends'

# expect_tail LINE... : the last lines of the log read exactly LINE...
expect_tail() {
  local want got i
  want=$(printf '%s\n' "$@")
  for ((i = 0; i < 100; i++)); do
    got=$(pane_text | sed 's/ *$//' | grep '^event' | tail -n $#)
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "after the key, expected:
$want
got:
$got"
}

ev() { echo "event $1 code=$2 shift=$3 ctrl=$4 alt=$5${6:+ at=$6}"; }
down() { ev ModifierDown 259 "$@"; }
up() { ev ModifierUp 261 0 0 0; }

# key NAME CODE MODIFIER: a tmux key and the code it must give, with the modifier
# that must be reported down around it (none, shift, ctrl or alt).
key() {
  local name=$1 code=$2 mod=$3 label=$4
  case $mod in
    none) tt send-keys "$name"; expect_tail "$(ev "$label" "$code" 0 0 0)" ;;
    shift) tt send-keys "$name"; expect_tail "$(down -1 0 0)" "$(ev "$label" "$code" -1 0 0)" "$(up)" ;;
    ctrl) tt send-keys "$name"; expect_tail "$(down 0 -1 0)" "$(ev "$label" "$code" 0 -1 0)" "$(up)" ;;
    alt) tt send-keys "$name"; expect_tail "$(down 0 0 -1)" "$(ev "$label" "$code" 0 0 -1)" "$(up)" ;;
  esac
}

key F1 -59 none F1
key S-F5 -88 shift Shift+F5
key C-F5 -98 ctrl Ctrl+F5
key M-F4 -107 alt Alt+F4
key S-F1 -84 shift Shift+F1
key S-F10 -93 shift Shift+F10
key C-F1 -94 ctrl Ctrl+F1
key M-F10 -113 alt Alt+F10
key F9 -67 none F9
key BTab -15 shift Shift+Tab
key C-Left -115 ctrl Ctrl+Left
key C-Right -116 ctrl Ctrl+Right
key S-End -79 shift End
key S-Left -75 shift Left
key Home -71 none Home
key End -79 none End
key Up -72 none Up
key Down -80 none Down
key Left -75 none Left
key Right -77 none Right
key PPage -73 none PgUp
key NPage -81 none PgDn
key IC -82 none Ins
key DC -83 none Del
key BSpace 8 none Backspace
key Enter 13 none Enter
key Tab 9 none Tab
key Escape 27 none Esc
key Space 32 none Space
key a 97 none "'a'"
key C-c 3 ctrl Ctrl+C
key C-v 22 ctrl Ctrl+V
key M-b -48 alt Alt+B
key M-x -45 alt Alt+X

# Typed characters beyond ASCII arrive as their CP437 codes.
tt send-keys -l 'é'; expect_tail "$(ev "'é'" 130 0 0 0)"
tt send-keys -l 'ö'; expect_tail "$(ev "'ö'" 148 0 0 0)"
tt send-keys -l 'ñ'; expect_tail "$(ev "'ñ'" 164 0 0 0)"

# F10 stands for a bare Alt press and release.
tt send-keys F10; expect_tail "$(ev "'ñ'" 164 0 0 0)" "$(down 0 0 -1)" "$(up)"

# The mouse: press, drag with the button held, release (SGR reports).
tt send-keys -H $(sgr $'\e[<0;10;5M')
expect_tail "$(ev MousePressed 256 0 0 0 5,10)" "$(ev MouseHeld 257 0 0 0 5,10)"
tt send-keys -H $(sgr $'\e[<32;12;6M')
expect_tail "$(ev MouseHeld 257 0 0 0 5,10)" "$(ev MouseHeld 257 0 0 0 6,12)"
tt send-keys -H $(sgr $'\e[<0;12;6m')
expect_tail "$(ev MouseHeld 257 0 0 0 6,12)" "$(ev MouseReleased 258 0 0 0 6,12)"

tt send-keys C-q
wait_dead
echo "all keys decoded"
