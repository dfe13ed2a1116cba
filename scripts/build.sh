#!/usr/bin/env bash
# Configures and builds the project. Usage: build.sh <build-dir> [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build_dir="${1:-$root/build}"
source "$root/scripts/ccache_env.sh"
shift || true
# Unity batches and precompiled headers: a cold build is a third of the
# compile work (off by default for local edit-and-debug builds).
cmake -S "$root" -B "$build_dir" -G Ninja -DKIVU_UNITY_BUILD=ON -DKIVU_PCH=ON "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
