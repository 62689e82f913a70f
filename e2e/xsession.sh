# shellcheck shell=bash
# A private X screen with a real window manager, and the few ways the end-to-end run and
# the start-up benchmark look at and act on windows there. Sourced, not run.
#
# Every wait polls in short steps up to a deadline, so a run takes as long as the program
# needs and no longer, and a program that hangs fails the run instead of stalling it. The
# clock and the pauses are the shell's own, and each look at the screen is one process: on
# a busy machine starting a process is the dearest part of a step.

XS_XVFB_PID=""
XS_WM_PID=""
XS_DBUS_PID=""
XS_TMP=""
# The window manager xs_start runs, one a school's desktops come with: openbox (the
# default), icewm, metacity, marco or kwin; or weston, for a Wayland login. Set before
# xs_start.
XS_WM=${XS_WM:-openbox}
# The X display that shows the whole screen (xs_screenshot): DISPLAY itself, but under
# weston the X screen it draws on.
XS_SCREEN=""

# The screen's size in pixels: a control that a click must reach lies within it.
XS_WIDTH=1280
XS_HEIGHT=1024

# Starts Xvfb on a display it picks itself (XS_WIDTH by XS_HEIGHT, 24 bits) and XS_WM on it;
# exports DISPLAY. Returns once the window manager is managing the screen.
#
# XS_WM=weston is a Wayland login instead: the compositor weston, drawing its one output on
# that X screen and taking its keyboard and mouse from there, with its own X server
# Xwayland; DISPLAY is then Xwayland's, and the session's WAYLAND_DISPLAY, XDG_RUNTIME_DIR
# (a private folder) and XDG_SESSION_TYPE are exported as a login sets them. (Weston's
# headless backend has no seat: no keyboard or mouse reaches a window, and Debian 12's
# Xwayland crashes at the first pointer motion sent to it.) Weston's own window manager
# manages the X windows, and a click sent to Xwayland reaches them as under any other.
xs_start() {
  XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-x.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${XS_WIDTH}x${XS_HEIGHT}x24" -nolisten tcp -noreset \
    3>"$XS_TMP/display" >"$XS_TMP/xvfb.log" 2>&1 &
  XS_XVFB_PID=$!
  local number=""
  xs_until 10 '[ -s "$XS_TMP/display" ]' || { echo "Xvfb did not start:" >&2; cat "$XS_TMP/xvfb.log" >&2; return 1; }
  number=$(head -n 1 "$XS_TMP/display")
  export DISPLAY=":$number"
  XS_SCREEN=$DISPLAY
  xs_until 10 'xdpyinfo >/dev/null 2>&1' || { echo "display $DISPLAY does not answer" >&2; return 1; }
  local wm=()
  case $XS_WM in
    openbox) wm=(openbox --sm-disable) ;;
    icewm) wm=(icewm) ;;
    metacity | marco) wm=("$XS_WM" --replace) ;;
    kwin)
      # KWin wants a session bus of its own; it draws straight to the screen, as on a school's
      # computer without a graphics card to compose with.
      local bus
      bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        { echo "no session bus for kwin" >&2; return 1; }
      XS_DBUS_PID=${bus##*$'\n'}
      wm=(env DBUS_SESSION_BUS_ADDRESS="${bus%%$'\n'*}" KWIN_COMPOSE=N kwin_x11 --replace)
      ;;
    weston)
      mkdir -m 700 "$XS_TMP/runtime"
      wm=(env XDG_RUNTIME_DIR="$XS_TMP/runtime" weston --backend=x11-backend.so --use-pixman
        --width="$XS_WIDTH" --height="$XS_HEIGHT" --xwayland --socket=wayland-ostrel
        --idle-time=0 --no-config --log="$XS_TMP/wm.log")
      ;;
    *) echo "no such window manager here: $XS_WM" >&2; return 1 ;;
  esac
  # Its settings and caches go to a home of its own, never the user's.
  mkdir -p "$XS_TMP/home"
  HOME=$XS_TMP/home XDG_CONFIG_HOME=$XS_TMP/home/.config XDG_CACHE_HOME=$XS_TMP/home/.cache \
    GSETTINGS_BACKEND=memory "${wm[@]}" >>"$XS_TMP/wm.log" 2>&1 &
  XS_WM_PID=$!
  if [ "$XS_WM" = weston ]; then
    # It names the display its X server is to listen on, and starts the server when the
    # first X client comes.
    local listening='xserver listening on display :'
    xs_until 30 'grep -q "$listening" "$XS_TMP/wm.log"' ||
      { echo "weston did not start its X server:" >&2; cat "$XS_TMP/wm.log" >&2; return 1; }
    number=$(grep -m 1 "$listening" "$XS_TMP/wm.log")
    export DISPLAY=":${number##*:}" WAYLAND_DISPLAY=wayland-ostrel XDG_RUNTIME_DIR=$XS_TMP/runtime
    export XDG_SESSION_TYPE=wayland
  fi
  # A window manager announces itself on the root window once it manages the screen.
  # Metacity and Marco take several seconds on a busy machine.
  xs_until 30 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    { echo "$XS_WM did not start:" >&2; cat "$XS_TMP/wm.log" >&2; return 1; }
}

