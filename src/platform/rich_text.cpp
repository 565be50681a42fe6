#include "platform/rich_text.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

namespace veltrano {

// ---------------------------------------------------------------------------------------------
// RichText

void RichText::AppendText(const QString& text) {
  if (text.isEmpty()) return;
  if (pieces.empty() || pieces.back().IsImage())
    pieces.push_back({text, {}, {}, {}});
  else
    pieces.back().text += text;
}

void RichText::AppendImage(const QImage& image, std::shared_ptr<const Picture> drawing) {
  if (!image.isNull()) pieces.push_back({{}, image, {}, std::move(drawing)});
}

void RichText::AppendKeptPicture(const KeptPicture& picture) {
  if (!picture.data.isEmpty()) pieces.push_back({{}, {}, picture, {}});
}

QString RichText::PlainText() const {
  QString out;
  for (const Piece& p : pieces)
    if (!p.IsImage()) out += p.text;
  return out;
}

std::vector<QImage> RichText::Images() const {
  std::vector<QImage> out;
  for (const Piece& p : pieces)
    if (!p.image.isNull()) out.push_back(p.image);
  return out;
}

int RichText::KeptPictureCount() const {
  return static_cast<int>(
      std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.IsKept(); }));
}

bool RichText::operator==(const RichText& other) const {
  if (pieces.size() != other.pieces.size()) return false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& a = pieces[i];
    const Piece& b = other.pieces[i];
    if (a.IsImage() != b.IsImage() || a.kept != b.kept) return false;
    if (!a.IsImage() && a.text != b.text) return false;
    if (a.IsImage() && a.image.convertToFormat(QImage::Format_ARGB32) !=
                           b.image.convertToFormat(QImage::Format_ARGB32))
      return false;
  }
  return true;
}

bool IsRtf(const QByteArray& data) { return data.startsWith("{\\rtf"); }

// ---------------------------------------------------------------------------------------------
// Writer

namespace {

// A picture is shown at its own resolution, or at 96 pixels per inch when it has none that a
// screen or a printer would have.
constexpr double kDefaultPixelsPerInch = 96;

long long PictureTwips(int pixels, int dotsPerMetre) {
  double ppi = dotsPerMetre * 0.0254;
  if (ppi < 24 || ppi > 2400) ppi = kDefaultPixelsPerInch;
  return std::llround(pixels * 1440.0 / ppi);
}
constexpr int kHexBytesPerLine = 64;

void AppendNumber(QByteArray& out, long long n) { out += QByteArray::number(n); }

void AppendEscapedText(QByteArray& out, const QString& text) {
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    switch (u) {
      case u'\n': out += "\\par\r\n"; continue;
      case u'\t': out += "\\tab "; continue;
      case u'\\': out += "\\\\"; continue;
      case u'{': out += "\\{"; continue;
      case u'}': out += "\\}"; continue;
      default: break;
    }
    if (u < 0x20) continue;  // CR and other control characters: nothing a report shows
    if (u < 0x80) {
      out += static_cast<char>(u);
      continue;
    }
    // \uN takes a signed 16-bit number; "?" stands in for readers without Unicode.
    out += "\\u";
    AppendNumber(out, static_cast<int16_t>(u));
    out += '?';
  }
}

// A font name in the font table: in the document's code page, as \'hh bytes outside ASCII;
// the characters that end or open an entry are left out.
void AppendFontName(QByteArray& out, const QString& name) {
  QStringEncoder gbk("GB18030");
  for (const QChar ch : name) {
    const char16_t u = ch.unicode();
    if (u == u';' || u == u'{' || u == u'}' || u == u'\\' || u < 0x20) continue;
    if (u < 0x80) {
      out += static_cast<char>(u);
      continue;
    }
    const QByteArray bytes = gbk.isValid() ? QByteArray(gbk.encode(QString(ch))) : QByteArray("?");
    for (const char b : bytes) {
      out += "\\'";
      out += QByteArray(1, b).toHex();
    }
  }
}

