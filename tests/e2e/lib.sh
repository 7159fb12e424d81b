# Helpers for the end-to-end cases: each case runs the real zevpicker.exe from a fresh program
# folder under Wine on the current (Xvfb) display, drives it with xdotool and reads what it shows.
# Sourced by tests/e2e/test_*.sh, which ctest runs inside scripts/with-wine.
set -euo pipefail
E2E_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$E2E_TOP/scripts/wine-env.sh"
E2E_EXE="$E2E_TOP/build/windows/bin/zevpicker.exe"
E2E_DIR=$(mktemp -d /tmp/zev-e2e.XXXXXX)
export ZEV_URL_LOG="$E2E_DIR/urls.log"
export PATH="$E2E_TOP/tests/e2e/bin:$PATH"
: >"$ZEV_URL_LOG"
cp "$E2E_EXE" "$E2E_DIR/"
E2E_PID=
E2E_WID=
E2E_CAPTION="ZEV取色助手1.3"

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" == "$2" ] || fail "$3: expected [$2], got [$1]"; }

# Starts the program and waits for its main window.
start_program() {
  xsetroot -solid '#404040'
  (cd "$E2E_DIR" && exec wine "$E2E_DIR/zevpicker.exe") >/dev/null 2>&1 &
  E2E_PID=$!
  E2E_WID=$(wait_window "$E2E_CAPTION" 150) || fail "main window did not appear"
}

# Prints the id of the first visible window with that exact title, waiting up to N tenths of a second.
wait_window() {
  local id
  for _ in $(seq 1 "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# X, Y, WIDTH, HEIGHT of a window's client area on the screen.
window_geometry() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/{printf "%s ", $2}'
}

# Waits until the program has ended by itself (N tenths of a second); fails otherwise.
wait_exit() {
  for _ in $(seq 1 "${1:-100}"); do
    kill -0 "$E2E_PID" 2>/dev/null || { wait "$E2E_PID" 2>/dev/null || true; E2E_PID=; return 0; }
    sleep 0.1
  done
  fail "program did not end"
}

# Clicks at a point of the main window's client area.
click_client() { # x y [button]
  local g
  read -r gx gy _ _ <<<"$(window_geometry "$E2E_WID")"
  xdotool mousemove --sync $((gx + $1)) $((gy + $2)) click "${3:-1}"
}

# The colour of a screen pixel as RRGGBB.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -oE '#[0-9A-Fa-f]{6}' | head -n1 | tr -d '#' |
    tr a-f A-F
}

clipboard_text() { xclip -o -selection clipboard 2>/dev/null || true; }

# Layout positions in the main window's client area (578 by 560 outer).
# The control column sits at the right, 13 px in from the edge, 237 wide, from y = 12+60+145+34.
column_x() { read -r _ _ w _ <<<"$(window_geometry "$E2E_WID")"; echo $((w - 13 - 237 + $1)); }
column_y() { echo $((12 + 60 + 145 + 34 + $1)); }
click_exit_button() { click_client "$(column_x $((117 + 52)))" "$(column_y $((170 + 13)))"; }
