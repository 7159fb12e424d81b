#!/usr/bin/env bash
# The end of the Windows session: told by WM_ENDSESSION that the session ends, the program writes
# its settings and lists before the system would end it, also with the help window and its browser
# open, and hands no address to the shell: the exit page belongs to the program's own end.
. "$(dirname "$0")/lib.sh"

start_program
wait_grey_sampled || fail "the grey root was not sampled"
click_client "$(column_x "$E2E_WID" 57)" "$(column_y 98)" # add the current colour (#404040)
wait_until 100 pixel_is "$fav_row_x" "$fav_row_y" 404040 || fail "the favourite's row did not appear"
click_client "$(column_x "$E2E_WID" 57)" "$(column_y 183)" # help
wait_window "ZEV取色助手" 50 >/dev/null || fail "the help window did not appear"
answer=$(cd "$E2E_DIR" && wine "$E2E_HELPER" endsession "$E2E_CAPTION" 2>/dev/null | tr -d '\r')
expect_eq "$answer" "ended by itself" "what became of the program at the end of the session"
wait_exit
expect_eq "$(od -An -c "$E2E_DIR/fav" | tr -s ' \n' ' ')" " # 4 0 4 0 4 0 \\r \\n " "fav"
expect_eq "$(od -An -c "$E2E_DIR/favcol" | tr -s ' \n' ' ')" " 4 2 1 0 7 5 2 \\r \\n " "favcol"
grep -q '^#404040'$'\r''$' "$E2E_DIR/colors" || fail "colors: $(od -c "$E2E_DIR/colors" | head -5)"
grep -q '^AlwaysOnTop=1'$'\r''$' "$E2E_DIR/default" || fail "default: $(cat "$E2E_DIR/default")"
# An address handed to the shell now, after the program's end, is the only one the launcher sees.
after="http://127.0.0.1:8765/after-the-session"
(cd "$E2E_DIR" && wine "$E2E_HELPER" open "$after") >/dev/null 2>&1
wait_until 100 grep -q after-the-session "$ZEV_URL_LOG" || fail "the shell opened nothing at all"
expect_eq "$(cat "$ZEV_URL_LOG")" "$after" "addresses opened since the program started"
echo "session end: ok"
