# Pressing the program's controls by name, as a pupil would, for the end-to-end run and
# the benchmark. Sourced after xsession.sh, not run.
#
# Where a control sits comes from the control table the build writes from the windows
# themselves (one line a control: "Form27 Button2 808 20 185 49", window, control, left,
# top, width, height on the page), so a path says `press Form27 Button2` and never holds a
# pixel. The sourcing script sets CONTROL_TABLE to that file, calls controls_load once and
# sets app_pid to the program's process id, and defines `fail MESSAGE`, which reports and
# ends the run.

WAIT=${WAIT:-30}  # seconds any one step may take at most
app_pid=${app_pid:-}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# Where each control sits, read once: CONTROL_PLACES["Form27 Button2"]="808 20 185 49".
declare -gA CONTROL_PLACES=()
controls_load() {
  local title name left top width height
  while read -r title name left top width height; do
    CONTROL_PLACES["$title $name"]="$left $top $width $height"
  done <"$CONTROL_TABLE"
  [ "${#CONTROL_PLACES[@]}" -gt 0 ]
}

# Clicks the centre of control NAME on the page of the visible window TITLE; the page sits
# at the top left of the client area.
press() {
  local title=$1 name=$2 id left top width height
  [ -n "${CONTROL_PLACES["$title $name"]:-}" ] || fail "the control table has no $name in $title"
  read -r left top width height <<<"${CONTROL_PLACES["$title $name"]}"
  id=$(xs_visible "$title")
  [ -n "$id" ] || fail "no visible window \"$title\" to press $name in"
  xs_click "$id" $((left + width / 2)) $((top + height / 2))
}

# Types TEXT (UTF-8) into the control under the pointer's last click, as keystrokes.
type_text() {
  xdotool type --delay 5 --clearmodifiers -- "$1"
}

# Clicks into edit NAME of window TITLE and types TEXT.
type_into() {
  local title=$1 name=$2 text=$3
  press "$title" "$name"
  type_text "$text"
}

# Presses a key (xdotool's name: Return, Tab, ...) in the focused window.
key() { xdotool key --clearmodifiers "$1"; }

# Waits for a visible window titled TITLE and prints its id; fails early when the program
# ends or, with a second argument, when a window titled that appears instead.
await_window() {
  local title=$1 unwanted=${2:-} id=""
  local deadline=$((${EPOCHREALTIME/./} + WAIT * 1000000))
  while :; do
    id=$(xs_visible "$title")
    [ -n "$id" ] && break
    alive || fail "the program ended while waiting for \"$title\""
    if [ -n "$unwanted" ] && [ -n "$(xs_visible "$unwanted")" ]; then
      fail "a window \"$unwanted\" appeared while waiting for \"$title\""
    fi
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || fail "no visible window \"$title\" after ${WAIT}s"
    xs_nap 0.02
  done
  xs_settled "$id" 5 >/dev/null || fail "window \"$title\" did not settle"
  echo "$id"
}

await_gone() {
  local title=$1
  xs_until "$WAIT" '[ -z "$(xs_visible "$title")" ]' || fail "window \"$title\" is still visible"
}
