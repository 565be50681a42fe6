/*
 * Gives coil arrays checked access: writing grows the array with zeros up to the index, while
 * reading returns 0 outside it and never resizes.
 */
#include "model/design_state.h"

#include <stdexcept>

namespace veltrano {

Single& CoilAt(SingleArray& array, int index) {
  if (index < 0) throw std::out_of_range("coil index below the first position");
  // Resizing to index + 1 keeps earlier entries; for example, size 3 and index 5 give size 6, with
  // entries 3 to 5 at 0.
  if (static_cast<std::size_t>(index) >= array.size()) array.resize(static_cast<std::size_t>(index) + 1, 0.0f);
  return array[static_cast<std::size_t>(index)];
}

Single CoilValue(const SingleArray& array, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return 0.0f;
  return array[static_cast<std::size_t>(index)];
}

}  // namespace veltrano
