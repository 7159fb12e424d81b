#!/usr/bin/env bash
# The magnifier shows the screen around the resting pointer enlarged twice at the first level,
# with the black cross-hair on the pointer's place, and the hint line follows the pointer.
. "$(dirname "$0")/lib.sh"

start_program
# A known picture under the pointer: red left of x=800, blue from x=800 on (an X window of our own).
convert -size 200x120 xc:'#FF0000' -fill '#0000FF' -draw 'rectangle 100,0 199,119' "$E2E_DIR/pattern.png"
display -geometry +700+540 -title pattern "$E2E_DIR/pattern.png" &
pattern_pid=$!
trap 'kill $pattern_pid 2>/dev/null || true; e2e_cleanup' EXIT
wait_until 100 pixel_is 750 560 FF0000 || fail "the pattern window did not show"
wait_magnifier_grey || fail "picking did not start"
xdotool mousemove --sync 800 600
read -r gx gy _ _ <<<"$(window_geometry "$E2E_WID")"
# ImgZoom: the top panel's bevel (1) and Panel9's place (6, 26) inside the magnifier panel.
zx=$((gx + 7 + 1 + 6))
zy=$((gy + 72 + 1 + 26))
wait_until 50 pixel_is $((zx + 100)) $((zy + 20)) FF0000 || fail "the magnifier did not follow the pointer"
# Level 1: source 118 by 54 centred on the pointer, cross-hair centre (118, 54).
expect_eq "$(screen_pixel $((zx + 100)) $((zy + 20)))" FF0000 "left of the pointer, enlarged"
expect_eq "$(screen_pixel $((zx + 140)) $((zy + 20)))" 0000FF "right of the pointer, enlarged"
expect_eq "$(screen_pixel $((zx + 118)) $((zy + 40)))" 000000 "vertical cross-hair line"
expect_eq "$(screen_pixel $((zx + 150)) $((zy + 54)))" 000000 "horizontal cross-hair line"
expect_eq "$(screen_pixel $((zx + 150)) $((zy + 56)))" 0000FF "below the cross-hair"
# The red-blue edge lies at 2 x 59 = 118 in the picture: pixels well inside each side only.
expect_eq "$(screen_pixel $((zx + 115)) $((zy + 20)))" FF0000 "edge, red side"
expect_eq "$(screen_pixel $((zx + 121)) $((zy + 20)))" 0000FF "edge, blue side"
click_exit_button
wait_exit
echo "magnifier: ok"
