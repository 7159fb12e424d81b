# Helpers for the end-to-end cases: each case runs the real zevpicker.exe from a fresh program
# folder under Wine on the current (Xvfb) display, drives it with xdotool and reads what it shows.
# Sourced by tests/e2e/test_*.sh, which ctest runs on a desktop of their own (scripts/on-desktop).
set -euo pipefail
E2E_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$E2E_TOP/scripts/wine-env.sh"
. "$E2E_TOP/tests/e2e/window.sh"
E2E_EXE="${E2E_EXE:-$E2E_TOP/build/windows-tests/bin/zevpicker.exe}"
E2E_DIR=$(mktemp -d /tmp/zev-e2e.XXXXXX)
# The case's own records stay out of the program's folder, which holds only what the program made.
E2E_LOGS=$(mktemp -d /tmp/zev-e2e-logs.XXXXXX)
export ZEV_URL_LOG="$E2E_LOGS/urls.log"
# The stub launcher records whether the main window (its X id in this file) was on the screen.
export ZEV_WATCH_FILE="$E2E_LOGS/main-window" ZEV_WATCH_LOG="$E2E_LOGS/window-at-open.log"
export PATH="$E2E_TOP/tests/e2e/bin:$PATH"
: >"$ZEV_URL_LOG"
cp "$E2E_EXE" "$E2E_DIR/"
E2E_PID=
E2E_WID=
E2E_CAPTION="ZEV取色助手1.3"
E2E_HELPER="$E2E_TOP/build/windows-tests/bin/e2e_helper.exe"
E2E_HOLD_PID=
E2E_HOLD_OUT=$(mktemp /tmp/zev-e2e-hold.XXXXXX)

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
  [ -n "$E2E_HOLD_PID" ] && kill "$E2E_HOLD_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_DIR" "$E2E_LOGS" "$E2E_HOLD_OUT"
}
trap e2e_cleanup EXIT
trap 'exit 143' TERM INT

# A failing case leaves a screenshot of the display in build/e2e-failures/.
fail() {
  echo "FAIL: $*" >&2
  mkdir -p "$E2E_TOP/build/e2e-failures"
  import -window root "$E2E_TOP/build/e2e-failures/$(basename "$0" .sh).png" 2>/dev/null || true
  exit 1
}
expect_eq() { [ "$1" == "$2" ] || fail "$3: expected [$2], got [$1]"; }

# Starts the program and waits for its main window.
# Wine's desktop process resets the root window and the pointer when it starts, so the known
# screen (a grey root, the pointer resting at 900,700 away from the window) is set up afterwards.
start_program() {
  start_program_only
  set_up_screen
}
start_program_only() {
  (cd "$E2E_DIR" && exec wine "$E2E_DIR/zevpicker.exe") >/dev/null 2>&1 &
  E2E_PID=$!
  wait_main_window
  echo "$E2E_WID" >"$ZEV_WATCH_FILE"
}
# Waits for the main window (300 looks, some 30 seconds); a program that ends before it shows
# fails the case at once, with its exit status, instead of being waited for.
wait_main_window() {
  local status
  for _ in $(seq 1 300); do
    E2E_WID=$(wait_window "$E2E_CAPTION" 1) && return 0
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      status=0
      wait "$E2E_PID" 2>/dev/null || status=$?
      E2E_PID=
      fail "the program ended with exit status $status before its main window appeared"
    fi
  done
  fail "main window did not appear"
}
set_up_screen() {
  xsetroot -solid '#404040'
  xdotool mousemove --sync 900 700
}

# Waits until the program has ended by itself (N tenths of a second) with exit status 0; fails
# otherwise, also when it crashed or reported a failure.
wait_exit() {
  local status=0
  for _ in $(seq 1 "${1:-300}"); do
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      wait "$E2E_PID" 2>/dev/null || status=$?
      E2E_PID=
      [ "$status" -eq 0 ] || fail "program ended with exit status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "program did not end"
}

# Another Windows program holds a file of the program's folder open: "none" lets nobody else open
# it, "read" lets others read it but not write it. Waits until it does.
hold_file() { # name, none|read
  : >"$E2E_HOLD_OUT"
  (cd "$E2E_DIR" && exec wine "$E2E_HELPER" hold "$1" "$2") >>"$E2E_HOLD_OUT" 2>/dev/null &
  E2E_HOLD_PID=$!
  wait_until 300 grep -q '^held' "$E2E_HOLD_OUT" || fail "could not hold $1: $(cat "$E2E_HOLD_OUT")"
}
release_file() {
  kill "$E2E_HOLD_PID" 2>/dev/null || true
  wait "$E2E_HOLD_PID" 2>/dev/null || true
  E2E_HOLD_PID=
}

# The colour of a screen pixel as RRGGBB.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -oE '#[0-9A-Fa-f]{6}' | head -n1 | tr -d '#' |
    tr a-f A-F
}

# The main window was out of sight each time the program asked the shell to open an address. It
# is hidden before the exit page opens and destroyed 200 ms later, so a launcher that comes late
# finds it gone; a window still on the screen takes Wine (with no window manager) about two
# seconds to take down, so the launcher finds it there.
expect_hidden_at_open() {
  local states
  states=$(tr '\n' ' ' <"$ZEV_WATCH_LOG" 2>/dev/null || true)
  [ -n "$states" ] || fail "$1: no address was opened"
  for s in $states; do
    [ "$s" = IsUnMapped ] || [ "$s" = gone ] || fail "$1: the main window was $s when the address was opened"
  done
}

# Waits up to N tenths of a second for a command to succeed.
wait_until() {
  local n=$1
  shift
  for _ in $(seq 1 "$n"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
pixel_is() { [ "$(screen_pixel "$1" "$2")" == "$3" ]; }
pixel_is_not() { [ "$(screen_pixel "$1" "$2")" != "$3" ]; }

clipboard_text() { xclip -o -selection clipboard 2>/dev/null || true; }
# Waits up to ten seconds for the clipboard to hold that text.
wait_clipboard() {
  for _ in $(seq 1 100); do
    [ "$(clipboard_text)" == "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Clicks at a point of the main window's client area.
click_client() { client_click "$E2E_WID" "$@"; }
click_exit_button() { click_exit_button_of "$E2E_WID"; }

# Screen points of the main window (its client area at gx, gy): a point of the magnifier's picture,
# which the scroll-bar panel covers while picking is off, and the first row of each list.
main_points() {
  read -r gx gy gw _ <<<"$(window_geometry "$E2E_WID")"
  zoom_x=$((gx + 7 + 1 + 6 + 20)) zoom_y=$((gy + 72 + 1 + 26 + 10))
  hist_row_x=$((gx + 7 + 9 + 200)) hist_row_y=$((gy + 12 + 60 + 145 + 34 + 20 + 7 + 8))
  fav_row_x=$((gx + gw - 13 - 1 - 286 + 9 + 200)) fav_row_y=$((gy + 72 + 1 + 22 + 7 + 8))
}
# Waits until the magnifier shows the grey root under the resting pointer: picking is on.
wait_magnifier_grey() { main_points; wait_until "${1:-200}" pixel_is "$zoom_x" "$zoom_y" 404040; }
# Waits until the newest history row is drawn in the grey root's colour: it has been sampled.
wait_grey_sampled() { main_points; wait_until "${1:-200}" pixel_is "$hist_row_x" "$hist_row_y" 404040; }
