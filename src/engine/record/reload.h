// The reload of a stored design: the data manager's "重新计算(&N)" takes the record it shows back
// into the two design windows, so that the designer can change it and run the design again. It
// only fills fields; no calculation runs.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "model/context.h"

namespace veltrano {

// A stored design as the data manager shows it at the moment of the reload, edits not yet
// written included. By column name: the text of each bound box; "1" or "0" for a check box; for
// an option group the code of the option shown selected, "" when none is.
struct StoredDesign {
  std::map<std::string, std::string, std::less<>> values;

  // "" for a column that is not there.
  const std::string& Value(std::string_view column) const;
};

// The grade names of older records under their current names ("DW620-50" is now "50W600");
// any other text comes back unchanged. Exact, case-sensitive comparison of the whole text.
std::string UpdatedGradeName(std::string_view grade);

// Discards the wizard and makes it afresh with its load defaults (which delete the sheet blocks
// and the curve picture and discard the winding window), copies the design input into it, lets
// the winding window be made with its proposals and copies the winding fields over them, each
// in the order that the hooks need (an option group before the boxes its selection presets);
// then hides the winding window and shows the wizard on its first page. A value the wizard
// cannot take (a grade not in its list, a code outside its group) keeps the default.
void ReloadStoredDesign(DesignContext& ctx, const StoredDesign& record);

}  // namespace veltrano
