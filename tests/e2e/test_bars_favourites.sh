#!/usr/bin/env bash
# With picking off, each step of a scroll bar puts the new value on the clipboard (text mode);
# a favourite added in one run is there, in its colour, in the next.
. "$(dirname "$0")/lib.sh"

start_program
wait_grey_sampled || fail "the grey root was not sampled"
click_client "$(column_x "$E2E_WID" 57)" "$(column_y 98)" # add the current colour (#404040)
wait_until 50 pixel_is "$fav_row_x" "$fav_row_y" 404040 || fail "the favourite's row did not appear"
click_client "$(column_x "$E2E_WID" 51)" "$(column_y 14)" # picking off: the scroll bars show
wait_until 50 pixel_is_not "$zoom_x" "$zoom_y" 404040 || fail "the scroll bars did not show"
# SbR's right arrow: the bars stand at 0, so red steps to 1, then 2.
read -r _ _ gw _ <<<"$(window_geometry "$E2E_WID")"
arrow_x=$((7 + 1 + 50 + 185 - 8))
arrow_y=$((72 + 1 + 38 + 10))
click_client "$arrow_x" "$arrow_y"
wait_clipboard "#010000" || fail "first step: [$(clipboard_text)]"
click_client "$arrow_x" "$arrow_y"
wait_clipboard "#020000" || fail "second step: [$(clipboard_text)]"
click_exit_button
wait_exit
expect_eq "$(od -An -c "$E2E_DIR/fav" | tr -s ' \n' ' ')" " # 4 0 4 0 4 0 \\r \\n " "fav"
expect_eq "$(od -An -c "$E2E_DIR/favcol" | tr -s ' \n' ' ')" " 4 2 1 0 7 5 2 \\r \\n " "favcol"

start_program
main_points
wait_until 50 pixel_is "$fav_row_x" "$fav_row_y" 404040 ||
  fail "the favourite's row in the next run: $(screen_pixel "$fav_row_x" "$fav_row_y")"
click_exit_button
wait_exit
echo "bars and favourites: ok"
