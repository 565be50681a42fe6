#include "engine/run/panel_picture.h"

#include <filesystem>
#include <string_view>

#include "engine/forms/forms.h"

namespace veltrano {
namespace {

constexpr int kRepaintPasses = 101;  // event-loop passes before the message, for pending repaints
constexpr const char* kSavedText = "     图片已经保存为";
constexpr const char* kSavedAdvice =
    "    如果这幅图有用，建议您立即对它进行重命名或编号管理，防止丢失或混淆。";
constexpr const char* kNotSavedText = "图片没有保存到 ";

bool UnfitForFileName(unsigned char c) {
  return c < 0x20 || c == 0x7f || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos;
}

}  // namespace

std::string PanelPictureFileName(const std::string& motorModel, int count) {
  std::string name;
  name.reserve(motorModel.size() + 16);
  for (const char c : motorModel) name += UnfitForFileName(static_cast<unsigned char>(c)) ? '_' : c;
  if (name.find_first_not_of('.') == std::string::npos) name = "_";
  return name + "-" + std::to_string(count) + ".bmp";
}

void SaveResultPanelPicture(DesignContext& ctx) {
  WindingInput& w = EnsureWindingInput(ctx);
  const int page = w.CurrentPage();
  if (page != WindingInput::kPageMain && page != WindingInput::kPageAux) return;
  ResultPanel& panel = page == WindingInput::kPageMain ? ctx.mainPanel : ctx.auxPanel;
  const int count = ++w.Tupian;

  const std::filesystem::path file = std::filesystem::absolute(
      ctx.sheet.PathOf(PanelPictureFileName(ctx.state.MotorModel, count)));
  const bool saved = ctx.host.SavePanelPicture(panel, file);
  for (int i = 0; i < kRepaintPasses; ++i) ctx.host.Yield();
  if (!saved) {
    ctx.host.Message(kNotSavedText + file.string(), kProgramTitle, MsgIcon::Exclamation,
                     MsgButtons::Ok);
    return;
  }
  ctx.host.Message(kSavedText + file.string() + "\n\n" + kSavedAdvice, kProgramTitle, MsgIcon::None,
                   MsgButtons::Ok);
  // The picture taken had replaced what the panel showed; removing it leaves the panel empty.
  panel.ClearAll();
}

}  // namespace veltrano
