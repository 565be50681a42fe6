// The program's name, version and release, shown in the status bar and the information box.
#pragma once

#include "model/host.h"

#ifndef VELTRANO_VERSION
#define VELTRANO_VERSION "0.1"
#endif

namespace veltrano {

inline constexpr const char* kProgramVersion = VELTRANO_VERSION;
inline constexpr const char* kReleaseDate = "2025-06-01";
inline constexpr const char* kProgramDescription = "单相异步电动机设计程序";
inline constexpr const char* kMakerName = "Veltrano 开发组";

}  // namespace veltrano
