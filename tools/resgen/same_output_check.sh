#!/usr/bin/env bash
# Runs the resource builder twice into fresh folders and fails unless both
# runs wrote exactly the same files with exactly the same bytes.
set -euo pipefail
resgen="$1"
first="$(mktemp -d)"
second="$(mktemp -d)"
trap 'rm -rf "$first" "$second"' EXIT
"$resgen" --out "$first" > /dev/null
"$resgen" --out "$second" > /dev/null
if ! diff -r "$first" "$second" > /dev/null; then
  echo "resgen: two runs wrote different output"
  diff -rq "$first" "$second" || true
  exit 1
fi
echo "resgen: two runs wrote identical output ($(find "$first" -type f | wc -l) files)"
