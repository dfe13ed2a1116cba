#!/usr/bin/env bash
# Configures and builds the project. Usage: build.sh <build-dir> [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build_dir="${1:-$root/build}"
# Cache compiles by paths relative to the checkout's parent, so other clones and
# work trees on this machine reuse them; the cache is sized for three builds.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"
# Debug builds would otherwise key each compile by its build folder as well.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
shift || true
cmake -S "$root" -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
