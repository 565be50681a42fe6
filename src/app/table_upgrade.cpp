#include "app/table_upgrade.h"

namespace veltrano {

void AddUserTableFields() {}

}  // namespace veltrano