// A picture group: `data` in `format` ("png" or "jpeg"), `size` pixels at the given resolution.
void AppendPictureData(QByteArray& out, const QByteArray& data, const QByteArray& format,
                       QSize size, int dotsPerMetreX, int dotsPerMetreY) {
  out += format == "jpeg" ? "{\\pict\\jpegblip\\picw" : "{\\pict\\pngblip\\picw";
  AppendNumber(out, size.width());
  out += "\\pich";
  AppendNumber(out, size.height());
  out += "\\picwgoal";
  AppendNumber(out, PictureTwips(size.width(), dotsPerMetreX));
  out += "\\pichgoal";
  AppendNumber(out, PictureTwips(size.height(), dotsPerMetreY));
  out += "\r\n";
  for (qsizetype i = 0; i < data.size(); i += kHexBytesPerLine) {
    out += data.mid(i, kHexBytesPerLine).toHex();
    out += "\r\n";
  }
  out += '}';
}

void AppendPicture(QByteArray& out, const RichText::Piece& piece) {
  if (piece.IsKept()) {
    // Written back as it came; its resolution was not read, so it counts as 96 per inch.
    AppendPictureData(out, piece.kept.data, piece.kept.format, piece.kept.size, 0, 0);
    return;
  }
  const QImage& image = piece.image;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG") || png.isEmpty()) return;
  AppendPictureData(out, png, "png", image.size(), image.dotsPerMeterX(), image.dotsPerMeterY());
}

}  // namespace

QByteArray WriteRtf(const RichText& text, const QString& fontFamily) {
  QByteArray out;
  out += "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052";
  out += "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset134 ";
  const QString family = fontFamily.trimmed();
  if (family.isEmpty() || family == QLatin1String(kRtfFallbackFont)) {
    out += kRtfFallbackFont;
  } else {
    AppendFontName(out, family);
    out += "{\\*\\falt ";
    out += kRtfFallbackFont;
    out += '}';
  }
  out += ";}}\r\n";
  out += "{\\*\\generator Veltrano;}\\viewkind4\\uc1\\pard\\plain\\f0\\lang2052\\fs";
  AppendNumber(out, kRtfFontPoints * 2);
  out += "\r\n";
  for (const RichText::Piece& p : text.pieces) {
    if (p.IsImage())
      AppendPicture(out, p);
    else
      AppendEscapedText(out, p.text);
  }
  out += "\r\n}\r\n";
  return out;
}

// ---------------------------------------------------------------------------------------------
// Reader

