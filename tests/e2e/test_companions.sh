#!/usr/bin/env bash
# The companion windows from the main window's buttons: a colour taken from the random colours
# window reaches the clipboard; the about picture opens the home page for any button, its close
# button opens nothing; the help window opens once, at its place, and comes back from its minimised
# state at the next press.
. "$(dirname "$0")/lib.sh"

HOST="http://127.0.0.1:8765"

# Button centres in the main window's control column.
click_random_button() { click_client "$(column_x "$E2E_WID" $((5 + 52)))" "$(column_y $((141 + 12)))"; }
click_about_button() { click_client "$(column_x "$E2E_WID" $((117 + 52)))" "$(column_y $((141 + 13)))"; }
click_help_button() { click_client "$(column_x "$E2E_WID" $((5 + 52)))" "$(column_y $((170 + 13)))"; }

# Waits until no visible window has that exact title (N tenths of a second).
wait_gone() {
  for _ in $(seq 1 "${2:-50}"); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  return 1
}

visible_count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
url_count() { wc -l <"$ZEV_URL_LOG"; }
wait_urls() { # count, tenths of a second
  for _ in $(seq 1 "${2:-200}"); do
    [ "$(url_count)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_program
echo -n | xclip -selection clipboard
# A point on a scroll bar of the palette panel; the magnifier takes the same place while picking.
read -r mx my _ _ <<<"$(window_geometry "$E2E_WID")"
palette_pixel() { screen_pixel $((mx + 7 + 1 + 50 + 90)) $((my + 72 + 1 + 38 + 10)); }
sleep 2.5
magnifier=$(palette_pixel)

# Random colours: a click on bar 10 closes the window and copies that bar's colour as text.
click_random_button
rnd=$(wait_window "随机提取颜色" 50) || fail "random colours window did not appear"
read -r rx ry _ _ <<<"$(window_geometry "$rnd")"
bx=$((rx + 8 + 11 * 9 + 5))
by=$((ry + 48 + 25))
bar=$(screen_pixel "$bx" "$by")
xdotool mousemove --sync "$bx" "$by"
sleep 0.2
xdotool click 1
wait_gone "随机提取颜色" || fail "random colours window still shown after a bar click"
for _ in $(seq 1 50); do [ -n "$(clipboard_text)" ] && break; sleep 0.1; done
copied=$(clipboard_text)
expect_eq "$(echo "$copied" | tr a-f A-F)" "#$bar" "clipboard after a bar click"
# The button switched picking off: the palette replaced the magnifier, and no tick switches it back.
palette=$(palette_pixel)
[ "$palette" != "$magnifier" ] || fail "the magnifier still shows after the random colours window ($palette)"
sleep 1.5
expect_eq "$(palette_pixel)" "$palette" "palette a while after the random colours window"
# Picking itself is off: with the pointer resting over the root and the root turned green, a
# magnifier would show green within a tick; the palette shows what it showed.
xdotool mousemove --sync 900 700
main_points
zoom_before=$(screen_pixel "$zoom_x" "$zoom_y")
xsetroot -solid '#20A060'
wait_until 100 pixel_is 900 650 20A060 || fail "the root did not turn green"
if wait_until 20 pixel_is "$zoom_x" "$zoom_y" 20A060; then
  fail "the magnifier follows the screen after the random colours window: picking is still on"
fi
expect_eq "$(screen_pixel "$zoom_x" "$zoom_y")" "$zoom_before" "palette over the magnifier's place"
xsetroot -solid '#404040'

# Opened again and closed with Alt+F4: the clipboard stays as it was.
click_random_button
rnd=$(wait_window "随机提取颜色" 50) || fail "random colours window did not appear again"
read -r rx ry _ _ <<<"$(window_geometry "$rnd")"
xdotool mousemove --sync $((rx + 600)) $((ry + 20)) click 1
xdotool key alt+F4
wait_gone "随机提取颜色" || fail "Alt+F4 did not close the random colours window"
expect_eq "$(clipboard_text)" "$copied" "clipboard after closing without a choice"

# About: its close button opens nothing; presses of each button on the picture open the host.
click_about_button
about=$(wait_window "关于..." 50) || fail "about window did not appear"
read -r ax ay _ _ <<<"$(window_geometry "$about")"
xdotool mousemove --sync $((ax + 252 + 28)) $((ay + 205 + 13)) click 1
wait_gone "关于..." || fail "the about window's close button did not close it"
click_about_button
about=$(wait_window "关于..." 50) || fail "about window did not appear again"
read -r ax ay _ _ <<<"$(window_geometry "$about")"
xdotool mousemove --sync $((ax + 40)) $((ay + 60))
for button in 1 3 2; do xdotool click "$button"; done
xdotool mousemove --sync $((ax + 137 + 100)) $((ay + 135 + 10)) click --repeat 2 --delay 80 1
wait_urls 5 || fail "the about picture opened $(url_count) pages, 5 expected"
sleep 1
# Wine's shell completes a bare host with a final "/".
expect_eq "$(sed 's#/$##' "$ZEV_URL_LOG" | sort -u)" "$HOST" "addresses opened"
expect_eq "$(url_count)" 5 "pages opened"

# Help: one window at left 10, top 20, 1000 wide, however often its button is pressed.
click_help_button
help=$(wait_window "ZEV取色助手" 50) || fail "help window did not appear"
click_help_button
sleep 0.5
expect_eq "$(visible_count "ZEV取色助手")" 1 "help windows"
read -r hx hy hw hh <<<"$(window_geometry "$help")"
[ "$hx" -ge 10 ] && [ "$hx" -lt 30 ] || fail "help client left $hx (window left 10 expected)"
[ "$hy" -ge 20 ] && [ "$hy" -lt 60 ] || fail "help client top $hy (window top 20 expected)"
[ "$hw" -gt 980 ] && [ "$hw" -le 1000 ] || fail "help client width $hw"
[ "$hh" -le 708 ] && [ "$hh" -gt 650 ] || fail "help client height $hh"
expect_eq "$(url_count)" 5 "pages opened by the help window"

# Moved off the main window and minimised, as with its title bar: the next press brings it back.
# (With no window manager a minimised window stays on the screen as it was.)
help_window() { # what the helper does to the help window: move X Y, minimize, state
  local what=$1
  shift
  (cd "$E2E_DIR" && wine "$E2E_HELPER" "$what" "ZEV取色助手" "$@") 2>/dev/null | tr -d '\r'
}
help_shown() { [ "$(help_window state)" = shown ]; }
expect_eq "$(help_window move 640 20)" shown "help window after moving it"
expect_eq "$(help_window minimize)" minimised "help window after minimising it"
click_help_button
wait_until 50 help_shown || fail "the help window is $(help_window state) after a press"
echo "companions: ok"
