#!/usr/bin/env bash
# The program that users get (make build): stripped, about 1 MB, and its about picture and its exit
# open the default promotion host, not the tests' loopback one.
E2E_EXE="$(cd "$(dirname "$0")/../.." && pwd)/build/windows/bin/zevpicker.exe"
. "$(dirname "$0")/lib.sh"

HOST="http://www.zev.example"

size=$(stat -c %s "$E2E_EXE")
[ "$size" -lt 2000000 ] || fail "the release program is $size bytes"
if x86_64-w64-mingw32-objdump -h "$E2E_EXE" | grep -q '\.debug_'; then fail "the release program carries debug information"; fi
[[ $(LC_ALL=C x86_64-w64-mingw32-nm "$E2E_EXE" 2>&1 || true) == *"no symbols"* ]] || fail "the release program carries symbols"

start_program
click_client "$(column_x "$E2E_WID" $((117 + 52)))" "$(column_y $((141 + 13)))"
about=$(wait_window "关于..." 100) || fail "about window did not appear"
read -r ax ay _ _ <<<"$(window_geometry "$about")"
xdotool mousemove --sync $((ax + 40)) $((ay + 60)) click 1
wait_until 300 test -s "$ZEV_URL_LOG" || fail "the about picture opened nothing"
# Wine's shell completes a bare host with a final "/".
expect_eq "$(cat "$ZEV_URL_LOG")" "$HOST/" "address opened by the about picture"
click_exit_button
wait_exit
wait_until 100 bash -c '[ "$(wc -l <"$0")" -ge 2 ]' "$ZEV_URL_LOG" || fail "no page opened at the end"
expect_eq "$(tail -n1 "$ZEV_URL_LOG")" "$HOST/" "page opened at the end"
echo "release: ok"
