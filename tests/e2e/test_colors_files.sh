#!/usr/bin/env bash
# A ".colors" file opened and saved again through the program's dialogs keeps every byte of every
# line, also of lines that code page 936 cannot decode; only the line ends become CR LF.
. "$(dirname "$0")/lib.sh"

# Answers the file dialog of that caption with a file name of the program's folder, and waits until
# the dialog is off the screen (without a window manager that takes a while), so that it takes no
# click meant for the main window.
answer_dialog() { # caption, file name
  local dialog
  dialog=$(wait_window "$1" 300) || fail "the dialog $1 did not appear"
  xdotool windowfocus --sync "$dialog" type --delay 20 "$2"
  xdotool key --clearmodifiers Return
  wait_until 300 bash -c "! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1" ||
    fail "the dialog $1 stayed"
}

printf 'x\x81\r\xef\xbf\xbd\n\xd1\xd5\xc9\xab\r\n#010203' >"$E2E_DIR/mine.colors"
start_program
wait_magnifier_grey || fail "picking did not start"
click_client "$(column_x "$E2E_WID" 51)" "$(column_y 14)" # picking off: nothing is sampled now
wait_until 100 pixel_is_not "$zoom_x" "$zoom_y" 404040 || fail "picking did not stop"
click_client "$(column_x "$E2E_WID" $((117 + 52)))" "$(column_y $((58 + 13)))" # open
answer_dialog "打开" mine.colors
# The first row, "x" and a lone lead byte, has no colour: it is drawn white.
wait_until 100 pixel_is "$hist_row_x" "$hist_row_y" FFFFFF || fail "the opened rows did not show"
click_client "$(column_x "$E2E_WID" $((117 + 52)))" "$(column_y $((113 + 13)))" # save as
answer_dialog "另存为" again.colors
wait_until 100 test -s "$E2E_DIR/again.colors" || fail "again.colors was not written"
expect_eq "$(od -An -tx1 -v "$E2E_DIR/again.colors" | tr -d ' \n')" \
  "$(printf 'x\x81\r\n\xef\xbf\xbd\r\n\xd1\xd5\xc9\xab\r\n#010203\r\n' | od -An -tx1 -v | tr -d ' \n')" \
  "the saved lines"
click_exit_button
wait_exit
echo "colors files: ok"
