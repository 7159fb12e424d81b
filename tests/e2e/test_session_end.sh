#!/usr/bin/env bash
# The end of the Windows session is a normal end: told by WM_ENDSESSION that the session ends, the
# program writes its settings and lists and opens the home page before the system would end it.
. "$(dirname "$0")/lib.sh"

start_program
wait_grey_sampled || fail "the grey root was not sampled"
click_client "$(column_x "$E2E_WID" 57)" "$(column_y 98)" # add the current colour (#404040)
wait_until 100 pixel_is "$fav_row_x" "$fav_row_y" 404040 || fail "the favourite's row did not appear"
answer=$(cd "$E2E_DIR" && wine "$E2E_HELPER" endsession "$E2E_CAPTION" 2>/dev/null | tr -d '\r')
expect_eq "$answer" "ended by itself" "what became of the program at the end of the session"
wait_exit
expect_eq "$(od -An -c "$E2E_DIR/fav" | tr -s ' \n' ' ')" " # 4 0 4 0 4 0 \\r \\n " "fav"
expect_eq "$(od -An -c "$E2E_DIR/favcol" | tr -s ' \n' ' ')" " 4 2 1 0 7 5 2 \\r \\n " "favcol"
grep -q '^#404040'$'\r''$' "$E2E_DIR/colors" || fail "colors: $(od -c "$E2E_DIR/colors" | head -5)"
grep -q '^AlwaysOnTop=1'$'\r''$' "$E2E_DIR/default" || fail "default: $(cat "$E2E_DIR/default")"
wait_until 100 test -s "$ZEV_URL_LOG" || fail "no page opened at the end of the session"
expect_eq "$(cat "$ZEV_URL_LOG")" "http://127.0.0.1:8765/" "page opened at the end of the session"
echo "session end: ok"
