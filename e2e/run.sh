#!/usr/bin/env bash
# e2e/run.sh PROGRAM ASSETS: the real Ostrel in a real X window.
#
# Run 1, a full working folder laid out by ASSETS: the program starts without an error
# box, a pupil takes every path of e2e/paths/ in turn (each opens one window from its
# menu, does its main job once and returns), and ends the program with "Завершення".
# Run 2, an empty working folder: start-up reports the fifteen missing pictures one box
# after another, in creation order, then shows the main menu, which still ends the program.
#
# On failure it says which step failed, what windows were on the screen and what the
# program wrote, and leaves a screenshot beside PROGRAM (the build folder).
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: e2e/run.sh PROGRAM ASSETS" >&2; exit 2; }
program=$(realpath "$1")
assets=$(realpath "$2")
shots=$(dirname "$program")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e/xsession.sh
. "$here/xsession.sh"

WAIT=30  # seconds any one step may take at most
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-e2e.XXXXXX")
app_pid=""
run_name=""

cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  xs_stop
  rm -rf "$run_dir"
}
trap cleanup EXIT

fail() {
  echo "FAIL [$run_name]: $*" >&2
  echo "visible windows:" >&2
  xs_titles >&2
  if [ -s "$run_dir/$run_name.err" ]; then
    echo "program's standard error:" >&2
    sed 's/^/  /' "$run_dir/$run_name.err" >&2
  fi
  local shot="$shots/e2e-failure-$run_name.png"
  import -window root "$shot" 2>/dev/null && echo "screenshot: $shot" >&2
  exit 1
}

