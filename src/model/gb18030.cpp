/*
 * Converts between UTF-8 and GB18030 through an iconv descriptor that a scoped Converter opens for
 * each call and closes when it goes. Run pushes the input through a 4096-byte buffer and appends
 * each filled stretch. A full buffer (E2BIG) simply loops. An unconvertible or truncated character
 * appends a replacement text, skips as many bytes as the caller's function gives, and resets the
 * conversion state before going on.
 */
#include "model/gb18030.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace veltrano {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; on a character that cannot be converted, appends `bad` and skips `skip(in)`
  // input bytes.
  template <class Skip>
  std::string Run(std::string_view in, std::string_view bad, Skip skip) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char buf[4096];
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    while (left > 0) {
      char* dst = buf;
      std::size_t room = sizeof buf;
      std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        out += bad;  // EILSEQ or EINVAL: an unconvertible or truncated character
        std::size_t n = skip(std::string_view(src, left));
        src += n;
        left -= n;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

std::size_t Utf8Length(std::string_view s) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  // Reads the length from the lead byte: 110xxxxx gives 2, 1110xxxx gives 3 (0xE4 >> 4 == 0xE),
  // 11110xxx gives 4. A continuation or invalid byte counts as 1, so at least one byte is always
  // skipped.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // Clamps to the bytes left, so a character cut off at the end is skipped whole and never read
  // past the input.
  return n <= s.size() ? n : s.size();
}

}  // namespace

std::string Utf8ToGb18030(std::string_view utf8) {
  Converter cv("GB18030", "UTF-8");
  return cv.Run(utf8, "?", Utf8Length);
}

std::string Gb18030ToUtf8(std::string_view bytes) {
  Converter cv("UTF-8", "GB18030");
  // Skips one byte at a time, so each invalid byte becomes its own U+FFFD.
  return cv.Run(bytes, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

}  // namespace veltrano
