#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine, idempotently.
# A second run with everything in place only checks and returns.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache="$top/.cache"
mkdir -p "$cache"

packages=(cmake ninja-build make g++ clang libclang-rt-14-dev mingw-w64 g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix wine wine64 xvfb xdotool xclip x11-xserver-utils x11-utils imagemagick
  fonts-wqy-microhei locales googletest dpkg-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  [ "$(id -u)" = 0 ] || { echo "setup: needs root to install: ${missing[*]}" >&2; exit 1; }
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Code page 936 for the program's texts under Wine.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$'; then
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi

# Source packages come from the Debian archive this machine already uses: its first "deb" entry for
# this release (deb822 .sources or one-line .list), copied as a "deb-src" entry.
apt_etc=${ZEV_APT_ETC:-/etc/apt} # another folder only to try the parsing out
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
archive_stanza() {
  local f
  for f in "$apt_etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v rel="$codename" 'BEGIN { RS = ""; FS = "\n" }
      {
        types = uris = suites = comps = signed = ""; enabled = "yes"
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^[ \t]*#/) continue
          if (match(line, /^[A-Za-z-]+:/)) {
            key = tolower(substr(line, 1, RLENGTH - 1)); val = substr(line, RLENGTH + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", val)
            if (key == "types") types = val; else if (key == "uris") uris = val
            else if (key == "suites") suites = val; else if (key == "components") comps = val
            else if (key == "signed-by") signed = val; else if (key == "enabled") enabled = tolower(val)
          }
        }
        if (enabled == "no" || (" " types " ") !~ / deb / || (" " suites " ") !~ (" " rel "[ -]")) next
        if (suites ~ /-security/) next
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uris, suites, comps
        if (signed != "") printf "Signed-By: %s\n", signed
        exit
      }' "$f" | grep . && return 0
  done
  for f in "$apt_etc"/sources.list "$apt_etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v rel="$codename" '$1 == "deb" {
        i = 2; signed = ""
        if ($2 ~ /^\[/) {
          for (; i <= NF; i++) {
            if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
            if ($i ~ /\]$/) { i++; break }
          }
        }
        uri = $i; suite = $(i + 1); suites = rel " " rel "-updates"
        if (suite != rel && suite != rel "-updates") next
        comps = ""; for (j = i + 2; j <= NF && $j !~ /^#/; j++) comps = comps (comps == "" ? "" : " ") $j
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uri, suites, comps
        if (signed != "") printf "Signed-By: %s\n", signed
        exit
      }' "$f" | grep . && return 0
  done
  return 1
}
need_src() {
  apt-get source --print-uris -qq "$1" >/dev/null 2>&1 && return
  src=/etc/apt/sources.list.d/zevpicker-deb-src.sources
  if [ ! -f "$src" ]; then
    local stanza
    stanza=$(archive_stanza) || {
      echo "setup: no \"deb\" entry for Debian $codename in /etc/apt/sources.list or /etc/apt/sources.list.d/," >&2
      echo "setup: so the source packages cannot be fetched. Add a \"deb-src\" entry for your Debian mirror," >&2
      echo "setup: e.g. a file $src holding the lines" >&2
      echo "setup:   Types: deb-src / URIs: <your Debian mirror> / Suites: $codename $codename-updates / Components: main" >&2
      echo "setup: and run again." >&2
      exit 1
    }
    printf '%s\n' "$stanza" >"$src"
  fi
  apt-get update -qq
}

fetch_src() { # $1 package, $2 folder name glob inside $cache/src
  local d
  d=$(ls -d "$cache"/src/$2 2>/dev/null | head -n1 || true)
  if [ -z "$d" ]; then
    need_src "$1"
    mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source -qq "$1" >/dev/null 2>&1)
    d=$(ls -d "$cache"/src/$2 | head -n1)
  fi
  echo "$d"
}

# libjpeg-turbo, static, for the Windows target.
jpeg_prefix="$cache/libjpeg-win64"
if [ ! -f "$jpeg_prefix/lib/libjpeg.a" ]; then
  jsrc=$(fetch_src libjpeg-turbo 'libjpeg-turbo-[0-9]*')
  rm -rf "$cache/build-libjpeg"
  cmake -S "$jsrc" -B "$cache/build-libjpeg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DWITH_SIMD=OFF -DENABLE_SHARED=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" -Wno-dev >/dev/null
  cmake --build "$cache/build-libjpeg" >/dev/null
  cmake --install "$cache/build-libjpeg" >/dev/null
fi

# Google Benchmark sources, built by our tree for the Windows target.
fetch_src benchmark 'benchmark-[0-9]*' >/dev/null
ln -sfn "$(ls -d "$cache"/src/benchmark-[0-9]* | head -n1)" "$cache/benchmark"
