#!/usr/bin/env bash
# Installs what building and testing need on a Debian or Ubuntu machine, when missing.
set -euo pipefail

need_build=(g++ cmake make pkg-config libncurses-dev)
need_test=(libgtest-dev libbenchmark-dev tmux)

packages=("${need_build[@]}")
[ "${1:-}" = "--tests" ] && packages+=("${need_test[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "Missing packages: ${missing[*]}. Please install them with your package manager." >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
