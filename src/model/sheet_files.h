// The block files of the calculation sheet and the program's numbered file channels.
//
// data.tmp, zhu.tmp, fu.tmp and danxing.tmp each belong to one channel. A writer that starts its
// block closes every open file and opens its own file empty; later blocks append to the channel
// while it stays open. Closing every open file (another writer starting, the report join, the
// record writer, the wizard load, the skew tool, shutdown) ends that: a block printed to a closed
// channel is lost without a message. Files hold GB18030 text (GBK's bytes for what GBK holds,
// model/gb18030.h) with CR LF line ends; a block may end without a line end, and the next file
// of the sheet then continues its last line.
#pragma once
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "model/picture.h"
#include "model/print.h"

namespace veltrano {

inline constexpr int kDataChannel = 9;       // data.tmp: the input block
inline constexpr int kZhuChannel = 10;       // zhu.tmp: the main winding
inline constexpr int kFuChannel = 11;        // fu.tmp: auxiliary winding, costs, two-winding points
inline constexpr int kDanxingChannel = 12;   // danxing.tmp: start-type motors on the main winding
inline constexpr int kSkOutChannel = 21;     // sk.tmp of the skew tool, written
inline constexpr int kSkInChannel = 22;      // sk.tmp of the skew tool, read back

inline constexpr const char* kDataFile = "data.tmp";
inline constexpr const char* kZhuFile = "zhu.tmp";
inline constexpr const char* kFuFile = "fu.tmp";
inline constexpr const char* kDanxingFile = "danxing.tmp";
inline constexpr const char* kCurvePictureFile = "temtu";
inline constexpr const char* kSkFile = "sk.tmp";

class SheetFiles {
 public:
  // Files live in `dir` (the program's working folder; tests give a temporary one).
  explicit SheetFiles(std::filesystem::path dir = ".");
  ~SheetFiles();
  SheetFiles(const SheetFiles&) = delete;
  SheetFiles& operator=(const SheetFiles&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path PathOf(const std::string& name) const { return dir_ / name; }

  // Closes every open file on every channel. An open last line stays without a line end.
  void CloseAll();
  void Close(int channel);
  bool IsOpen(int channel) const;

  // Opens `name` on `channel` for writing from empty. Returns false (and leaves the channel
  // closed) when the file cannot be created.
  bool OpenOutput(int channel, const std::string& name);
  // Starts a block: closes every open file, then opens the channel's own file empty.
  bool StartBlock(int channel);

  // One print statement to a channel; lost when the channel is closed.
  void Print(int channel, std::initializer_list<PrintItem> items);

  // Closes every open file, then reads the whole file decoded from GB18030; absent reads as "".
  std::string ReadWhole(const std::string& name);
  // Deletes a file: nothing when absent, skipped when still open for writing. Deleting the
  // curve picture lets go of its drawing.
  void Delete(const std::string& name);

  // The drawing of the curve picture temtu, kept when the picture was written, so that a
  // printer can draw the chart afresh at its own resolution; null when temtu was not written
  // since the last deletion of it.
  void KeepCurveDrawing(const Picture& drawing);
  const std::shared_ptr<const Picture>& CurveDrawing() const { return curveDrawing_; }

  // The block file of one of the four sheet channels.
  static const char* FileOfChannel(int channel);

 private:
  struct Channel {
    std::FILE* file = nullptr;
    std::string name;
    int column = 0;
  };
  std::filesystem::path dir_;
  std::map<int, Channel> open_;
  std::shared_ptr<const Picture> curveDrawing_;
};

}  // namespace veltrano
