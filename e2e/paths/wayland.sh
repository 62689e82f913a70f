# shellcheck shell=bash
# A Wayland login (XS_WM=weston) where the toolkit's wayland platform is installed, as another
# program may pull it in: the program runs on X all the same, through the session's Xwayland.
# Its windows are X windows there, the main menu among them; it says nothing of a platform
# it could not find; and a pupil's clicks take it to the programs menu and back.
# shellcheck disable=SC2154  # app_pid, run_dir and run_name are the run's (e2e/run.sh)
[ "$XS_WM" = weston ] || fail "the Wayland login's path runs under weston, not $XS_WM"
plugins=$(qtpaths6 -query QT_INSTALL_PLUGINS 2>/dev/null)
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
  fail "the toolkit's wayland platform is not installed in \"$plugins/platforms\": the program has no choice to make"
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "the Wayland login has no socket $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
login=$'\n'$(tr '\0' '\n' <"/proc/$app_pid/environ")$'\n'
[[ $login == *$'\n'"WAYLAND_DISPLAY=$WAYLAND_DISPLAY"$'\n'* && $login == *$'\n'XDG_SESSION_TYPE=wayland$'\n'* &&
  $login != *$'\n'QT_QPA_PLATFORM=* ]] ||
  fail "the program was not started as a Wayland login starts it (WAYLAND_DISPLAY and XDG_SESSION_TYPE set, QT_QPA_PLATFORM unset)"
grep -q '/libqxcb\.so' "/proc/$app_pid/maps" || fail "the program does not run on the toolkit's xcb platform"
grep -q '/libqwayland' "/proc/$app_pid/maps" && fail "the program loaded the toolkit's wayland platform"
grep -q 'Could not find the Qt platform plugin' "$run_dir/$run_name.err" &&
  fail "the program said it could not find a platform"

press Form1 Button4  # "Програми"
await_window Form18 >/dev/null
press Form18 Button1 # "Повернення"
await_gone Form18
passed "on a Wayland login with the wayland platform installed, the program ran on X through Xwayland and took a pupil's clicks"
