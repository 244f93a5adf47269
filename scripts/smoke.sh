#!/usr/bin/env bash
# One run of the real game with the desktop backend under Xvfb: it starts in
# the room named by the "Room" setting and must end with exit code 0, having
# written its screenshot.
set -euo pipefail
build="$1"
home="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
printf '[Settings]\r\nRoom=9004\r\nMaximizeWindow=0\r\n' > "$home/VARDEK.INI"
shot="$home/smoke.png"

display=":$(( (RANDOM % 400) + 100 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

# The end room quits by itself after five seconds; the timeout only stops
# a run that hangs.
set +e
DISPLAY="$display" VARDEK_HOME="$home" VARDEK_DATA="$build/data" VARDEK_BACKEND=desktop \
  VARDEK_SCREENSHOT="$shot" ASAN_OPTIONS=detect_leaks=0 \
  timeout -k 10 60 "$build/bin/vardek"
code=$?
set -e
if [ "$code" -ne 0 ]; then
  echo "smoke: the game ended with exit code $code"
  echo "smoke: 0 passed, 1 failed"
  exit 1
fi
if ! "$build/bin/pngstat" "$shot"; then
  echo "smoke: 0 passed, 1 failed"
  exit 1
fi
echo "smoke: 1 passed, 0 failed"
