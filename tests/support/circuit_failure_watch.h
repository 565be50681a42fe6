// Watches a run for the magnetic circuit's warning ("出错啦，很有可能输入的数据不合理。"): a run
// must show it at most once, and after it print no maximum, running-performance or starting
// block (in a result panel or a block file), save no chart and join no sheet. The fuzz harness
// and the tests feed it what the host hears and the lines the panels print.
#pragma once
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"
#include "model/gb18030.h"

namespace veltrano::test {

class CircuitFailureWatch {
 public:
  static constexpr std::string_view kWarning = "出错啦，很有可能输入的数据不合理。";

  // A figure label that only the blocks after a magnetic circuit print: the maximum block, the
  // running-point reports and the starting block.
  static const char* BlockMarker(std::string_view line) {
    for (const char* marker : {"最大扭矩Tmax=", "输出功率P2=", "起动电流Isto="})
      if (line.find(marker) != std::string_view::npos) return marker;
    return nullptr;
  }

  explicit CircuitFailureWatch(DesignContext& ctx) : ctx_(ctx) {}

  // A message box of the run. At the first warning the block files are read as they stand (the
  // run's open files flushed first, none closed), to tell later blocks from earlier ones.
  void Message(std::string_view text) {
    if (text != kWarning) return;
    if (++warnings_ > 1) return;
    std::fflush(nullptr);
    for (const char* name : kFiles) atWarning_[name] = ReadFile(name);
  }
  // A line a result panel printed (`where` names the panel).
  void PanelLine(const char* where, std::string_view line) {
    if (warnings_ == 0) return;
    if (const char* marker = BlockMarker(line))
      Add(std::string(where) + ": " + marker + " after the circuit's warning");
  }
  void Joined() {
    if (warnings_ > 0) Add("sheet joined after the circuit's warning");
  }
  void ChartSaved() {
    if (warnings_ > 0) Add("chart saved after the circuit's warning");
  }

  int Warnings() const { return warnings_; }

  // What the run did wrong; the block files are read now (closing them).
  std::vector<std::string> Findings() {
    std::vector<std::string> out = findings_;
    if (warnings_ > 1)
      out.push_back("circuit's warning shown " + std::to_string(warnings_) + " times");
    if (warnings_ == 0) return out;
    for (const char* name : kFiles) {
      const std::string now = ctx_.sheet.ReadWhole(name);
      const std::string& then = atWarning_[name];
      // what was printed after the warning: the part after what the file held then, or the
      // whole file when it was started afresh
      const std::string_view after = now.rfind(then, 0) == 0
                                         ? std::string_view(now).substr(then.size())
                                         : std::string_view(now);
      std::istringstream lines{std::string(after)};
      for (std::string line; std::getline(lines, line);)
        if (const char* marker = BlockMarker(line)) {
          out.push_back(std::string(name) + ": " + marker + " after the circuit's warning");
          break;
        }
    }
    return out;
  }

 private:
  static constexpr const char* kFiles[] = {kZhuFile, kFuFile, kDanxingFile};

  std::string ReadFile(const char* name) const {
    std::ifstream in(ctx_.sheet.PathOf(name), std::ios::binary);
    return Gb18030ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  void Add(std::string finding) {
    for (const std::string& f : findings_)
      if (f == finding) return;
    findings_.push_back(std::move(finding));
  }

  DesignContext& ctx_;
  int warnings_ = 0;
  std::map<std::string, std::string> atWarning_;
  std::vector<std::string> findings_;
};

}  // namespace veltrano::test
