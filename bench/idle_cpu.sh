#!/usr/bin/env bash
# Idle power of the real game, run by hand: the share of one processor and
# the wake-ups per second (voluntary context switches of all its threads,
# then of each thread that woke at all, by its name; preemptions by the
# scheduler are counted apart, as they are no wake-ups) over a window of time, with
# the desktop backend under Xvfb, in the states a new player meets first:
#   1. the sign-in dialog, its caret blinking;
#   2. the main lobby;
#   3. the cabin lobby (its season's scenery animates and its music plays);
#   4. the Getting Started dialog of the solitaire room (slideshow, blink);
#   5. Klondike with nothing moving;
# then, each from a start of the game in its room (the "Room" setting) with
# the same player signed in again, the states a player sits in long:
#   6. the Spades table waiting for the player's bid;
#   7. the Spades table waiting for the player's card;
#   8. the Davivud Aveze board;
#   9. the Gravity Tiles board;
#  10. the network waiting room, joining a host that does not answer;
#  11. the Hearts table waiting for the player's pass (after the deal's
#      sounds, so the sound device has had its quiet second);
#  12. the Euchre and 13. the Pinochle table, whose four computer players
#      (the person has no seat in a start from the room) play a hand and
#      wait at its standings;
#  14. the Bridge table waiting for the player's call;
#  15. the Poker table waiting for the player's ante;
#  16. the Gin table waiting for the player's Knock or Pass;
#  17. the Cribbage table waiting for the player's cards for the crib.
#
#   bench/idle_cpu.sh [build folder] [seconds per state]
#
# ONLY, a list of the states' short names (signin lobby cabin
# getting_started klondike spades_bid spades_card davivud gravity
# waiting_room hearts_pass euchre pinochle bridge poker gin cribbage),
# measures only those (the first five are still passed through).
#
# Defaults: build/release and 20 seconds. Needs Xvfb and xdotool. Without
# a sound server under Xvfb SDL opens no device; SDL_AUDIODRIVER=dummy gives
# it one whose thread wakes as a real device's does. Set
# SHOTS to a folder to keep a screenshot of each state (needs python3),
# PERF to a folder to record a call-graph profile of each state with perf
# (PERF_ARGS replaces its options, "-g -F 2000" by default; the figures
# then include perf's own cost).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
seconds="${2:-20}"
work="$(mktemp -d)"
display=":$(( (RANDOM % 400) + 500 ))"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/fb"
printf '[Settings]\r\nMaximizeWindow=0\r\n' > "$work/home/VARDEK.INI"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -fbdir "$work/fb" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY="$display"

start_game() {
  VARDEK_HOME="$work/home" VARDEK_DATA="$build/data" VARDEK_BACKEND=desktop \
    "$build/bin/vardek" "$@" >>"$work/game.log" 2>&1 &
  game_pid=$!
  sleep 6
  window="$(xdotool search --onlyvisible --name Vardek | tail -1)"
}
# Ends the game and starts it again in room $1 (further arguments go to
# the game), with the player of the first part signed in again.
restart_in() {
  local room=$1
  shift
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  printf '[Settings]\r\nMaximizeWindow=0\r\nRoom=%s\r\nLastLogin=Bench\r\n' "$room" \
    > "$work/home/VARDEK.INI"
  start_game "$@"
}
# The client area's top-left corner on the screen: the window less its
# menu bar (the window shows 640 x 480 plus the bar on this screen; the
# bar's height changes with the room, so it is looked up for every click).
locate() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  client_x=$X
  client_y=$((Y + HEIGHT - 480))
}
click() {
  locate
  xdotool mousemove $((client_x + $1)) $((client_y + $2)) click 1
}
start_game
locate

hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# One line per thread: its id, its name, its voluntary context switches
# so far (each one a wake-up: the thread slept and something woke it) and
# its preemptions (the scheduler gave its processor to another thread
# while it ran; more of them on a busy machine, none of them a wake-up).
thread_switches() {
  local t
  for t in /proc/"$game_pid"/task/*; do
    awk -v tid="${t##*/}" '/^Name:/ {name = $2} /^voluntary_ctxt_switches/ {n = $2}
      /^nonvoluntary_ctxt_switches/ {p = $2}
      END {print tid, name, n, p}' "$t/status" 2>/dev/null || true
  done
}
shot() {
  [ -n "${SHOTS:-}" ] || return 0
  locate
  mkdir -p "$SHOTS"
  python3 - "$work/fb/Xvfb_screen0" "$SHOTS/$1.png" "$client_x" "$client_y" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
header = struct.unpack('>25I', data[:100])
size, width, bpl, colours = header[0], header[4], header[12], header[19]
x0, y0 = int(sys.argv[3]), int(sys.argv[4])
rows = []
for y in range(y0, y0 + 480):
    at = size + colours * 12 + y * bpl + x0 * 4
    seg = data[at:at + 640 * 4]
    px = bytearray(640 * 3)
    px[0::3], px[1::3], px[2::3] = seg[2::4], seg[1::4], seg[0::4]
    rows.append(b'\0' + bytes(px))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 640, 480, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
PY
}
# Whether state $1 is measured (see ONLY).
want() { [ -z "${ONLY:-}" ] || [[ " $ONLY " == *" $1 "* ]]; }
measure() {
  want "$2" || return 0
  shot "$2"
  local c0 t0 c1 t1
  thread_switches > "$work/threads0"
  c0=$(cpu_ticks); t0=$(date +%s.%N)
  if [ -n "${PERF:-}" ]; then
    mkdir -p "$PERF"
    perf record -q ${PERF_ARGS:--g -F 2000} -p "$game_pid" -o "$PERF/$2.data" -- sleep "$seconds" >/dev/null 2>&1
  else
    sleep "$seconds"
  fi
  c1=$(cpu_ticks); t1=$(date +%s.%N)
  thread_switches > "$work/threads1"
  # All threads together, then each thread that woke in the window (one
  # that began in it counts all its switches; one that ended in it, such as
  # the sound device's, counts none).
  awk -v c="$((c1 - c0))" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v name="$1" \
    'NR == FNR {before[$1] = $3; preempted[$1] = $4; next}
    {n = $3 - ($1 in before ? before[$1] : 0); total += n
     preemptions += $4 - ($1 in preempted ? preempted[$1] : 0)
     if (n > 0) lines = lines sprintf("    %-16s %7.1f wake-ups/s\n", $2, n / (t1 - t0))}
    END {s = t1 - t0
         printf "%-34s %6.2f%% of a processor  %7.1f wake-ups/s  (%.1f preemptions/s)\n%s",
           name, 100 * c / hz / s, total / s, preemptions / s, lines}' \
    "$work/threads0" "$work/threads1"
}

measure "sign-in dialog (caret blinking)" signin
xdotool type --delay 80 "Bench"
sleep 0.3
xdotool key Return   # New: create this player?
sleep 1.5
xdotool key Return   # Yes
sleep 4
measure "main lobby" lobby
xdotool key alt+g
sleep 0.5
xdotool key n        # Go To > Cabin
sleep 5
measure "cabin lobby" cabin
click 390 386        # the card table
sleep 6
measure "Getting Started dialog" getting_started
click 565 409        # Play!
sleep 4
measure "Klondike, nothing moving" klondike

if want spades_bid || want spades_card; then
restart_in 3         # Spades
click 565 409        # Play! on its Getting Started dialog
sleep 12             # the deal, and the computer players' bids
measure "Spades, the player's bid" spades_bid
click 262 260        # Show Hand
sleep 3
click 249 220        # bid 3
sleep 12             # the tricks up to the player's first card
measure "Spades, the player's card" spades_card
fi
if want davivud; then
restart_in 15        # Davivud Aveze
click 565 409        # Play!
sleep 3
click 432 369        # OK on the layout choice
sleep 5
measure "Davivud Aveze board" davivud
fi
if want gravity; then
restart_in 17        # Gravity Tiles
click 565 409        # Play!
sleep 5
measure "Gravity Tiles board" gravity
fi
if want waiting_room; then
restart_in 9000 -netJoin 127.0.0.1:$((40000 + RANDOM % 20000))
sleep 3
measure "network waiting room (joining)" waiting_room
fi
if want hearts_pass; then
restart_in 2         # Hearts
click 565 409        # Play!
sleep 14             # the deal and its sounds, then the pass tray waits
measure "Hearts, the player's pass" hearts_pass
fi
# A table reached from its room's Getting Started dialog: room $1, state
# name $2, its text $3, then the seconds its computer players take to reach
# the person ($4; a whole hand in Euchre and Pinochle).
table() {
  want "$2" || return 0
  restart_in "$1"
  click 565 409      # Play!
  sleep "$4"
  measure "$3" "$2"
}
table 6 euchre "Euchre, a hand's standings" 80
table 11 pinochle "Pinochle, a hand's standings" 240
table 10 bridge "Bridge, the player's call" 12
table 9 poker "Poker, the player's ante" 12
table 5 gin "Gin, the player's Knock or Pass" 12
table 1 cribbage "Cribbage, the player's crib cards" 12
