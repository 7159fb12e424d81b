#!/usr/bin/env bash
# With picking off, each step of a scroll bar puts the new value on the clipboard (text mode);
# a favourite added in one run is there, in its colour, in the next.
. "$(dirname "$0")/lib.sh"

start_program
sleep 2.5 # picking is on and the grey root has been sampled
click_client "$(column_x "$E2E_WID" 57)" "$(column_y 98)" # add the current colour (#404040)
sleep 0.3
click_client "$(column_x "$E2E_WID" 51)" "$(column_y 14)" # picking off: the scroll bars show
sleep 0.5
# SbR's right arrow: the bars stand at 0, so red steps to 1, then 2.
read -r _ _ gw _ <<<"$(window_geometry "$E2E_WID")"
arrow_x=$((7 + 1 + 50 + 185 - 8))
arrow_y=$((72 + 1 + 38 + 10))
click_client "$arrow_x" "$arrow_y"
wait_clipboard "#010000" || fail "first step: [$(clipboard_text)]"
click_client "$arrow_x" "$arrow_y"
wait_clipboard "#020000" || fail "second step: [$(clipboard_text)]"
click_exit_button
wait_exit 100
expect_eq "$(od -An -c "$E2E_DIR/fav" | tr -s ' \n' ' ')" " # 4 0 4 0 4 0 \\r \\n " "fav"
expect_eq "$(od -An -c "$E2E_DIR/favcol" | tr -s ' \n' ' ')" " 4 2 1 0 7 5 2 \\r \\n " "favcol"

start_program
sleep 0.5
read -r gx gy gw _ <<<"$(window_geometry "$E2E_WID")"
fav_x=$((gx + gw - 13 - 1 - 286 + 9 + 200))
fav_y=$((gy + 72 + 1 + 22 + 7 + 8))
expect_eq "$(screen_pixel "$fav_x" "$fav_y")" 404040 "the favourite's row in the next run"
click_exit_button
wait_exit 100
echo "bars and favourites: ok"
