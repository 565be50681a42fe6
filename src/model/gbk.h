// GBK (code page 936) conversion for the calculation-sheet files, through glibc's iconv.
#pragma once
#include <string>
#include <string_view>

namespace veltrano {

// UTF-8 to GBK; a character GBK cannot hold becomes "?".
std::string Utf8ToGbk(std::string_view utf8);
// GBK to UTF-8; an invalid byte becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace veltrano