# Starts PROGRAM with FOLDER as its current folder, standard error kept for the checks.
launch() {
  local folder=$1
  shift
  # Under AddressSanitizer the X libraries keep a few buffers to the end of the process
  # with no stack to tell them apart; the unit tests check our own code for leaks.
  (cd "$folder" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" "$@") \
    >"$run_dir/$run_name.out" 2>"$run_dir/$run_name.err" &
  app_pid=$!
}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# Types TEXT (UTF-8) into the control under the pointer's last click, as keystrokes.
type_text() {
  xdotool type --delay 5 --clearmodifiers -- "$1"
}

# Clicks into the edit at LEFT,TOP (WIDTH x HEIGHT) of window TITLE and types TEXT.
type_into() {
  local title=$1 left=$2 top=$3 width=$4 height=$5 text=$6
  press "$title" "$left" "$top" "$width" "$height"
  type_text "$text"
}

# Presses a key (xdotool's name: Return, Tab, ...) in the focused window.
key() { xdotool key --clearmodifiers "$1"; }

# Prints what a path did, after checking that no error box was reported on the way.
passed() {
  grep -q '^Ostrel: ' "$run_dir/$run_name.err" && fail "an error was reported: $1"
  echo "ok: $1"
}

# Waits until the file (relative to the working folder) has N lines, for a result line.
await_lines() {
  local file=$1 count=$2
  xs_until "$WAIT" '[ -f "$run_dir/$run_name/$file" ] && [ "$(grep -c "" "$run_dir/$run_name/$file")" -ge "$count" ]' ||
    fail "\"$file\" has fewer than $count lines"
}

# Waits for a visible window titled TITLE and prints its id; fails early when the program
# ends or, with a second argument, when a window titled that appears instead.
await_window() {
  local title=$1 unwanted=${2:-} id=""
  local deadline=$(( $(date +%s%N) + WAIT * 1000000000 ))
  while :; do
    id=$(xs_visible "$title")
    [ -n "$id" ] && break
    alive || fail "the program ended while waiting for \"$title\""
    if [ -n "$unwanted" ] && [ -n "$(xs_visible "$unwanted")" ]; then
      fail "a window \"$unwanted\" appeared while waiting for \"$title\""
    fi
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "no visible window \"$title\" after ${WAIT}s"
    sleep 0.02
  done
  xs_settled "$id" 5 >/dev/null || fail "window \"$title\" did not settle"
  echo "$id"
}

await_gone() {
  local title=$1
  xs_until "$WAIT" '[ -z "$(xs_visible "$title")" ]' || fail "window \"$title\" is still visible"
}

# Clicks the centre of a control at LEFT,TOP of size WIDTH x HEIGHT on the page of the
# visible window TITLE; the page sits at the top left of the client area.
press() {
  local title=$1 left=$2 top=$3 width=$4 height=$5 id
  id=$(xs_visible "$title")
  [ -n "$id" ] || fail "no visible window \"$title\" to click in"
  xs_click "$id" $((left + width / 2)) $((top + height / 2))
}

# Waits for the program to end and checks that it ended by itself with status 0.
await_exit() {
  xs_until "$WAIT" '! alive' || fail "the program did not end after \"Завершення\""
  wait "$app_pid"
  local status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

xs_start || { echo "FAIL: no X screen" >&2; exit 1; }

# ---- Run 1: a full working folder ------------------------------------------------------
run_name=full
mkdir -p "$run_dir/full"
"$assets" "$run_dir/full" 2>"$run_dir/assets.err" || { cat "$run_dir/assets.err" >&2; fail "ostrel-assets failed"; }
# Options the toolkit would take from a command line change nothing: the window still comes
# up on this X screen, unmirrored.
launch "$run_dir/full" -platform offscreen -reverse
await_window Form1 Ostrel >/dev/null
[ -z "$(xs_visible Ostrel)" ] || fail "an error box is showing with a full working folder"
grep -q '^Ostrel: ' "$run_dir/full.err" && fail "start-up reported an error with a full working folder"

# Each file in paths/ is one pupil's path through one window: it starts and ends on the
# main menu, and names what it did on its last line with `passed`.
for path in "$here"/paths/*.sh; do
  # shellcheck source=/dev/null
  . "$path"
  [ -z "$(xs_visible Ostrel)" ] || fail "an error box is showing after $(basename "$path")"
  await_window Form1 >/dev/null
done
press Form1 40 656 209 41               # "Завершення"
await_exit
grep -q '^Ostrel: ' "$run_dir/full.err" && fail "an error was reported during the run"
echo "ok: full working folder: every path taken, ended with status 0"

# ---- Run 2: an empty working folder ----------------------------------------------------
# What each start-up box names, in creation order: main menu, tests menu, tests No. 2 to
# 10 and 12, independent-works menu, programs menu, the game.
run_name=empty
expected=(
  '/sova4\.bmp' '/sova4\.bmp' '/kr/chdr2\.bmp' '/kr/chdr4\.bmp' '/kr/chdr4\.bmp'
  '/kr/chdr\.bmp' '/kr/chdr2\.bmp' '/kr/t([1-9]|10)\.bmp' '/kr/chdr4\.bmp' '/kr/umn\.bmp'
  '/kr/chdr4\.bmp' '/kr/umn\.bmp' '/sova4\.bmp' '/sova4\.bmp' '/Vorl/first\.bmp'
)
mkdir -p "$run_dir/empty"
launch "$run_dir/empty"
for i in "${!expected[@]}"; do
  n=$((i + 1))
  # The main menu showing early means boxes are missing: the order check says which.
  xs_until "$WAIT" '[ -n "$(xs_visible Ostrel)" ] || [ -n "$(xs_visible Form1)" ] || ! alive' ||
    fail "no error box $n after ${WAIT}s"
  [ -n "$(xs_visible Ostrel)" ] || break
  box=$(await_window Ostrel) || exit 1
  timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key --clearmodifiers Return
  # The next box may reuse the window: its line on standard error tells it apart.
  xs_until "$WAIT" '[ -z "$(xs_visible Ostrel)" ] || [ "$(grep -c "^Ostrel: " "$run_dir/empty.err")" -gt "$n" ] || ! alive' ||
    fail "error box $n did not close on Return"
done
await_window Form1 Ostrel >/dev/null
press Form1 40 656 209 41               # the same button, its caption now "Stop"
await_exit

mapfile -t lines < <(grep '^Ostrel: ' "$run_dir/empty.err")
mismatch=""
for i in "${!expected[@]}"; do
  grep -Eq "${expected[$i]}" <<<"${lines[$i]:-}" || { mismatch="box $((i + 1))"; break; }
done
if [ -n "$mismatch" ] || [ "${#lines[@]}" -ne "${#expected[@]}" ]; then
  for i in $(seq 0 $(( (${#lines[@]} > ${#expected[@]} ? ${#lines[@]} : ${#expected[@]}) - 1 ))); do
    printf '  %2d  expected %-24s reported %s\n' $((i + 1)) "${expected[$i]:-(none)}" "${lines[$i]:-(none)}" >&2
  done
  fail "start-up reported ${#lines[@]} errors, ${#expected[@]} expected; first difference: ${mismatch:-the count}"
fi
echo "ok: empty working folder: ${#lines[@]} error boxes in creation order, ended with status 0"
