#!/usr/bin/env bash
# Brings the Debian packages a job needs, by group:
#   scripts/install-deps.sh            building and playing (./play)
#   scripts/install-deps.sh test       that, plus the virtual display, the system font, and the
#                                      format and analysis tools the tests and CI use (./test)
#   scripts/install-deps.sh assets     the sound tools, only to regenerate assets (tools/assets)
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

BUILD=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libstb-dev libvorbis-dev
  libbullet-dev librecast-dev nlohmann-json3-dev libtinygltf-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
case "${1:-build}" in
  build) PACKAGES=("${BUILD[@]}") ;;
  test) PACKAGES=("${BUILD[@]}" clang-14 clang-format-14 clang-tidy-14 xvfb xauth fonts-dejavu-core) ;;
  assets) PACKAGES=(espeak-ng sox) ;;
  *) echo "install-deps: unknown group '$1' (build, test or assets)" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