# Stops what xs_start started, by process id (weston takes its X server with it).
xs_stop() {
  [ -n "$XS_WM_PID" ] && kill "$XS_WM_PID" 2>/dev/null && wait "$XS_WM_PID" 2>/dev/null
  [ -n "$XS_DBUS_PID" ] && kill "$XS_DBUS_PID" 2>/dev/null
  [ -n "$XS_XVFB_PID" ] && kill "$XS_XVFB_PID" 2>/dev/null && wait "$XS_XVFB_PID" 2>/dev/null
  [ -n "$XS_TMP" ] && rm -rf "$XS_TMP"
  XS_WM_PID="" XS_DBUS_PID="" XS_XVFB_PID="" XS_TMP="" XS_SCREEN=""
  return 0
}

# Microseconds since the epoch.
xs_now() { echo "${EPOCHREALTIME/./}"; }

# Pauses SECONDS (a fraction) without starting a process: a read that no data ever ends.
XS_NAP_FD=""
xs_nap() {
  [ -n "$XS_NAP_FD" ] || exec {XS_NAP_FD}<> <(:)
  read -rt "$1" -u "$XS_NAP_FD" || true
}

# xs_until SECONDS 'CONDITION': evaluates CONDITION every 20 ms until it holds (status 0)
# or SECONDS have passed (status 1).
xs_until() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  while ! eval "$2"; do
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    xs_nap 0.02
  done
}

# The id of the last visible window whose title is exactly TITLE, or nothing.
xs_visible() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
  echo "${ids##*$'\n'}"
}

# Whether the window with this id is visible: mapped, and on a mapped frame.
xs_viewable() {
  [[ $(xwininfo -id "$1" 2>/dev/null) == *"Map State: IsViewable"* ]]
}

# What became of the X screen's own processes, for a failure that shows no window: whether
# the X server and the window manager still run, and what they wrote.
xs_report() {
  local name pid log
  for name in Xvfb "$XS_WM"; do
    if [ "$name" = Xvfb ]; then pid=$XS_XVFB_PID log=xvfb.log; else pid=$XS_WM_PID log=wm.log; fi
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      echo "  $name runs (process $pid, state $(cut -d " " -f 3 "/proc/$pid/stat" 2>/dev/null))"
    else
      echo "  $name does not run"
    fi
    [ -s "$XS_TMP/$log" ] && sed "s/^/    /" "$XS_TMP/$log"
  done
  return 0
}

# A picture of the whole screen in FILE (PNG), as the pupil would see it.
xs_screenshot() {
  import -display "$XS_SCREEN" -window root "$1"
}

# Titles of every visible named window, one a line (for diagnostics).
xs_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    printf '  0x%x "%s"\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# "X Y WIDTH HEIGHT" of a window's client area on the screen.
xs_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 0
  [[ $info =~ Absolute\ upper-left\ X:\ +(-?[0-9]+).*Absolute\ upper-left\ Y:\ +(-?[0-9]+).*Width:\ +([0-9]+).*Height:\ +([0-9]+) ]] &&
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
}

# Waits until a window's geometry holds still (the window manager has placed and
# maximized it), up to SECONDS. Prints the geometry.
xs_settled() {
  local id=$1 seconds=$2 last="" now="" same=0
  local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
  while :; do
    now=$(xs_geometry "$id")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 3 ] && { echo "$now"; return 0; }
    else
      same=0
    fi
    last=$now
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || { echo "$now"; return 1; }
    xs_nap 0.03
  done
}

# A left click at X,Y of a window's client area.
xs_click() {
  # No --sync: it waits for a movement, which never comes when the pointer is already
  # there. The server takes the move and the click in order anyway.
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Turns the mouse wheel at X,Y of a window's client area by COUNT notches, towards the end
# of the page (down) or its top (up).
xs_wheel() {
  local button=5
  [ "$4" = up ] && button=4
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "$5" --delay 1 "$button"
}
