#!/usr/bin/env bash
# Installs the Debian packages the build and tests need. Fast when all are present. Prints one
# line per step; apt's own output goes to a log file, named (with its last lines) when a step fails.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang libclang-rt-14-dev
  nlohmann-json3-dev libpugixml-dev libsdl2-dev libsdl2-ttf-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "bootstrap: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
log="${TMPDIR:-/tmp}/vexo-bootstrap-$$.log"
: >"$log"
# One step: its line, then its output into the log; on failure the log is named with its tail.
step() {
  local what="$1"
  shift
  echo "bootstrap: $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "bootstrap: failed: $what (apt's output is in $log; its last lines:)" >&2
    tail -n 15 "$log" >&2
    exit 1
  fi
}
export DEBIAN_FRONTEND=noninteractive
step "updating the package lists" $sudo apt-get update -q
step "installing ${missing[*]}" $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
rm -f "$log"
echo "bootstrap: done"
