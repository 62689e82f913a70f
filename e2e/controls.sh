# shellcheck shell=bash
# Pressing the program's controls by name, as a pupil would, for the end-to-end run and
# the benchmark. Sourced after xsession.sh, not run.
#
# Where a control sits comes from the control table the build writes from the windows
# themselves (one line a control: "Form27 Button2 808 20 185 49", window, control, left,
# top, width, height on the page; and one line a window for the page itself, "Form4 Page 0 0
# 1003 1191"), so a path says `press Form27 Button2` and never holds a pixel. The sourcing
# script sets CONTROL_TABLE to that file, calls controls_load once and sets app_pid to the
# program's process id, and defines `fail MESSAGE`, which reports and ends the run. For the
# waits on what a control shows (`await_shown`, `await_picture`) it sets WINDOW_PIXELS to the
# window-pixels tool, and for `await_picture` WORK_FOLDER to the program's working folder.
#
# A page taller than its window scrolls. `press` clicks where the page puts the control
# now, and refuses a control that is out of view (below the fold, above a page scrolled
# down, off the screen), as a pupil cannot click what is not on the screen. A path brings
# such a control into view with `scroll_page TITLE end` (the wheel turned down until the
# page stops) and goes back with `scroll_page TITLE top`: at either end the page's scroll is
# known exactly, wherever it was before.

WAIT=${WAIT:-30}  # seconds any one step may take at most
app_pid=${app_pid:-}
WINDOW_PIXELS=${WINDOW_PIXELS:-}
WORK_FOLDER=${WORK_FOLDER:-}
# At least as wide as a scroll bar: where the page is taller than the window, the bar
# covers the window's right edge.
SCROLL_BAR=24

alive() { kill -0 "$app_pid" 2>/dev/null; }

# Where each control sits, read once: CONTROL_PLACES["Form27 Button2"]="808 20 185 49";
# each window's page: PAGE_SIZES[Form4]="1003 1191". PAGE_SCROLLS[Form4] is how far its page
# is scrolled down, 0 until a path scrolls it; WINDOW_GEOMETRIES[id] where a window settled;
# WINDOW_IDS[Form4] the id it was last seen visible with.
declare -gA CONTROL_PLACES=() PAGE_SIZES=() PAGE_SCROLLS=() WINDOW_GEOMETRIES=() WINDOW_IDS=()
controls_load() {
  local title name left top width height
  while read -r title name left top width height; do
    if [ "$name" = Page ]; then
      PAGE_SIZES["$title"]="$width $height"
    else
      CONTROL_PLACES["$title $name"]="$left $top $width $height"
    fi
  done <"$CONTROL_TABLE"
  [ "${#CONTROL_PLACES[@]}" -gt 0 ]
}

# The visible window TITLE and what of its page is on the screen. Sets PAGE_WINDOW (its id),
# PAGE_WIDTH and PAGE_HEIGHT, PAGE_SCROLL, CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT (its
# client area on the screen) and VIEW_LEFT VIEW_TOP VIEW_RIGHT VIEW_BOTTOM: the part of the
# client area that shows the page and lies on the screen (right and bottom exclusive). WHAT
# says what the window is wanted for, in a failure. With a third argument, seen, the window
# last seen visible under that title is taken without looking for it again: a look at a
# window that has gone since finds nothing to read, where a click would land on what lies
# beneath.
page_in_view() {
  local title=$1 what=$2 geometry
  PAGE_WINDOW=""
  [ "${3:-}" = seen ] && PAGE_WINDOW=${WINDOW_IDS[$title]:-}
  [ -n "$PAGE_WINDOW" ] || PAGE_WINDOW=$(xs_visible "$title")
  [ -n "$PAGE_WINDOW" ] || fail "no visible window \"$title\" to $what"
  WINDOW_IDS["$title"]=$PAGE_WINDOW
  geometry=${WINDOW_GEOMETRIES[$PAGE_WINDOW]:-$(xs_geometry "$PAGE_WINDOW")}
  [ -n "$geometry" ] || fail "window \"$title\" went away before it could $what"
  read -r CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT <<<"$geometry"
  read -r PAGE_WIDTH PAGE_HEIGHT <<<"${PAGE_SIZES[$title]:-$CLIENT_WIDTH $CLIENT_HEIGHT}"
  PAGE_SCROLL=${PAGE_SCROLLS[$title]:-0}
  VIEW_RIGHT=$PAGE_WIDTH
  VIEW_BOTTOM=$((PAGE_HEIGHT - PAGE_SCROLL))
  if [ "$PAGE_HEIGHT" -gt "$CLIENT_HEIGHT" ] && [ "$VIEW_RIGHT" -gt $((CLIENT_WIDTH - SCROLL_BAR)) ]; then
    VIEW_RIGHT=$((CLIENT_WIDTH - SCROLL_BAR))
  fi
  if [ "$PAGE_WIDTH" -gt "$CLIENT_WIDTH" ] && [ "$VIEW_BOTTOM" -gt $((CLIENT_HEIGHT - SCROLL_BAR)) ]; then
    VIEW_BOTTOM=$((CLIENT_HEIGHT - SCROLL_BAR))
  fi
  [ "$VIEW_RIGHT" -gt "$CLIENT_WIDTH" ] && VIEW_RIGHT=$CLIENT_WIDTH
  [ "$VIEW_BOTTOM" -gt "$CLIENT_HEIGHT" ] && VIEW_BOTTOM=$CLIENT_HEIGHT
  [ "$VIEW_RIGHT" -gt $((XS_WIDTH - CLIENT_X)) ] && VIEW_RIGHT=$((XS_WIDTH - CLIENT_X))
  [ "$VIEW_BOTTOM" -gt $((XS_HEIGHT - CLIENT_Y)) ] && VIEW_BOTTOM=$((XS_HEIGHT - CLIENT_Y))
  VIEW_LEFT=$((CLIENT_X < 0 ? -CLIENT_X : 0))
  VIEW_TOP=$((CLIENT_Y < 0 ? -CLIENT_Y : 0))
}

