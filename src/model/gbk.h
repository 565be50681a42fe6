// GBK (code page 936) conversion for the calculation-sheet files, through glibc's iconv, and the
// characters of a UTF-8 text one by one.
#pragma once
#include <string>
#include <string_view>

namespace veltrano {

// UTF-8 to GBK; a character GBK cannot hold becomes "?".
std::string Utf8ToGbk(std::string_view utf8);
// GBK to UTF-8; an invalid byte becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

// The character of a UTF-8 text at byte `i`, which moves past it; U+FFFD (and one byte on) for a
// byte that starts no character.
char32_t NextUtf8Character(std::string_view text, std::size_t& i);
// Appends a character in UTF-8.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace veltrano
