# Sourced by the scripts that run Windows programs under Wine: one project-local prefix,
# code page 936 as on the users' machines (ZEV_WINE_LANG names another locale), quiet logs.
_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${ZEV_WINEPREFIX:-$_top/.cache/wineprefix}"
export WINEDEBUG=-all
export LANG="${ZEV_WINE_LANG:-zh_CN.UTF-8}" LC_ALL="${ZEV_WINE_LANG:-zh_CN.UTF-8}"
export WINEARCH=win64
unset _top

display_usable() { [ -n "${DISPLAY:-}" ] && xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; }

# Creates the prefix on first use, with the CJK font standing in for the faces the program asks for.
ensure_prefix() {
  [ -f "$WINEPREFIX/.zev-ready" ] && return
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
  local reg
  reg=$(mktemp --suffix=.reg)
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    for f in 宋体 SimSun 新宋体 NSimSun 黑体 SimHei "MS Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" Tahoma "Microsoft Sans Serif" "Segoe UI" System; do
      printf '"%s"="WenQuanYi Micro Hei"\r\n' "$f"
    done
    # No HTML engine is installed: keep Wine from offering to download one.
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\r\n"mshtml"=""\r\n"mscoree"=""\r\n'
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for f in 宋体 SimSun 黑体 SimHei "MS Sans Serif" Tahoma "MS Shell Dlg" "MS Shell Dlg 2"; do
      printf '"%s"="WenQuanYi Micro Hei"\r\n' "$f"
    done
    printf '\r\n'
  } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
  wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
  rm -f "$reg"
  wineserver -w
  touch "$WINEPREFIX/.zev-ready"
}

# Starts Xvfb on a free display number; sets ZEV_XVFB_PID for whoever must stop it.
start_xvfb() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    ZEV_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do
      display_usable && return 0
      kill -0 "$ZEV_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "wine-env: could not start Xvfb" >&2
  return 1
}
