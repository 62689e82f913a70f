#!/usr/bin/env bash
# bench/run.sh BUILD_DIR [RUNS]: what Ostrel costs next to a bare Qt window showing a line of
# text in the program's type (bench/bare_window.cpp), run for run.
#
# Each run lays a working folder out with ostrel-assets (its time and its size, `du`), then:
#   Ostrel: launched in it, timed until its main menu is visible, with the peak resident
#     memory (VmHWM) at that moment; left alone at the main menu for a few seconds, counting
#     the voluntary and involuntary context switches of all its threads (its wake-ups);
#     then a tour of every window, each of the 35 opened from its menu as a pupil would
#     and closed with its return button, after which its resident memory (VmRSS) is read.
#   bare-window: launched, timed until visible with its peak, and left alone as long.
# Prints the medians of RUNS runs (default 5), one line a figure, and the ratios Ostrel /
# bare window; memory after the tour is set against the bare window's peak.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: bench/run.sh BUILD_DIR [RUNS]" >&2; exit 2; }
build=$(realpath "$1")
runs=${2:-5}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
CONTROL_TABLE=$build/e2e/controls.txt
# shellcheck source=e2e/xsession.sh
. "$here/../e2e/xsession.sh"
# shellcheck source=e2e/controls.sh
. "$here/../e2e/controls.sh"

for file in ostrel ostrel-assets bare-window e2e/controls.txt; do
  [ -e "$build/$file" ] || { echo "no $build/$file: build with the tests first" >&2; exit 1; }
done
controls_load

IDLE=3  # seconds left alone at the main menu, counting wake-ups

folder=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-bench.XXXXXX")
app_pid=""
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; fi
  xs_stop
  rm -rf "$folder"
}
trap cleanup EXIT

# shellcheck source=scripts/fail.sh
. "$here/../scripts/fail.sh"

xs_start

