#!/usr/bin/env bash
# e2e/run.sh PROGRAM ASSETS CONTROL_TABLE WINDOW_PIXELS: the real Ostrel in real X windows.
#
# Full working folders laid out by ASSETS: in each group below, the program starts without
# an error box, a pupil takes the group's paths of e2e/paths/ in turn (each opens one window
# from its menu, does its main job once and returns), and ends the program with
# "Завершення". An empty working folder: start-up reports the fifteen missing pictures one
# box after another, in creation order, then shows the main menu, which still ends the
# program. The groups run at once, each on its own X screen with its own program and
# working folder, the empty folder first on the first screen; the paths find the controls
# they press in CONTROL_TABLE, and look at what a control shows with WINDOW_PIXELS.
#
# On failure it says which group and step failed, what windows were on that screen and
# what the program wrote, and leaves a screenshot beside PROGRAM (the build folder).
set -uo pipefail

[ $# -eq 4 ] || { echo "usage: e2e/run.sh PROGRAM ASSETS CONTROL_TABLE WINDOW_PIXELS" >&2; exit 2; }
program=$(realpath "$1")
assets=$(realpath "$2")
CONTROL_TABLE=$(realpath "$3")
WINDOW_PIXELS=$(realpath "$4")
[ -s "$CONTROL_TABLE" ] || { echo "FAIL: no control table $CONTROL_TABLE" >&2; exit 1; }
[ -x "$WINDOW_PIXELS" ] || { echo "FAIL: no window-pixels tool $WINDOW_PIXELS" >&2; exit 1; }
shots=$(dirname "$program")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e/xsession.sh
. "$here/xsession.sh"
# shellcheck source=e2e/controls.sh
. "$here/controls.sh"
# shellcheck source=e2e/window_states.sh
. "$here/window_states.sh"
controls_load || { echo "FAIL: the control table $CONTROL_TABLE is empty" >&2; exit 1; }

# The paths of each group, taken in this order by one program on one X screen. The groups,
# the first with the empty folder's run, take about as long as one another; a path that
# needs another's results goes in its group. A group runs under openbox unless it opens
# with "wm=NAME", a window manager xs_start knows (weston: a Wayland login).
groups=(
  "kr01 kr02 kr03 kr04 kr05 kr06 kr07 kr08 kr09 kr10 kr12 minimized"
  "sr1 sr2 sr3 add fraction z1 z2"
  "dd nnd oz z3 z4 z5 sr3_paste"
  "delitelir finger maugli z6 z7 z8 z9 errorbox"
  "wm=icewm minimized_icewm errorbox_icewm quick_clicks"
  "wm=kwin errorbox_kwin"
  "wm=metacity minimized_metacity"
  "wm=marco minimized_marco"
  "wm=weston wayland"
)

run_dir=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-e2e.XXXXXX")
run_name=""  # full-1.., empty: the working folder, logs and screenshot are named after it
path_name=""
app_pid=""

# shellcheck source=scripts/fail.sh
. "$here/../scripts/fail.sh"
# What a failure reports after its message: where it happened, the screen, the program.
fail_context() {
  echo "in $run_name${path_name:+, path $path_name}"
  echo "visible windows:"
  xs_titles
  echo "the X screen:"
  xs_report
  if [ -n "$app_pid" ] && alive; then
    echo "the program runs (process $app_pid, state $(cut -d " " -f 3 "/proc/$app_pid/stat" 2>/dev/null), waiting in $(cat "/proc/$app_pid/wchan" 2>/dev/null))"
  fi
  if [ -s "$run_dir/$run_name.err" ]; then
    echo "program's standard error:"
    sed 's/^/  /' "$run_dir/$run_name.err"
  fi
  local shot="$shots/e2e-failure-$run_name.png"
  xs_screenshot "$shot" 2>/dev/null && echo "screenshot: $shot"
}

# Ends what one screen started: its program, then its X screen; says how long it took.
end_screen() {
  echo "(screen $screen took $(((${EPOCHREALTIME/./} - screen_started) / 1000000)) s)"
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  xs_stop
}

# Starts PROGRAM with FOLDER as its current folder, standard error kept for the checks. It
# gets the environment of an X login, or under weston that of the Wayland login xs_start
# made; QT_QPA_PLATFORM is unset in both.
launch() {
  local folder=$1 login=(-u WAYLAND_DISPLAY)
  shift
  [ "$XS_WM" = weston ] && login=()
  # Under AddressSanitizer the X libraries keep a few buffers to the end of the process
  # with no stack to tell them apart; the unit tests check our own code for leaks.
  (cd "$folder" && exec env -u QT_QPA_PLATFORM "${login[@]}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" "$@") \
    >"$run_dir/$run_name.out" 2>"$run_dir/$run_name.err" &
  app_pid=$!
}

# How many error boxes the paths of this run have shown on purpose: only those may have been
# reported.
boxes_expected=0
unexpected_boxes() {
  [ "$(grep -c '^Ostrel: ' "$run_dir/$run_name.err")" -gt "$boxes_expected" ]
}

# Prints what a path did, after checking that no error box was reported on the way.
passed() {
  unexpected_boxes && fail "an error was reported: $1"
  local ms=$(((${EPOCHREALTIME/./} - path_started) / 1000))
  printf 'ok: %s (%d.%01d s)\n' "$1" $((ms / 1000)) $((ms % 1000 / 100))
}

# Checks that `press` refuses control NAME of window TITLE, out of view where the page is
# scrolled now, rather than clicking beside it.
press_refused() {
  local why
  why=$( (fail() { echo "$*"; exit 1; }; press "$1" "$2") ) &&
    fail "press clicked $2 of $1, which is out of view"
  [[ $why == *"out of view"* ]] || fail "press refused $2 of $1 for another reason: $why"
}

# Waits until the file (relative to the working folder) has N lines, for a result line.
await_lines() {
  local file=$1 count=$2
  xs_until "$WAIT" '[ -f "$run_dir/$run_name/$file" ] && [ "$(grep -c "" "$run_dir/$run_name/$file")" -ge "$count" ]' ||
    fail "\"$file\" has fewer than $count lines"
}

# How many lines the file (relative to the working folder) has: 0 when there is none.
lines_in() {
  local file=$run_dir/$run_name/$1
  if [ -f "$file" ]; then grep -c "" "$file"; else echo 0; fi
}

# The last line of the file (relative to the working folder) as a teacher reads it: in
# UTF-8, without its CR.
last_line() {
  iconv -f CP1251 -t UTF-8 "$run_dir/$run_name/$1" | tail -n 1 | tr -d "\r"
}

# Waits for the program to end and checks that it ended by itself with status 0.
await_exit() {
  xs_until "$WAIT" '! alive' || fail "the program did not end after \"Завершення\""
  wait "$app_pid"
  local status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# One group of paths on a full working folder of its own.
full_run() {
  run_name=$1
  shift
  WORK_FOLDER=$run_dir/$run_name
  mkdir -p "$WORK_FOLDER"
  "$assets" "$run_dir/$run_name" 2>"$run_dir/$run_name.assets.err" ||
    { cat "$run_dir/$run_name.assets.err" >&2; fail "ostrel-assets failed"; }
  # Options the toolkit would take from a command line change nothing: the window still
  # comes up on this X screen, unmirrored.
  launch "$run_dir/$run_name" -platform offscreen -reverse
  await_window Form1 Ostrel >/dev/null
  [ -z "$(xs_visible Ostrel)" ] || fail "an error box is showing with a full working folder"
  grep -q '^Ostrel: ' "$run_dir/$run_name.err" && fail "start-up reported an error with a full working folder"

  # Each file in paths/ is one pupil's path through one window: it starts and ends on the
  # main menu, and names what it did on its last line with `passed`.
  for path_name in "$@"; do
    path_started=${EPOCHREALTIME/./}
    # shellcheck source=/dev/null
    . "$here/paths/$path_name.sh"
    [ -z "$(xs_visible Ostrel)" ] || fail "an error box is showing after $path_name"
    await_window Form1 >/dev/null
  done
  path_name=""
  press Form1 Button1 # "Завершення"
  await_exit
  unexpected_boxes && fail "an error was reported during the run"
  echo "ok: full working folder: paths $* taken, ended with status 0"
}

# Start-up with an empty working folder.
empty_run() {
  run_name=empty
  # What each start-up box names, in creation order: main menu, tests menu, tests No. 2 to
  # 10 and 12, independent-works menu, programs menu, the game.
  local expected=(
    '/sova4\.bmp' '/sova4\.bmp' '/kr/chdr2\.bmp' '/kr/chdr4\.bmp' '/kr/chdr4\.bmp'
    '/kr/chdr\.bmp' '/kr/chdr2\.bmp' '/kr/t([1-9]|10)\.bmp' '/kr/chdr4\.bmp' '/kr/umn\.bmp'
    '/kr/chdr4\.bmp' '/kr/umn\.bmp' '/sova4\.bmp' '/sova4\.bmp' '/Vorl/first\.bmp'
  )
  mkdir -p "$run_dir/empty"
  launch "$run_dir/empty"
  local i n box
  for i in "${!expected[@]}"; do
    n=$((i + 1))
    # The main menu showing early means boxes are missing: the order check says which.
    xs_until "$WAIT" '[ -n "$(xs_visible Ostrel)" ] || [ -n "$(xs_visible Form1)" ] || ! alive' ||
      fail "no error box $n after ${WAIT}s"
    [ -n "$(xs_visible Ostrel)" ] || break
    box=$(await_window Ostrel) || exit 1
    timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers Return
    # Each box is a window of its own, made only once the one before has closed; but the
    # next box's line on standard error can come before the server has taken this one away.
    # So the wait is for this window to go: a box showing after that is the next.
    xs_until "$WAIT" '! xs_viewable "$box" || ! alive' ||
      fail "error box $n did not close on Return"
  done
  await_window Form1 Ostrel >/dev/null
  press Form1 Button1 # the same button, its caption now "Stop"
  await_exit

  local lines mismatch=""
  mapfile -t lines < <(grep '^Ostrel: ' "$run_dir/empty.err")
  for i in "${!expected[@]}"; do
    grep -Eq "${expected[$i]}" <<<"${lines[$i]:-}" || { mismatch="box $((i + 1))"; break; }
  done
  if [ -n "$mismatch" ] || [ "${#lines[@]}" -ne "${#expected[@]}" ]; then
    for i in $(seq 0 $(((${#lines[@]} > ${#expected[@]} ? ${#lines[@]} : ${#expected[@]}) - 1))); do
      printf '  %2d  expected %-24s reported %s\n' $((i + 1)) "${expected[$i]:-(none)}" "${lines[$i]:-(none)}" >&2
    done
    fail "start-up reported ${#lines[@]} errors, ${#expected[@]} expected; first difference: ${mismatch:-the count}"
  fi
  echo "ok: empty working folder: ${#lines[@]} error boxes in creation order, ended with status 0"
}

# Every path in exactly one group, so a new path cannot be left out of the run.
listed=" ${groups[*]} "
for path in "$here"/paths/*.sh; do
  name=$(basename "$path" .sh)
  [[ "$listed" == *" $name "* ]] || { echo "FAIL: e2e/paths/$name.sh is in no group of e2e/run.sh" >&2; exit 1; }
done
read -ra names <<<"${groups[*]}"
for name in "${names[@]}"; do
  [[ $name == wm=* ]] && continue
  [ -f "$here/paths/$name.sh" ] || { echo "FAIL: e2e/run.sh names a path $name that is not in e2e/paths/" >&2; exit 1; }
done

# One X screen: the empty folder's run on the first, then its group's paths.
screen_run() {
  screen=$1
  shift
  screen_started=${EPOCHREALTIME/./}
  if [[ ${1:-} == wm=* ]]; then
    XS_WM=${1#wm=}
    shift
  fi
  trap end_screen EXIT
  xs_start || { echo "FAIL [screen $screen]: no X screen" >&2; exit 1; }
  [ "$screen" -eq 1 ] && empty_run
  full_run "full-$screen" "$@"
}

pids=()
logs=()
stop_groups() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait
  rm -rf "$run_dir"
}
trap stop_groups EXIT
for g in "${!groups[@]}"; do
  logs+=("$run_dir/screen-$((g + 1)).log")
  # shellcheck disable=SC2086  # a group is a list of path names
  (screen_run $((g + 1)) ${groups[$g]}) >"${logs[-1]}" 2>&1 &
  pids+=($!)
done

status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
pids=()
# Each screen's report whole, one after another, in the order they were started.
for log in "${logs[@]}"; do
  echo "---- $(basename "$log" .log)"
  cat "$log"
done
exit "$status"
