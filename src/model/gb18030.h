// GB18030 conversion for the calculation-sheet files, through glibc's iconv.
//
// GB18030 holds every character, and writes every character of GBK (code page 936) with the
// same bytes as GBK does (the euro sign alone excepted, which glibc's GBK writes as the single
// byte 0x80), so the files hold what GBK files held and read back as GBK files did.
// What GBK cannot hold (the "²" of the current-density unit A/mm², a character the designer
// typed) is written too, in four bytes, rather than lost as "?".
#pragma once
#include <string>
#include <string_view>

namespace veltrano {

// UTF-8 to GB18030; a byte that is not UTF-8 becomes "?".
std::string Utf8ToGb18030(std::string_view utf8);
// GB18030 to UTF-8; an invalid byte becomes U+FFFD.
std::string Gb18030ToUtf8(std::string_view bytes);

}  // namespace veltrano