# Control NAME of the visible window TITLE where it is now. Sets PAGE_WINDOW and the rest
# of page_in_view, PLACE_X and PLACE_Y (the control's centre in the client area) and
# PLACE_LEFT PLACE_TOP PLACE_WIDTH PLACE_HEIGHT (the part of the control in view); fails the
# path when the centre is out of view, naming where the control was and what was on the
# screen. A third argument, seen, goes to page_in_view.
place() {
  local title=$1 name=$2 left top width height
  [ -n "${CONTROL_PLACES["$title $name"]:-}" ] || fail "the control table has no $name in $title"
  read -r left top width height <<<"${CONTROL_PLACES["$title $name"]}"
  page_in_view "$title" "find $name in" "${3:-}"
  PLACE_X=$((left + width / 2))
  PLACE_Y=$((top + height / 2 - PAGE_SCROLL))
  if [ "$PLACE_X" -lt "$VIEW_LEFT" ] || [ "$PLACE_X" -ge "$VIEW_RIGHT" ] ||
    [ "$PLACE_Y" -lt "$VIEW_TOP" ] || [ "$PLACE_Y" -ge "$VIEW_BOTTOM" ]; then
    fail "$name of $title is out of view: its centre is at $((left + width / 2)),$((top + height / 2)) on the page, at $PLACE_X,$PLACE_Y in the window with the page scrolled down $PAGE_SCROLL, but only $VIEW_LEFT..$((VIEW_RIGHT - 1)),$VIEW_TOP..$((VIEW_BOTTOM - 1)) of the window shows the page on the screen (window ${CLIENT_WIDTH}x$CLIENT_HEIGHT at $CLIENT_X,$CLIENT_Y, page ${PAGE_WIDTH}x$PAGE_HEIGHT, screen ${XS_WIDTH}x$XS_HEIGHT); scroll_page brings a control on a taller page into view"
  fi
  PLACE_LEFT=$((left > VIEW_LEFT ? left : VIEW_LEFT))
  PLACE_TOP=$((top - PAGE_SCROLL > VIEW_TOP ? top - PAGE_SCROLL : VIEW_TOP))
  local right=$((left + width < VIEW_RIGHT ? left + width : VIEW_RIGHT))
  local bottom=$((top + height - PAGE_SCROLL < VIEW_BOTTOM ? top + height - PAGE_SCROLL : VIEW_BOTTOM))
  PLACE_WIDTH=$((right - PLACE_LEFT))
  PLACE_HEIGHT=$((bottom - PLACE_TOP))
}

# Clicks the centre of control NAME on the page of the visible window TITLE; the page sits
# at the top left of the client area, scrolled as the path last scrolled it.
press() {
  place "$1" "$2"
  xs_click "$PAGE_WINDOW" "$PLACE_X" "$PLACE_Y"
}

