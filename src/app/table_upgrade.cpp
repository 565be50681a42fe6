#include "app/table_upgrade.h"

#include "model/context.h"

namespace veltrano {

void AddUserTableFields(DesignContext& ctx) {
  if (ctx.records) ctx.records->UpgradeTable();
}

}  // namespace veltrano
