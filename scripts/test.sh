#!/usr/bin/env bash
# Builds every test and runs them: first a plain build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the thread-pool,
# UI-queue, claiming-calculation and report-archive tests under
# ThreadSanitizer (the list is in CMakeLists.txt), then every fuzz target
# within a total of 5 minutes shared out by the cores (skip all three with
# --no-sanitize).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=1
[ "${1:-}" = "--no-sanitize" ] && sanitize=0

# With KIVU_PRUNE_BUILDS=1 (CI) each build folder is removed once its tests
# passed, so the disk holds one build at a time besides the compiler cache.
prune() { [ "${KIVU_PRUNE_BUILDS:-0}" = 1 ] && rm -rf "$1" || true; }
# Each stage's time since the start, for the build and test times in bench/README.md.
start=$SECONDS
stage() { echo "== stage $1 done at $((SECONDS - start)) s"; }

bash "$root/scripts/check-links.sh"
# Every include of src/ goes down the layers of src/layers.txt (python3 comes
# with the packages).
bash "$root/scripts/install-deps.sh"
python3 "$root/scripts/check-layers.py"
bash "$root/scripts/build.sh" "$root/build"
stage "plain build"
(cd "$root/build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
stage "plain tests"
prune "$root/build"

if [ "$sanitize" = 1 ]; then
  # Batched like the plain build, at the sanitizer build's -O1: at -O0 the
  # sanitized suite took several times as long to run. clang, as the fuzz
  # targets are: it compiled the instrumented tree in about 60 % of GCC's
  # compile work, and the plain build's GCC keeps both compilers' warnings
  # and faults in view. No precompiled headers there: clang writes the build
  # folder's paths into them, so no compile of another clone would hit the
  # cache, and they saved under a tenth of a batch's compile.
  bash "$root/scripts/build.sh" "$root/build-asan" -DKIVU_SANITIZE=ON -DKIVU_BUILD_BENCH=OFF \
       -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKIVU_PCH=OFF
  stage "sanitized build"
  (cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure --parallel "$(nproc)" --timeout 900)
  stage "sanitized tests"
  prune "$root/build-asan"
  bash "$root/scripts/build.sh" "$root/build-tsan" -DKIVU_TSAN=ON -DCMAKE_BUILD_TYPE=Debug
  stage "thread build"
  (cd "$root/build-tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
     ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
  stage "thread tests"
  prune "$root/build-tsan"
  bash "$root/scripts/fuzz.sh"
  stage "fuzz"
fi