# Turns the mouse wheel over window TITLE until its page stops at its end (end) or its top
# (top), as a pupil scrolls to a control out of view; from then on `press` finds the controls
# where the page put them. The wheel turns beside the page, in the margin or over the scroll
# bar, where no list takes it for a choice. A notch moves the page a good many pixels (about
# 60 here), and the page stops at its ends however many more come, so one notch for every 10
# pixels it can scroll surely reaches the end. The program takes the notches before any
# later click, in order, so the next press needs no wait.
#
# The page can also scroll by itself, when the focus moves with Tab to a control out of
# view: a path that moves the focus so scrolls again before it presses.
scroll_page() {
  local title=$1 where=$2 range direction=down
  page_in_view "$title" "scroll"
  [ "$PAGE_WIDTH" -le $((CLIENT_WIDTH - SCROLL_BAR)) ] ||
    fail "the page of $title (${PAGE_WIDTH}x$PAGE_HEIGHT) is wider than its window (${CLIENT_WIDTH}x$CLIENT_HEIGHT): a scroll bar at the foot would hide where it ends"
  range=$((PAGE_HEIGHT > CLIENT_HEIGHT ? PAGE_HEIGHT - CLIENT_HEIGHT : 0))
  [ "$range" -gt 0 ] || fail "the page of $title (${PAGE_WIDTH}x$PAGE_HEIGHT) fits its window (${CLIENT_WIDTH}x$CLIENT_HEIGHT): nothing to scroll"
  case $where in
    end) PAGE_SCROLLS["$title"]=$range ;;
    top) PAGE_SCROLLS["$title"]=0 direction=up ;;
    *) fail "scroll_page $title $where: the page scrolls to its end or its top" ;;
  esac
  xs_wheel "$PAGE_WINDOW" $(((PAGE_WIDTH + CLIENT_WIDTH) / 2)) $((CLIENT_HEIGHT / 2)) \
    "$direction" $((range / 10 + 2))
}

# Waits until the window last pressed in has the keyboard. Keys go to the window that has it
# when the server takes them, and the window manager gives it to a new window, or to one
# clicked in, in its own time: typed at once, they could land in the window before.
await_keyboard() {
  xs_until "$WAIT" '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$PAGE_WINDOW" ]' ||
    fail "the window pressed in last ($PAGE_WINDOW) did not get the keyboard within ${WAIT}s"
}

# Types TEXT (UTF-8) into the control under the pointer's last click, as keystrokes.
type_text() {
  await_keyboard
  xdotool type --delay 5 --clearmodifiers -- "$1"
}

# Clicks into edit NAME of window TITLE and types TEXT.
type_into() {
  local title=$1 name=$2 text=$3
  press "$title" "$name"
  type_text "$text"
}

# Presses a key (xdotool's name: Return, Tab, ...) in the window last pressed in.
key() {
  await_keyboard
  xdotool key --clearmodifiers "$1"
}

# Waits for a visible window titled TITLE and prints its id; fails early when the program
# ends or, with a second argument, when a window titled that appears instead.
await_window() {
  local title=$1 unwanted=${2:-} id="" geometry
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
  geometry=$(xs_settled "$id" 5) || fail "window \"$title\" did not settle"
  WINDOW_GEOMETRIES["$id"]=$geometry
  WINDOW_IDS["$title"]=$id
  echo "$id"
}

await_gone() {
  local title=$1
  xs_until "$WAIT" '[ -z "$(xs_visible "$title")" ]' || fail "window \"$title\" is still visible"
}

# What the part in view of the control last placed shows now, into LOOK: the number of its
# colours and a hash of its pixels ("1 8c3ba6f1d4a0b29e"); empty when the window could not be
# read.
look_again() {
  [ -n "$WINDOW_PIXELS" ] || fail "no window-pixels tool to look at the screen with"
  LOOK=$("$WINDOW_PIXELS" "$PAGE_WINDOW" "$PLACE_LEFT" "$PLACE_TOP" "$PLACE_WIDTH" "$PLACE_HEIGHT" 2>/dev/null)
}

# Waits until control NAME of window TITLE shows something where the plain page was: the
# control has been shown, or a label given a text. WHAT, if given, names it in a failure.
await_shown() {
  place "$1" "$2" seen
  xs_until "$WAIT" 'look_again; [ -n "$LOOK" ] && [ "${LOOK%% *}" -gt 1 ]' ||
    fail "${3:-$2 of $1} did not appear within ${WAIT}s: $(looked "its place stays plain")"
}

