#!/usr/bin/env bash
# Renders the help's pictures twice, side by side, each time into a fresh data
# folder that holds the built archives, and fails unless both runs wrote
# exactly the same pictures with exactly the same bytes.
set -euo pipefail
helpgen="$1"
data="$2"
first="$(mktemp -d)"
second="$(mktemp -d)"
trap 'rm -rf "$first" "$second"' EXIT
runs=()
for folder in "$first" "$second"; do
  ln -s "$data/disc" "$folder/disc"
  "$helpgen" --pictures "$folder" > /dev/null &
  runs+=($!)
done
status=0
for run in "${runs[@]}"; do wait "$run" || status=$?; done
[ "$status" -eq 0 ] || exit "$status"
if ! diff -r "$first/help" "$second/help" > /dev/null; then
  echo "helpgen: two runs drew different pictures"
  diff -rq "$first/help" "$second/help" || true
  exit 1
fi
echo "helpgen: two runs drew identical pictures ($(find "$first/help" -type f | wc -l) files)"
