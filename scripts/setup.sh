#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # The formatting check of the test command.
  clang-format
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  # The start-up benchmark's X event watcher.
  libxcb1-dev
  qt6-base-dev libgl-dev
  locales
  # Checks of the windows: PDF text, metric-compatible sans and mono fonts,
  # an X display for screenshots and the sanitizer build, driving it, images.
  poppler-utils fonts-liberation xvfb xdotool imagemagick
  # The tests under a real window manager: openbox, asked and read through
  # wmctrl and the X utilities (xwininfo, xprop).
  openbox wmctrl x11-utils
  # The installed desktop entry is checked.
  desktop-file-utils
  # The print system: libcups for the queue checks, and a private scheduler
  # with a cups-pdf queue for the printing tests.
  libcups2-dev cups printer-driver-cups-pdf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The preferences tests write and read under a US and a German locale.
for loc in en_US de_DE; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" sed -i "s/^# *${loc}.UTF-8 UTF-8/${loc}.UTF-8 UTF-8/" /etc/locale.gen
    grep -q "^${loc}.UTF-8 UTF-8" /etc/locale.gen || echo "${loc}.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
done
