#!/bin/sh
# Records the golden outputs of design-run again, after a deliberate change of the engine.
#
#   tests/harness/update-golden.sh BUILD_DIR
#
# BUILD_DIR is a build configured with -DVELTRANO_TESTS=ON. The script builds design-run and
# the harness tests there and runs the golden tests with VELTRANO_UPDATE_GOLDEN=1, which makes
# each of them write its run (with the fixed date of the tests) into tests/harness/golden/
# instead of comparing. Review the change with `git diff tests/harness/golden` before keeping it.
# A new golden run: create an empty tests/harness/golden/<reference design name>.out, rebuild,
# and run this script.
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
cmake --build "$build" --target design-run harness_tests
VELTRANO_UPDATE_GOLDEN=1 "$build/tests/harness/harness_tests" --gtest_filter='Runs/Golden.*'
