#!/usr/bin/env bash
# bench/run.sh BUILD_DIR [RUNS]: how long Ostrel takes to put its main menu on the screen,
# and how much memory it holds by then, next to a bare Qt window.
#
# Each run launches the program, polls every few milliseconds until its window is visible
# ("Form1" for Ostrel, with a full working folder; "Bare" for bare-window), reads the peak
# resident memory (VmHWM) from /proc at that moment and stops it. Prints the medians of
# RUNS runs (default 5) and the ratios Ostrel / bare window.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: bench/run.sh BUILD_DIR [RUNS]" >&2; exit 2; }
build=$(realpath "$1")
runs=${2:-5}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e/xsession.sh
. "$here/../e2e/xsession.sh"

for binary in ostrel ostrel-assets bare-window; do
  [ -x "$build/$binary" ] || { echo "no $build/$binary: build first" >&2; exit 1; }
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-bench.XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  xs_stop
  rm -rf "$folder"
}
trap cleanup EXIT

"$build/ostrel-assets" "$folder/work" 2>/dev/null
xs_start

# One launch: prints "MILLISECONDS KILOBYTES".
measure() {
  local program=$1 title=$2 start now hwm
  start=$(date +%s%N)
  (cd "$folder/work" && exec env -u QT_QPA_PLATFORM "$program") >/dev/null 2>&1 &
  pid=$!
  while [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before showing \"$title\"" >&2; exit 1; }
    [ $(( $(date +%s%N) - start )) -lt 60000000000 ] || { echo "$program showed no \"$title\"" >&2; exit 1; }
    sleep 0.005
  done
  now=$(date +%s%N)
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  # The next launch must not find this window.
  xs_until 10 '[ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ]'
  echo "$(( (now - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$folder/ostrel" >"$folder/bare"
for i in $(seq "$runs"); do
  measure "$build/ostrel" Form1 >>"$folder/ostrel"
  measure "$build/bare-window" Bare >>"$folder/bare"
done

ostrel_ms=$(cut -d' ' -f1 "$folder/ostrel" | median)
ostrel_kb=$(cut -d' ' -f2 "$folder/ostrel" | median)
bare_ms=$(cut -d' ' -f1 "$folder/bare" | median)
bare_kb=$(cut -d' ' -f2 "$folder/bare" | median)

echo "start-up to a visible window, median of $runs runs (Xvfb 1280x1024, openbox):"
printf '  %-12s %8s ms %10s KiB peak\n' "Ostrel" "$ostrel_ms" "$ostrel_kb" "bare-window" "$bare_ms" "$bare_kb"
awk -v a="$ostrel_ms" -v b="$bare_ms" -v c="$ostrel_kb" -v d="$bare_kb" \
  'BEGIN {printf "  ratio Ostrel / bare: time %.2f, peak memory %.2f\n", a / b, c / d}'
echo "  runs (ms KiB): Ostrel $(paste -sd, "$folder/ostrel"); bare $(paste -sd, "$folder/bare")"
