# Finding and clicking the program's windows on the X display (no window manager needed).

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

# Clicks at a point of a window's client area: window x y [button].
client_click() {
  local gx gy
  read -r gx gy _ _ <<<"$(window_geometry "$1")"
  xdotool mousemove --sync $((gx + $2)) $((gy + $3)) click "${4:-1}"
}

# The main window's control column sits at the right, 13 px in from the edge, 237 wide, below
# the frame top (12), the banner strip (60), the top panel (145) and the value bar (34).
column_x() { local w; read -r _ _ w _ <<<"$(window_geometry "$1")"; echo $((w - 13 - 237 + $2)); }
column_y() { echo $((12 + 60 + 145 + 34 + $1)); }
# The button's centre: left 117 + 52, top 170 + 13 in the column.
click_exit_button_of() { client_click "$1" "$(column_x "$1" 169)" "$(column_y 183)"; }
