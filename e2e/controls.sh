# Pressing the program's controls by name, as a pupil would, for the end-to-end run and
# the benchmark. Sourced after xsession.sh, not run.
#
# Where a control sits comes from the control table the build writes from the windows
# themselves (one line a control: "Form27 Button2 808 20 185 49", window, control, left,
# top, width, height on the page), so a path says `press Form27 Button2` and never holds a
# pixel. The sourcing script sets CONTROL_TABLE to that file and app_pid to the program's
# process id, and defines `fail MESSAGE`, which reports and ends the run.

WAIT=${WAIT:-30}  # seconds any one step may take at most
app_pid=${app_pid:-}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# "LEFT TOP WIDTH HEIGHT" of control NAME of window TITLE, from the control table.
control_place() {
  local title=$1 name=$2 place
  place=$(awk -v t="$title" -v n="$name" '$1 == t && $2 == n {print $3, $4, $5, $6; exit}' \
    "$CONTROL_TABLE")
  [ -n "$place" ] || fail "the control table has no $name in $title"
  echo "$place"
}

# Clicks the centre of control NAME on the page of the visible window TITLE; the page sits
# at the top left of the client area.
press() {
  local title=$1 name=$2 id place left top width height
  place=$(control_place "$title" "$name") || exit 1
  read -r left top width height <<<"$place"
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
  local deadline=$(($(date +%s%N) + WAIT * 1000000000))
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