namespace {

// Groups nested deeper than this are skipped whole; the state stack never grows beyond it.
constexpr size_t kMaxGroupDepth = 200;
// Longest control word kept for matching, and the most parameter digits read.
constexpr int kMaxWordLength = 32;
constexpr int kMaxParamDigits = 10;

enum class Dest { Text, FontTable, Picture };
enum class PictureFormat { None, Png, Jpeg, Other };

struct Group {
  Dest dest = Dest::Text;
  int uc = 1;          // fallback characters after a \uN
  int charset = -1;    // character set of the current font; -1: the document's code page
  bool ownsPicture = false;
};

// What a control word does.
enum class Word {
  Unknown,
  // text
  Par, Tab, Emdash, Endash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote, Emspace, Enspace,
  // state
  AnsiCpg, Uc, U, Font, FontCharset, Bin,
  // destinations
  FontTbl, Pict, Container, Skip,
  // picture formats
  PngBlip, JpegBlip, OtherPicture,
};

Word Classify(std::string_view w) {
  static const std::map<std::string_view, Word> table = {
      {"par", Word::Par}, {"line", Word::Par}, {"sect", Word::Par}, {"page", Word::Par},
      {"row", Word::Par}, {"tab", Word::Tab}, {"cell", Word::Tab},
      {"emdash", Word::Emdash}, {"endash", Word::Endash}, {"bullet", Word::Bullet},
      {"lquote", Word::LQuote}, {"rquote", Word::RQuote}, {"ldblquote", Word::LDblQuote},
      {"rdblquote", Word::RDblQuote}, {"emspace", Word::Emspace}, {"enspace", Word::Enspace},
      {"qmspace", Word::Enspace},
      {"ansicpg", Word::AnsiCpg}, {"uc", Word::Uc}, {"u", Word::U}, {"f", Word::Font},
      {"fcharset", Word::FontCharset}, {"bin", Word::Bin},
      {"fonttbl", Word::FontTbl}, {"pict", Word::Pict},
      // Groups whose content is shown: a field's result, a picture wrapped for newer readers.
      {"fldrslt", Word::Container}, {"shppict", Word::Container}, {"result", Word::Container},
      {"pngblip", Word::PngBlip}, {"jpegblip", Word::JpegBlip},
      {"wmetafile", Word::OtherPicture}, {"emfblip", Word::OtherPicture},
      {"dibitmap", Word::OtherPicture}, {"wbitmap", Word::OtherPicture},
      {"macpict", Word::OtherPicture}, {"pmmetafile", Word::OtherPicture},
      // Groups that hold no text of the document.
      {"colortbl", Word::Skip}, {"stylesheet", Word::Skip}, {"info", Word::Skip},
      {"header", Word::Skip}, {"headerl", Word::Skip}, {"headerr", Word::Skip},
      {"headerf", Word::Skip}, {"footer", Word::Skip}, {"footerl", Word::Skip},
      {"footerr", Word::Skip}, {"footerf", Word::Skip}, {"footnote", Word::Skip},
      {"annotation", Word::Skip}, {"atnid", Word::Skip}, {"atnauthor", Word::Skip},
      {"fldinst", Word::Skip}, {"object", Word::Container}, {"objdata", Word::Skip},
      {"objclass", Word::Skip}, {"nonshppict", Word::Skip}, {"listtable", Word::Skip},
      {"listoverridetable", Word::Skip}, {"revtbl", Word::Skip}, {"rsidtbl", Word::Skip},
      {"filetbl", Word::Skip}, {"template", Word::Skip}, {"xmlnstbl", Word::Skip},
      {"generator", Word::Skip}, {"themedata", Word::Skip}, {"colorschememapping", Word::Skip},
      {"datastore", Word::Skip}, {"latentstyles", Word::Skip}, {"pgdsctbl", Word::Skip},
      {"txe", Word::Skip}, {"xe", Word::Skip}, {"tc", Word::Skip}, {"bkmkstart", Word::Skip},
      {"bkmkend", Word::Skip}, {"pntxta", Word::Skip}, {"pntxtb", Word::Skip},
  };
  auto it = table.find(w);
  return it == table.end() ? Word::Unknown : it->second;
}

// The Windows code page of an RTF character set.
int CodePageOfCharset(int charset, int ansiCodePage) {
  switch (charset) {
    case 0: return 1252;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return ansiCodePage;
  }
}

const char* DecoderName(int codePage) {
  switch (codePage) {
    case 936: return "GB18030";
    case 950: return "Big5";
    case 932: return "Shift_JIS";
    case 949: return "windows-949";
    case 65001: return "UTF-8";
    case 874: return "windows-874";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    default: return "windows-1252";
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }


class RtfReader {
 public:
  explicit RtfReader(const QByteArray& data) : d_(data), n_(data.size()) {}

  RichText Run() {
    if (!IsRtf(d_)) return {};
    stack_.push_back(Group{});  // the document's own group, opened by its first "{"
    i_ = 1;
    while (i_ < n_ && !stack_.empty()) {
      const char c = d_[i_++];
      switch (c) {
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': Control(); break;
        case '\r':
        case '\n': break;
        default: Literal(static_cast<unsigned char>(c)); break;
      }
    }
    // A truncated document: what was read so far.
    while (!stack_.empty()) CloseGroup();
    FlushText();
    return std::move(out_);
  }

 private:
  Group& Top() { return stack_.back(); }

  void OpenGroup() {
    FlushBytes();
    ignorable_ = false;
    skipFallback_ = 0;
    if (stack_.size() >= kMaxGroupDepth) {
      SkipRestOfGroup();
      return;
    }
    Group g = Top();
    g.ownsPicture = false;
    stack_.push_back(g);
    atGroupStart_ = true;
  }

  void CloseGroup() {
    FlushBytes();
    ignorable_ = false;
    atGroupStart_ = false;
    skipFallback_ = 0;
    if (Top().ownsPicture) FinishPicture();
    stack_.pop_back();
  }

  // Skips to the end of the group that is open now (its "{" already read) and closes it. Only
  // braces are counted, so any depth of nesting inside costs no memory.
  void SkipRestOfGroup() {
    long depth = 1;
    while (i_ < n_) {
      const char c = d_[i_++];
      if (c == '\\') {
        if (i_ < n_) ++i_;  // an escaped brace or backslash does not count
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        break;
      }
    }
  }

  // Skips the current group, whose state is on the stack.
  void SkipCurrentGroup() {
    SkipRestOfGroup();
    if (Top().ownsPicture) picture_.clear();
    stack_.pop_back();
  }

  void Control() {
    const bool groupStart = atGroupStart_;
    atGroupStart_ = false;
    if (i_ >= n_) return;
    const char c = d_[i_];
    if (!IsLetter(c)) {
      ++i_;
      Symbol(c, groupStart);
      return;
    }
    char word[kMaxWordLength];
    int len = 0;
    while (i_ < n_ && IsLetter(d_[i_])) {
      if (len < kMaxWordLength) word[len++] = d_[i_];
      ++i_;
    }
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    if (i_ < n_ && d_[i_] == '-' && i_ + 1 < n_ && IsDigit(d_[i_ + 1])) {
      negative = true;
      ++i_;
    }
    int digits = 0;
    while (i_ < n_ && IsDigit(d_[i_])) {
      if (digits++ < kMaxParamDigits) param = param * 10 + (d_[i_] - '0');
      hasParam = true;
      ++i_;
    }
    if (negative) param = -param;
    param = std::clamp<long long>(param, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
    if (i_ < n_ && d_[i_] == ' ') ++i_;  // the delimiter blank belongs to the word
    ControlWord(std::string_view(word, static_cast<size_t>(len)), hasParam,
                static_cast<int>(param));
  }

  // `groupStart`: the symbol is the first token of its group.
  void Symbol(char c, bool groupStart) {
    // "\*" marks a destination only as the first token of its group ("{\*\word"), and then
    // the group is skipped unless its word is one we read. Elsewhere it marks nothing and is
    // dropped: the text after it, and the groups after it, are read as they are.
    ignorable_ = c == '*' && groupStart;
    if (c == '*') return;
    if (c == '\'') {
      const int hi = i_ < n_ ? HexValue(d_[i_]) : -1;
      if (hi < 0) return;
      const int lo = i_ + 1 < n_ ? HexValue(d_[i_ + 1]) : -1;
      i_ += lo < 0 ? 1 : 2;  // half an escape is dropped
      if (lo < 0) return;
      if (TakeFallback()) return;
      if (Top().dest == Dest::Text) Byte(static_cast<char>(hi * 16 + lo));
      return;
    }
    if (TakeFallback()) return;
    if (Top().dest != Dest::Text) return;
    switch (c) {
      case '\\':
      case '{':
      case '}': Char(QChar(char16_t(c))); break;
      case '~': Char(QChar(char16_t(0x00A0))); break;
      case '_': Char(QChar(char16_t(0x2011))); break;
      case '\r':
      case '\n': Char(u'\n'); break;
      default: break;  // \- optional hyphen, \| and \: formula marks
    }
  }

  void ControlWord(std::string_view w, bool hasParam, int param) {
    const bool ignorable = ignorable_;
    ignorable_ = false;
    const Word kind = Classify(w);
    // A group marked "\*" whose first word is not one we read holds nothing to show.
    if (ignorable && kind != Word::Container && kind != Word::Pict) {
      SkipCurrentGroup();
      return;
    }
    if (kind == Word::Bin) {
      Binary(hasParam ? param : 0);
      return;
    }
    if (kind != Word::U && TakeFallback()) return;
    Group& g = Top();
    switch (kind) {
      case Word::Skip: SkipCurrentGroup(); return;
      case Word::FontTbl: g.dest = Dest::FontTable; return;
      case Word::Pict:
        if (g.dest == Dest::Picture) return;
        FlushBytes();
        g.dest = Dest::Picture;
        g.ownsPicture = true;
        picture_.clear();
        pictureFormat_ = PictureFormat::None;
        nibble_ = -1;
        return;
      case Word::Container: return;
      case Word::AnsiCpg:
        if (hasParam) ansiCodePage_ = param;
        return;
      case Word::Uc:
        if (hasParam) g.uc = std::clamp(param, 0, 16);
        return;
      case Word::Font:
        if (g.dest == Dest::FontTable) {
          fontEntry_ = param;
        } else if (hasParam) {
          auto it = fontCharsets_.find(param);
          g.charset = it == fontCharsets_.end() ? -1 : it->second;
        }
        return;
      case Word::FontCharset:
        if (g.dest == Dest::FontTable && fontEntry_ >= 0)
          fontCharsets_[fontEntry_] = param;
        return;
      case Word::PngBlip:
      case Word::JpegBlip:
      case Word::OtherPicture:
        if (g.dest == Dest::Picture)
          pictureFormat_ = kind == Word::PngBlip    ? PictureFormat::Png
                           : kind == Word::JpegBlip ? PictureFormat::Jpeg
                                                    : PictureFormat::Other;
        return;
      default: break;
    }
    if (g.dest != Dest::Text) return;
    switch (kind) {
      case Word::U: {
        if (!hasParam) return;
        int code = param < 0 ? param + 65536 : param;
        if (code >= 0 && code <= 0xFFFF) Char(QChar(char16_t(code)));
        skipFallback_ = g.uc;
        return;
      }
      case Word::Par: Char(u'\n'); return;
      case Word::Tab: Char(u'\t'); return;
      case Word::Emdash: Char(QChar(char16_t(0x2014))); return;
      case Word::Endash: Char(QChar(char16_t(0x2013))); return;
      case Word::Bullet: Char(QChar(char16_t(0x2022))); return;
      case Word::LQuote: Char(QChar(char16_t(0x2018))); return;
      case Word::RQuote: Char(QChar(char16_t(0x2019))); return;
      case Word::LDblQuote: Char(QChar(char16_t(0x201C))); return;
      case Word::RDblQuote: Char(QChar(char16_t(0x201D))); return;
      case Word::Emspace: Char(QChar(char16_t(0x2003))); return;
      case Word::Enspace: Char(QChar(char16_t(0x2002))); return;
      default: return;
    }
  }

  // \binN: N raw bytes follow (picture data, or data to pass over).
  void Binary(int count) {
    const qsizetype take = std::clamp<qsizetype>(count, 0, n_ - i_);
    if (Top().dest == Dest::Picture) picture_ += d_.mid(i_, take);
    i_ += take;
  }

  // True when the next unit is one of the fallback characters after a \uN, and takes it.
  bool TakeFallback() {
    if (skipFallback_ <= 0) return false;
    --skipFallback_;
    return true;
  }

  void Literal(unsigned char c) {
    ignorable_ = false;
    atGroupStart_ = false;
    Group& g = Top();
    if (g.dest == Dest::Picture) {
      const int v = HexValue(static_cast<char>(c));
      if (v < 0) return;
      if (nibble_ < 0) {
        nibble_ = v;
      } else {
        picture_ += static_cast<char>(nibble_ * 16 + v);
        nibble_ = -1;
      }
      return;
    }
    if (TakeFallback()) return;
    if (g.dest != Dest::Text) return;
    if (c >= 0x80) {
      Byte(static_cast<char>(c));
    } else if (c == '\t') {
      Char(u'\t');
    } else if (c >= 0x20) {
      Char(QChar(char16_t(c)));
    }
  }

  // A byte of text in the code page of the current font.
  void Byte(char b) {
    const int codePage = CodePageOfCharset(Top().charset, ansiCodePage_);
    if (!bytes_.isEmpty() && codePage != bytesCodePage_) FlushBytes();
    bytesCodePage_ = codePage;
    bytes_ += b;
  }

  void FlushBytes() {
    if (bytes_.isEmpty()) return;
    // Held per character set, not per code page number: a document may name any number of
    // code pages, but they map onto the few character sets of DecoderName.
    const std::string_view name = DecoderName(bytesCodePage_);
    auto it = decoders_.find(name);
    if (it == decoders_.end()) {
      QStringDecoder decoder(name.data());
      if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
      it = decoders_.emplace(name, std::move(decoder)).first;
    }
    text_ += QString(it->second.decode(bytes_));
    it->second.resetState();
    bytes_.clear();
  }

  void Char(QChar c) {
    FlushBytes();
    text_ += c;
  }

  void FlushText() {
    FlushBytes();
    out_.AppendText(text_);
    text_.clear();
  }

  // A PNG or JPEG picture is decoded while the document's pixel budget lasts; its size is read
  // from its header first, so that a picture beyond the budget is never decoded: it is kept as
  // it came. A picture without a readable size, or that does not decode, is left out.
  void FinishPicture() {
    const QByteArray data = std::exchange(picture_, QByteArray());
    if (pictureFormat_ != PictureFormat::Png && pictureFormat_ != PictureFormat::Jpeg) return;
    const QByteArray format = pictureFormat_ == PictureFormat::Png ? "png" : "jpeg";
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return;
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (pixels > kPictureBudgetPixels - decodedPixels_) {
      FlushText();
      out_.AppendKeptPicture({data, format, size});
      return;
    }
    const QImage image = reader.read();
    if (image.isNull()) return;
    decodedPixels_ += static_cast<qint64>(image.width()) * image.height();
    FlushText();
    out_.AppendImage(image);
  }

 public:
  RtfReadCost Cost() const {
    return {decodedPixels_, static_cast<int>(decoders_.size())};
  }

 private:

  const QByteArray& d_;
  const qsizetype n_;
  qsizetype i_ = 0;
  std::vector<Group> stack_;
  bool ignorable_ = false;     // the last token was "\*", the first of its group
  bool atGroupStart_ = false;  // no token has been read since the last "{"
  int skipFallback_ = 0;
  int ansiCodePage_ = 1252;
  int fontEntry_ = -1;
  std::map<int, int> fontCharsets_;
  QByteArray bytes_;
  int bytesCodePage_ = 0;
  std::map<std::string_view, QStringDecoder> decoders_;
  qint64 decodedPixels_ = 0;
  QByteArray picture_;
  PictureFormat pictureFormat_ = PictureFormat::None;
  int nibble_ = -1;
  QString text_;
  RichText out_;
};

}  // namespace

RichText ReadRtf(const QByteArray& data, RtfReadCost* cost) {
  RtfReader reader(data);
  RichText text = reader.Run();
  if (cost) *cost = reader.Cost();
  return text;
}

// ---------------------------------------------------------------------------------------------
// Plain text

bool IsTextFileControl(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x1A;
}

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr char kGb18030Mark[] = "\x84\x31\x95\x33";

// CR LF and a lone CR as '\n'.
QString UnixLineEnds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

QByteArray EncodePlainText(const QString& text) {
  const QString lines = UnixLineEnds(text);
  QString out;
  out.reserve(lines.size() + lines.size() / 32);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QChar c = lines[i];
    if (c == QLatin1Char('\n')) {
      out += QStringLiteral("\r\n");
    } else if (c.unicode() < 0x20 && !IsTextFileControl(c.unicode())) {
      continue;  // what no text file holds: the reader would refuse the file
    } else if (c.isHighSurrogate() && i + 1 < lines.size() && lines[i + 1].isLowSurrogate()) {
      out += c;
      out += lines[++i];
    } else if (c.isSurrogate()) {
      out += QChar(QChar::ReplacementCharacter);  // half a pair: UTF-8 has no form for it
    } else {
      out += c;
    }
  }
  return QByteArray(kUtf8Mark) + out.toUtf8();
}

std::optional<QString> DecodePlainText(const QByteArray& data) {
  QString text;
  if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
    // The mark is taken off here; a second one is the text's own.
    QStringDecoder decoder(
        data.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
        QStringConverter::Flag::ConvertInitialBom);
    text = decoder.decode(data.mid(2));
    if (text.contains(QChar(u'\0'))) return std::nullopt;
    return UnixLineEnds(text);
  }
  // NUL and the other control bytes no text file holds.
  for (const char c : data) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && !IsTextFileControl(b)) return std::nullopt;
  }
  QStringDecoder gb18030("GB18030");
  if (data.startsWith(kGb18030Mark) && gb18030.isValid()) {
    text = gb18030.decode(data.mid(4));
  } else if (data.startsWith(kUtf8Mark)) {
    text = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
               .decode(data.mid(3));
  } else {
    QStringDecoder utf8(QStringConverter::Utf8);
    text = utf8.decode(data);
    if (utf8.hasError())
      text = gb18030.isValid() ? QString(gb18030.decode(data)) : QString::fromLatin1(data);
  }
  return UnixLineEnds(text);
}

}  // namespace veltrano
