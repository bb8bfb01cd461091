# Helpers for tests that run a program in a private tmux server and read its pane.
# Usage: source this file; call start_pane ROWS COMMAND...; then send/expect.
set -euo pipefail

TT_DIR=$(mktemp -d)
TT_SOCK="$TT_DIR/tmux.sock"
cat > "$TT_DIR/tmux.conf" <<'CONF'
set -g remain-on-exit on
set -g remain-on-exit-format ""
set -g status off
set -sg escape-time 10
CONF

tt() { tmux -S "$TT_SOCK" "$@"; }
# stop_server: ends the session so that start_pane can begin a fresh one.
stop_server() {
  tt kill-server >/dev/null 2>&1 || true
  local i
  for ((i = 0; i < 40; i++)); do
    tt has-session >/dev/null 2>&1 || break
    sleep 0.05
  done
  rm -f "$TT_SOCK"
}
tt_cleanup() { tt kill-server >/dev/null 2>&1 || true; rm -rf "$TT_DIR"; }
trap tt_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- pane ---" >&2
  tt capture-pane -p >&2 2>/dev/null || true
  exit 1
}

# start_pane ROWS COMMAND... : a fresh 80-column session running COMMAND.
start_pane() {
  local rows=$1
  shift
  tt -f "$TT_DIR/tmux.conf" new-session -d -x 80 -y "$rows" \
    -e TERM=tmux-256color -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "$@"
}

pane_text() { tt capture-pane -p; }
pane_line() { pane_text | sed -n "${1}p"; }
# pane_row_colours ROW: one row with the SGR colours in effect from its start.
pane_row_colours() { tt capture-pane -p -e -S $(($1 - 1)) -E $(($1 - 1)); }
# sgr BYTES: the bytes as hex for `send-keys -H`; tmux has no command for a mouse event.
sgr() { printf '%s' "$1" | od -An -tx1 | tr -s ' \n' '  '; }
# click ROW COL: an SGR press and release of the left button.
click() { tt send-keys -H $(sgr $'\e[<0;'"$2;$1M") $(sgr $'\e[<0;'"$2;$1m"); }

# cell_colour ROW COL: the SGR colour parameters in effect at that cell.
cell_colour() {
  pane_row_colours "$1" | python3 -c '
import re, sys
line, col, fg, bg = sys.stdin.read(), int(sys.argv[1]), None, None
pos = 0
for token in re.findall(r"\x1b\[[0-9;]*m|[^\x1b]", line):
    if token.startswith("\x1b"):
        for p in (token[2:-1] or "0").split(";"):
            n = int(p or 0)
            if n == 0: fg = bg = None
            elif 30 <= n <= 37 or 90 <= n <= 97: fg = n
            elif 40 <= n <= 47 or 100 <= n <= 107: bg = n
        continue
    pos += 1
    if pos == col:
        print(f"{fg};{bg}"); break
' "$2"
}
pane_pid() { tt display -p '#{pane_pid}'; }
pane_flag() { tt display -p "#{$1}"; }

# wait_for PATTERN [SECONDS]: until the pane text matches the extended regex.
wait_for() {
  local pattern=$1 seconds=${2:-5} i
  for ((i = 0; i < seconds * 20; i++)); do
    if pane_text | grep -Eq -- "$pattern"; then return 0; fi
    sleep 0.05
  done
  fail "pane never showed /$pattern/"
}

# wait_dead [SECONDS]: until the pane's program has ended. Debian's tmux can miss
# the child's exit signal, so nudge the server while waiting.
wait_dead() {
  local seconds=${1:-5} i
  for ((i = 0; i < seconds * 20; i++)); do
    [ "$(pane_flag pane_dead)" = 1 ] && return 0
    kill -CHLD "$(tt display -p '#{pid}')" 2>/dev/null || true
    sleep 0.05
  done
  fail "the program did not end"
}
