#!/usr/bin/env bash
# Makes sure every package in tools/debian-packages.txt is installed, then configures and
# builds one CMake preset. Sourced by ./test and ./play; never asks a question.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

strut_missing_packages() {
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done <"$root/tools/debian-packages.txt"
}

strut_install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Strut needs these Debian 12 packages or their equivalents:" >&2
    grep -v '^#' "$root/tools/debian-packages.txt" | grep -v '^$' | sed 's/^/  /' >&2
    return 0
  fi
  local missing
  missing="$(strut_missing_packages | tr '\n' ' ')"
  [[ -z "${missing// /}" ]] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  if [[ "$(id -u)" != 0 ]]; then
    sudo="sudo"
    echo "(through sudo, since you are not root)"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq --no-install-recommends $missing
}

strut_build() {
  local preset="$1"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
