#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless; then builds and runs
# them again under AddressSanitizer and UndefinedBehaviorSanitizer (ORVANE_SANITIZE=0 skips that).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

# build_and_test <build folder> <label> <cmake options...>
build_and_test() {
  local dir="$1" label="$2"
  shift 2
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_BUILD_TESTS=ON "$@" >/dev/null
  local start
  start=$(date +%s)
  cmake --build "$dir" --parallel "$(nproc)"
  echo "build ($label): $(( $(date +%s) - start )) s"
  start=$(date +%s)
  (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
  echo "tests ($label): $(( $(date +%s) - start )) s"
}

build_and_test "${BUILD_DIR:-build}" plain -DORVANE_SANITIZE=OFF

if [ "${ORVANE_SANITIZE:-1}" != "0" ]; then
  # Leaks are not checked: Qt and the injector keep process-wide objects until exit.
  export ASAN_OPTIONS="detect_leaks=0:detect_stack_use_after_return=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$ROOT/scripts/ubsan.supp"
  build_and_test "${SANITIZE_BUILD_DIR:-build-sanitize}" sanitized -DORVANE_SANITIZE=ON
fi
