#!/usr/bin/env bash
# Runs of the real game with the desktop backend under Xvfb:
#  1. it starts in the end room (the "Room" setting), which quits by itself:
#     exit code 0 and a screenshot that is not black;
#  2. it starts with the intro film: a picture of the screen taken while the
#     film plays shows it (not black in the middle of the window), the film
#     plays to its end (the stopped mode is traced) and the program goes on
#     to the lobby, where it is stopped as the desktop stops programs (exit
#     code 0);
#  3. it starts with the intro film again and a click on the film goes on
#     to the lobby at once: the film is closed then, so it never reaches
#     its end (no stopped mode is traced, long after the film's length).
set -euo pipefail
build="$1"
home="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
passed=0
failed=0
fail() {
  echo "smoke: $*"
  failed=$((failed + 1))
}

# A display of our own: a free number, so runs beside each other never share one.
for _ in $(seq 20); do
  number=$(((RANDOM % 400) + 100))
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
display=":$number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

# The game's environment on our display with the desktop backend; each run
# adds its own folder and variables.
game=(env DISPLAY="$display" VARDEK_DATA="$build/data" VARDEK_BACKEND=desktop
      ASAN_OPTIONS=detect_leaks=0)

# 1. The end room quits by itself after five seconds; the timeout only stops
# a run that hangs.
end_home="$home/end"
mkdir -p "$end_home"
printf '[Settings]\r\nRoom=9004\r\nMaximizeWindow=0\r\n' > "$end_home/VARDEK.INI"
shot="$home/smoke.png"
set +e
"${game[@]}" VARDEK_HOME="$end_home" VARDEK_SCREENSHOT="$shot" timeout -k 10 60 "$build/bin/vardek"
code=$?
set -e
if [ "$code" -ne 0 ]; then
  fail "the end room run ended with exit code $code"
elif ! "$build/bin/pngstat" "$shot"; then
  fail "the end room run left a black screenshot"
else
  passed=$((passed + 1))
fi

# 2. The intro film.
film_home="$home/film"
mkdir -p "$film_home"
printf '[Settings]\r\nRoom=9002\r\nMaximizeWindow=0\r\nDebugStringToFile=1\r\n' \
  > "$film_home/VARDEK.INI"
"${game[@]}" VARDEK_HOME="$film_home" timeout -k 10 90 "$build/bin/vardek" > "$home/film.log" 2>&1 &
game_pid=$!
# A few seconds into the film: the middle of the screen, where the window
# and its film are centred.
sleep 7
film_shot="$home/film.png"
DISPLAY="$display" gst-launch-1.0 -q ximagesrc num-buffers=1 ! videoconvert ! \
  videocrop left=352 right=352 top=264 bottom=264 ! pngenc ! filesink location="$film_shot" \
  > /dev/null 2>&1 || true
# The film lasts about 22 seconds; then the lobby.
for _ in $(seq 40); do
  grep -qx "525" "$film_home/DEBUGLOG.TXT" 2>/dev/null && break
  sleep 1
done
sleep 2
kill -TERM "$game_pid" 2>/dev/null || true
set +e
wait "$game_pid"
code=$?
set -e
game_pid=""
if [ ! -s "$film_shot" ] || ! "$build/bin/pngstat" "$film_shot"; then
  fail "no film was seen in the window"
elif ! grep -qx "525" "$film_home/DEBUGLOG.TXT" 2>/dev/null; then
  fail "the film did not play to its end"
elif [ "$code" -ne 0 ]; then
  fail "the film run ended with exit code $code"
  tail -5 "$home/film.log" || true
else
  passed=$((passed + 1))
fi

# 3. A click on the film skips it.
click_home="$home/click"
mkdir -p "$click_home"
printf '[Settings]\r\nRoom=9002\r\nMaximizeWindow=0\r\nDebugStringToFile=1\r\n' \
  > "$click_home/VARDEK.INI"
"${game[@]}" VARDEK_HOME="$click_home" timeout -k 10 90 "$build/bin/vardek" > "$home/click.log" 2>&1 &
game_pid=$!
sleep 7
window="$(DISPLAY="$display" xdotool search --onlyvisible --name Vardek | tail -1 || true)"
if [ -n "$window" ]; then
  eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$window")"
  # The middle of the game area (the window less its menu bar), on the film.
  DISPLAY="$display" xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 240)) click 1
fi
# Past the film's end: a film still playing would have stopped by now.
sleep 20
kill -TERM "$game_pid" 2>/dev/null || true
set +e
wait "$game_pid"
code=$?
set -e
game_pid=""
if [ -z "$window" ]; then
  fail "the film run showed no window"
elif grep -qx "525" "$click_home/DEBUGLOG.TXT" 2>/dev/null; then
  fail "the film played on after a click on it"
elif [ "$code" -ne 0 ]; then
  fail "the film click run ended with exit code $code"
  tail -5 "$home/click.log" || true
else
  passed=$((passed + 1))
fi

echo "smoke: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
