#include "model/sheet_files.h"

#include <fstream>
#include <iterator>

#include "model/gb18030.h"

namespace veltrano {

SheetFiles::SheetFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

SheetFiles::~SheetFiles() { CloseAll(); }

const char* SheetFiles::FileOfChannel(int channel) {
  switch (channel) {
    case kDataChannel: return kDataFile;
    case kZhuChannel: return kZhuFile;
    case kFuChannel: return kFuFile;
    case kDanxingChannel: return kDanxingFile;
    default: return nullptr;
  }
}

void SheetFiles::CloseAll() {
  for (auto& [ch, c] : open_) std::fclose(c.file);
  open_.clear();
}

void SheetFiles::Close(int channel) {
  auto it = open_.find(channel);
  if (it == open_.end()) return;
  std::fclose(it->second.file);
  open_.erase(it);
}

bool SheetFiles::IsOpen(int channel) const { return open_.count(channel) != 0; }

bool SheetFiles::OpenOutput(int channel, const std::string& name) {
  Close(channel);
  std::FILE* f = std::fopen(PathOf(name).c_str(), "wb");
  if (!f) return false;
  open_[channel] = Channel{f, name, 0};
  return true;
}

bool SheetFiles::StartBlock(int channel) {
  CloseAll();
  const char* name = FileOfChannel(channel);
  return name != nullptr && OpenOutput(channel, name);
}

void SheetFiles::Print(int channel, std::initializer_list<PrintItem> items) {
  auto it = open_.find(channel);
  if (it == open_.end()) return;  // a closed channel: the block is lost
  Channel& c = it->second;
  PrintedStatement st = LayOutStatement(c.column, items);
  std::string bytes = Utf8ToGb18030(st.text);
  if (st.endsLine) bytes += "\r\n";
  std::fwrite(bytes.data(), 1, bytes.size(), c.file);
}

std::string SheetFiles::ReadWhole(const std::string& name) {
  CloseAll();
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) return {};
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Gb18030ToUtf8(raw);
}

void SheetFiles::Delete(const std::string& name) {
  for (const auto& [ch, c] : open_)
    if (c.name == name) return;  // still open for writing: skipped
  std::error_code ec;
  std::filesystem::remove(PathOf(name), ec);
  if (name == kCurvePictureFile) curveDrawing_.reset();
}

void SheetFiles::KeepCurveDrawing(const Picture& drawing) {
  curveDrawing_ = std::make_shared<const Picture>(drawing);
}

}  // namespace veltrano