# The part of control NAME of window TITLE that no other control of the window lies over, on
# its page: sets OWN_LEFT OWN_TOP OWN_WIDTH OWN_HEIGHT. Where another control overlaps it, shown
# or not, the part is cut back to the widest side clear of that control, so a look at the part
# sees this control alone.
own_part() {
  local title=$1 name=$2 key left top right bottom l t w h r b
  read -r left top w h <<<"${CONTROL_PLACES["$title $name"]}"
  right=$((left + w)) bottom=$((top + h))
  for key in "${!CONTROL_PLACES[@]}"; do
    [[ $key == "$title "* && $key != "$title $name" ]] || continue
    read -r l t w h <<<"${CONTROL_PLACES[$key]}"
    r=$((l + w)) b=$((t + h))
    [ "$l" -lt "$right" ] && [ "$r" -gt "$left" ] && [ "$t" -lt "$bottom" ] && [ "$b" -gt "$top" ] ||
      continue
    # What is left of the part beside the other control: on its left, right, top or bottom.
    local beside=(
      $(((l - left) * (bottom - top))) $(((right - r) * (bottom - top)))
      $(((t - top) * (right - left))) $(((bottom - b) * (right - left)))
    )
    local side=0 k
    for k in 1 2 3; do [ "${beside[$k]}" -gt "${beside[$side]}" ] && side=$k; done
    [ "${beside[$side]}" -gt 0 ] || fail "no part of $name of $title is clear of $key: a look at it would see the other control"
    case $side in
      0) right=$l ;;
      1) left=$r ;;
      2) bottom=$t ;;
      3) top=$b ;;
    esac
  done
  OWN_LEFT=$left OWN_TOP=$top OWN_WIDTH=$((right - left)) OWN_HEIGHT=$((bottom - top))
}

# Waits until picture box NAME of window TITLE shows one of the pictures FILE... (named in the
# working folder, WORK_FOLDER: Vorl/m1.bmp), and sets PICTURE to the one it shows. A picture no
# larger than its box is drawn at its own size at the box's top left, so what a look at the box
# sees once it shows that picture is known from the file before the window draws it: the wait
# is for what the window shows, however many pictures came and went on the way, and a look
# taken before the window was drawn matches none of them. (A larger picture is scaled down to
# fit: no look at it is known, and the wait gives up.) WHAT names what is awaited, in a
# failure. The look covers the part of the box in view that no other control lies over.
await_picture() {
  local title=$1 name=$2 what=$3 file left top
  shift 3
  [ -n "$WORK_FOLDER" ] || fail "no working folder to read the pictures of $name of $title from"
  [ -n "$WINDOW_PIXELS" ] || fail "no window-pixels tool to look at the screen with"
  place "$title" "$name" seen
  own_part "$title" "$name"
  read -r left top _ <<<"${CONTROL_PLACES["$title $name"]}"
  # The own part where the page puts it now, within the part of the box in view.
  local x=$((OWN_LEFT > PLACE_LEFT ? OWN_LEFT : PLACE_LEFT))
  local y=$((OWN_TOP - PAGE_SCROLL > PLACE_TOP ? OWN_TOP - PAGE_SCROLL : PLACE_TOP))
  local right=$((OWN_LEFT + OWN_WIDTH < PLACE_LEFT + PLACE_WIDTH ? OWN_LEFT + OWN_WIDTH : PLACE_LEFT + PLACE_WIDTH))
  local bottom=$((OWN_TOP + OWN_HEIGHT - PAGE_SCROLL < PLACE_TOP + PLACE_HEIGHT ? OWN_TOP + OWN_HEIGHT - PAGE_SCROLL : PLACE_TOP + PLACE_HEIGHT))
  [ "$right" -gt "$x" ] && [ "$bottom" -gt "$y" ] ||
    fail "no part of $name of $title that only it shows is in view, to see ${what}"
  local -A picture_looks=()
  for file; do
    picture_looks[$file]=$("$WINDOW_PIXELS" --picture "$WORK_FOLDER/$file" $((x - left)) \
      $((y - top + PAGE_SCROLL)) $((right - x)) $((bottom - y)) 2>&1) ||
      fail "the picture $file cannot be told in $name of $title: ${picture_looks[$file]}"
  done
  # shellcheck disable=SC2034  # set by the condition, for a path that asks what showed
  PICTURE=""
  local shown='
    LOOK=$("$WINDOW_PIXELS" "$PAGE_WINDOW" "$x" "$y" "$((right - x))" "$((bottom - y))" 2>/dev/null)
    for file in "${!picture_looks[@]}"; do
      [ "$LOOK" = "${picture_looks[$file]}" ] && PICTURE=$file && break
    done
    [ -n "$PICTURE" ]'
  xs_until "$WAIT" "$shown" ||
    fail "$what did not show within ${WAIT}s: $(looked "$name of $title shows none of $*")"
}

# What the last look saw, for a failure: SAW, or that the window could not be read.
looked() {
  if [ -n "$LOOK" ]; then echo "$1"; else echo "the window could not be read"; fi
}