# Context switches of every thread of process PID so far.
switches() {
  local total=0 status key value
  for status in /proc/"$1"/task/*/status; do
    while read -r key value; do
      case $key in
        voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) total=$((total + value)) ;;
      esac
    done <"$status" 2>/dev/null || true
  done
  echo "$total"
}

# KIND (VmHWM, VmRSS) of process PID in KiB.
memory() { awk -v kind="$2:" '$1 == kind {print $2}' "/proc/$1/status"; }

# Starts PROGRAM in the run's working folder and waits until window TITLE is visible; sets
# app_pid, and launched_ms to the milliseconds it took.
launch_until_visible() {
  local program=$1 title=$2 start
  start=${EPOCHREALTIME/./}
  (cd "$folder/work" && exec env -u QT_QPA_PLATFORM "$program") >/dev/null 2>&1 &
  app_pid=$!
  while [ -z "$(xs_visible "$title")" ]; do
    alive || fail "$program ended before showing \"$title\""
    [ $((${EPOCHREALTIME/./} - start)) -lt 60000000 ] || fail "$program showed no \"$title\""
    xs_nap 0.005
  done
  launched_ms=$(((${EPOCHREALTIME/./} - start) / 1000))
}

# Wake-ups a second of the program left alone for IDLE seconds, after a second to settle.
idle_wakeups() {
  local before after start
  xs_nap 1
  start=${EPOCHREALTIME/./}
  before=$(switches "$app_pid")
  xs_nap "$IDLE"
  after=$(switches "$app_pid")
  awk -v n=$((after - before)) -v us=$((${EPOCHREALTIME/./} - start)) 'BEGIN {printf "%.1f", n * 1e6 / us}'
}

stop_program() {
  local title=$1
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  # The next launch must not find this window.
  xs_until 10 '[ -z "$(xs_visible "$title")" ]'
}

# Opens WINDOW with BUTTON of MENU, closes it with its RETURN button, back on MENU.
visit() {
  local menu=$1 button=$2 window=$3 return=${4:-}
  press "$menu" "$button"
  await_window "$window" >/dev/null
  if [ -n "$return" ]; then
    press "$window" "$return"
    await_gone "$window"
    await_window "$menu" >/dev/null
  fi
}

# Every window but the main menu, each opened from its menu and closed again.
tour() {
  local n
  visit Form1 Button2 Form2 # the tests menu
  for n in $(seq 2 12); do visit Form2 "Button$n" "Form$((n + 1))" Button1; done
  visit Form2 Button1 Form1
  visit Form1 Button3 Form14 # the independent-works menu
  visit Form14 Button2 Form15 Button8
  visit Form14 Button3 Form16 Button5
  visit Form14 Button4 Form17 Button4
  visit Form14 Button1 Form1
  visit Form1 Button4 Form18 # the programs menu
  for n in $(seq 2 15); do visit Form18 "Button$n" "Form$((n + 17))" Button1; done
  visit Form18 Button16 Form33 # the rational-numbers menu
  for n in $(seq 2 4); do visit Form33 "Button$n" "Form$((n + 32))" Button1; done
  visit Form33 Button1 Form18
  visit Form18 Button1 Form1
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One line a run: "LAYOUT_MS TREE_KB OSTREL_MS OSTREL_HWM OSTREL_WAKEUPS TOUR_RSS BARE_MS BARE_HWM BARE_WAKEUPS"
: >"$folder/runs"
for _ in $(seq "$runs"); do
  rm -rf "$folder/work"
  start=${EPOCHREALTIME/./}
  "$build/ostrel-assets" "$folder/work" 2>/dev/null
  layout_ms=$(((${EPOCHREALTIME/./} - start) / 1000))
  tree_kb=$(du -sk "$folder/work" | cut -f1)

  launch_until_visible "$build/ostrel" Form1
  ostrel_ms=$launched_ms
  ostrel_hwm=$(memory "$app_pid" VmHWM)
  await_window Form1 >/dev/null
  ostrel_wakeups=$(idle_wakeups)
  tour
  xs_nap 1 # a window closed last gives its buffers back once the loop is idle
  tour_rss=$(memory "$app_pid" VmRSS)
  stop_program Form1

  launch_until_visible "$build/bare-window" Bare
  bare_ms=$launched_ms
  bare_hwm=$(memory "$app_pid" VmHWM)
  bare_wakeups=$(idle_wakeups)
  stop_program Bare

  echo "$layout_ms $tree_kb $ostrel_ms $ostrel_hwm $ostrel_wakeups $tour_rss $bare_ms $bare_hwm $bare_wakeups" >>"$folder/runs"
done

field() { cut -d' ' -f"$1" "$folder/runs" | median; }
layout_ms=$(field 1) tree_kb=$(field 2)
ostrel_ms=$(field 3) ostrel_hwm=$(field 4) ostrel_wakeups=$(field 5) tour_rss=$(field 6)
bare_ms=$(field 7) bare_hwm=$(field 8) bare_wakeups=$(field 9)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

echo "Ostrel next to a bare Qt window, median of $runs runs (Xvfb 1280x1024, openbox):"
printf '  %-41s %11s %11s %8s\n' "" "Ostrel" "bare" "ratio"
printf '  %-41s %8s ms %8s ms %8s\n' "start-up to a visible window" "$ostrel_ms" "$bare_ms" "$(ratio "$ostrel_ms" "$bare_ms")"
printf '  %-41s %7s MiB %7s MiB %8s\n' "peak memory at start-up (VmHWM)" "$(mb "$ostrel_hwm")" "$(mb "$bare_hwm")" "$(ratio "$ostrel_hwm" "$bare_hwm")"
printf '  %-41s %7s MiB %7s MiB %8s\n' "memory after a tour of 35 windows (VmRSS)" "$(mb "$tour_rss")" "$(mb "$bare_hwm")" "$(ratio "$tour_rss" "$bare_hwm")"
printf '  %-41s %11s %11s %8s\n' "wake-ups a second at the main menu" "$ostrel_wakeups" "$bare_wakeups" "$(ratio "$ostrel_wakeups" "$bare_wakeups")"
printf '  %-41s %7s MiB\n' "laid-out working folder (du)" "$(mb "$tree_kb")"
printf '  %-41s %8s ms\n' "lay-out time of ostrel-assets" "$layout_ms"
echo "  runs (layout-ms tree-KiB | Ostrel ms HWM-KiB wake-ups/s tour-RSS-KiB | bare ms HWM-KiB wake-ups/s):"
awk '{printf "    %s %s | %s %s %s %s | %s %s %s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9}' "$folder/runs"
