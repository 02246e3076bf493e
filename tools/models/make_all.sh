#!/usr/bin/env bash
# Regenerates every model in content/models/ from the scripts beside this file
# (Blender in background mode; its glTF exporter needs numpy). The .glb files
# are committed: playing and CI never need Blender.
#   tools/models/make_all.sh            every model
#   tools/models/make_all.sh kangaroo   one script
#   tools/models/make_all.sh --shots    also pictures of every model and clip in build/model-shots/
set -euo pipefail
cd "$(dirname "$0")/../.."

need=()
command -v blender >/dev/null || need+=(blender)
dpkg-query -W -f='${Status}' python3-numpy 2>/dev/null | grep -q "install ok installed" || need+=(python3-numpy)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${need[@]}"
fi

shots=0
scripts=()
for arg in "$@"; do
  case "$arg" in
    --shots) shots=1 ;;
    *) scripts+=("tools/models/$arg.py") ;;
  esac
done
if [ ${#scripts[@]} -eq 0 ]; then
  for s in tools/models/*.py; do
    case "$(basename "$s")" in modelkit.py | shot_list.py) ;; *) scripts+=("$s") ;; esac
  done
fi

for s in "${scripts[@]}"; do
  echo "== $s"
  # Blender reports a failed script but still exits 0; its output says so.
  out="$(blender -b --factory-startup -noaudio -P "$s" 2>&1)"
  echo "$out" | grep -E "^wrote " || true
  if echo "$out" | grep -qE "^Traceback|Error: Python"; then
    echo "$out" | tail -20
    exit 1
  fi
done

if [ "$shots" = 1 ]; then
  shot=build/release/app/model-shot
  [ -x "$shot" ] || { echo "build the release preset first (model-shot)"; exit 1; }
  mkdir -p build/model-shots
  python3 tools/models/shot_list.py | while read -r model args; do
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER=offscreen "$shot" --content content --model "$model" $args --out "build/model-shots/$model.png"
  done
fi
