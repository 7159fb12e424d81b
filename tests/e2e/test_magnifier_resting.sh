#!/usr/bin/env bash
# While the pointer rests, the magnifier still follows the screen under it: each change of the
# X window there shows in the picture. The pointer never moves in this case.
. "$(dirname "$0")/lib.sh"

start_program
wait_magnifier_grey || fail "picking did not start"
main_points
for colour in FF0000 00C000 0000FF 404040; do
  xsetroot -solid "#$colour"
  wait_until 50 pixel_is "$zoom_x" "$zoom_y" "$colour" || fail "the magnifier did not show the root turned $colour"
done
click_exit_button
wait_exit
