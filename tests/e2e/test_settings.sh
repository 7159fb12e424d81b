#!/usr/bin/env bash
# Settings and list files across runs: a first run creates the four files with the keys in their
# order; a hand-edited file keeps its other keys, sections and comments; out-of-range values
# are written back as the program holds them; list files with lone CR or LF come back with CR LF.
# The first run ends by the close box (Alt+F4 sends the same close command), the second by the
# exit button.
. "$(dirname "$0")/lib.sh"

start_program
wait_magnifier_grey || fail "picking did not start"
xdotool windowfocus --sync "$E2E_WID" key --clearmodifiers alt+F4
wait_exit
keys=$(grep -o '^[A-Za-z]*=' "$E2E_DIR/default" | tr -d '=' | tr '\n' ' ')
expect_eq "$keys" "PasteType ColorValType left top CbColorPre AlwaysOnTop " "keys of a new file"
for f in colors fav favcol; do [ -f "$E2E_DIR/$f" ] || fail "$f not written by the close box"; done
# A normal end opens the home page once, after the files were written.
wait_until 100 test -s "$ZEV_URL_LOG" || fail "no page opened by the close box"
sleep 0.5 # time for a second page, which must not come
expect_eq "$(cat "$ZEV_URL_LOG")" "http://127.0.0.1:8765/" "pages opened by the close box"
expect_hidden_at_open "close box"

printf '; my notes\r\n[other]\r\nx=1\r\n[default]\r\nPasteType=5\r\nextra=keep me\r\nColorValType=9\r\nCbColorPre=2\r\nAlwaysOnTop=abc\r\n[last]\r\ny=2\r\n' \
  >"$E2E_DIR/default"
printf 'one\rtwo\nthree' >"$E2E_DIR/fav"
printf '255\n65280' >"$E2E_DIR/favcol"
start_program
wait_magnifier_grey || fail "picking did not start in the second run"
click_exit_button
wait_exit
expected=$(printf '; my notes\r\n[other]\r\nx=1\r\n[default]\r\nPasteType=-1\r\nextra=keep me\r\nColorValType=-1\r\nCbColorPre=2\r\nAlwaysOnTop=1\r\nleft=20\r\ntop=10\r\n[last]\r\ny=2\r\n')
actual=$(cat "$E2E_DIR/default")
[ "$actual" == "$expected" ] || fail "settings file: $(od -c "$E2E_DIR/default" | head -20)"
expect_eq "$(od -An -c "$E2E_DIR/fav" | tr -s ' \n' ' ')" " o n e \\r \\n t w o \\r \\n t h r e e \\r \\n " "fav"
expect_eq "$(od -An -c "$E2E_DIR/favcol" | tr -s ' \n' ' ')" " 2 5 5 \\r \\n 6 5 2 8 0 \\r \\n " "favcol"
echo "settings: ok"
