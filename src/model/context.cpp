/*
 * Builds the design context and supplies its default clock, today's local date.
 */
#include "model/context.h"

#include <ctime>

#include "model/design_input.h"
#include "model/winding_input.h"

namespace veltrano {

DesignContext::DesignContext(Host& h, std::filesystem::path dir) : sheet(std::move(dir)), host(h) {}
DesignContext::~DesignContext() = default;

CalendarDate LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return CalendarDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace veltrano
