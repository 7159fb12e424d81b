# Sourced by the scripts that run Windows programs under Wine: the project-local prefix, code page 936
# as on the users' machines, quiet logs.
_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZEV_BASE_PREFIX="$_top/.cache/wineprefix"
export WINEPREFIX="${ZEV_WINEPREFIX:-$ZEV_BASE_PREFIX}"
export WINEDEBUG=-all
export LANG="${ZEV_LANG:-zh_CN.UTF-8}" LC_ALL="${ZEV_LANG:-zh_CN.UTF-8}"
export WINEARCH=win64
unset _top

display_usable() { [ -n "${DISPLAY:-}" ] && xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; }

# Bump when the prefix's set-up below changes, so that existing prefixes are made again.
ZEV_PREFIX_VERSION=4

# Creates the base prefix on first use: the CJK font standing in for the faces the program asks for,
# no HTML engine offered for download, and no crash dialog.
ensure_prefix() {
  local prefix=${1:-$ZEV_BASE_PREFIX}
  [ "$(cat "$prefix/.zev-ready" 2>/dev/null)" = "$ZEV_PREFIX_VERSION" ] && return
  rm -rf "$prefix"
  mkdir -p "$prefix"
  (
    export WINEPREFIX="$prefix"
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    local reg
    reg=$(mktemp --suffix=.reg)
    {
      printf 'Windows Registry Editor Version 5.00\r\n\r\n'
      printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
      for f in 宋体 SimSun 新宋体 NSimSun 黑体 SimHei "MS Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" Tahoma "Microsoft Sans Serif" "Segoe UI" System; do
        printf '"%s"="WenQuanYi Micro Hei"\r\n' "$f"
      done
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\r\n"mshtml"=""\r\n"mscoree"=""\r\n'
      # A crash ends the process at once with the exception's code: no dialog, no debugger.
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
      printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug]\r\n"Debugger"=""\r\n'
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
      for f in 宋体 SimSun 黑体 SimHei "MS Sans Serif" Tahoma "MS Shell Dlg" "MS Shell Dlg 2"; do
        printf '"%s"="WenQuanYi Micro Hei"\r\n' "$f"
      done
      printf '\r\n'
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
    wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
    rm -f "$reg"
    wineserver -w
  )
  echo "$ZEV_PREFIX_VERSION" >"$prefix/.zev-ready"
}

# Copies the base prefix for one desktop: the large, never written DLL folders as hard links, the rest
# (registry, user folders) as files of its own.
copy_prefix() { # base, copy
  mkdir -p "$2/drive_c/windows"
  (cd "$1" && find . -mindepth 1 -maxdepth 1 ! -name drive_c ! -name wineserver -print0 | xargs -0 cp -a -t "$2")
  (cd "$1/drive_c" && find . -mindepth 1 -maxdepth 1 ! -name windows -print0 | xargs -0 -r cp -a -t "$2/drive_c")
  local d
  for d in "$1"/drive_c/windows/* "$1"/drive_c/windows/.[!.]*; do
    [ -e "$d" ] || continue
    case ${d##*/} in
    system32 | syswow64 | winsxs) cp -al "$d" "$2/drive_c/windows/" ;;
    *) cp -a "$d" "$2/drive_c/windows/" ;;
    esac
  done
}

# Starts an Xvfb on a display number it picks itself; prints "PID DISPLAY".
start_xvfb() {
  local fifo pid n
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  pid=$!
  read -r -t 30 n <"$fifo" || n=
  rm -f "$fifo"
  [ -n "$n" ] || { kill "$pid" 2>/dev/null; echo "wine-env: could not start Xvfb" >&2; return 1; }
  echo "$pid :$n"
}
