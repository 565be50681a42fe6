#!/bin/sh
# Writes again what the example designs' quick design gives, after a deliberate change of the
# engine or of an example's input:
#
#   scripts/update-examples.sh BUILD_DIR
#
# BUILD_DIR is a build configured with -DVELTRANO_TESTS=ON. The script builds the engine tests
# there and runs the test that compares each file of examples/designs/ with its quick design
# with VELTRANO_UPDATE_EXAMPLES=1: instead of comparing, it writes into each example file the
# windings its quick design settles on (Dm, MainCoilTurns, Da, AuxCoilTurns: two quick designs,
# then again from the written windings until they stay), and into examples/designs/README.md
# that design's row of the table of figures and, for a resistance-start example, the rows of the
# table of start windings (its own, and those of the changed runs the test lists). Review the
# change with `git diff examples/designs`, then build again: the program carries the example
# files and seeds a new design database with them.
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
cmake --build "$build" --target engine_tests
VELTRANO_UPDATE_EXAMPLES=1 "$build/tests/engine/engine_tests" \
  --gtest_filter='Shipped/ExampleMotors.FileCarriesItsSettledWindingsAndTheReadmeItsFigures/*'
