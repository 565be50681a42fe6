#include "model/result_panel.h"

#include <utility>

#include "model/host.h"

namespace veltrano {

void ResultPanel::Clear() {
  lines_.clear();
  lineOpen_ = false;
  column_ = 0;
  drawing_.Clear();
  Changed();
}

void ResultPanel::ClearAll() {
  background_.reset();
  Clear();
}

void ResultPanel::Print(std::initializer_list<PrintItem> items) {
  PrintedStatement st = LayOutStatement(column_, items);
  if (!lineOpen_) lines_.emplace_back();
  lines_.back() += st.text;
  lineOpen_ = !st.endsLine;
  Changed();
}

void ResultPanel::Draw(const Picture& items) {
  drawing_.Append(items);
  Changed();
}

void ResultPanel::SetPicture(Picture picture) {
  background_ = std::move(picture);
  Changed();
}

void ResultPanel::RemovePicture() {
  background_.reset();
  Changed();
}

void ResultPanel::CaptureDrawing(Outputs& outputs) {
  Picture captured;
  if (background_ && !background_->Empty()) {
    // a picture that is an image alone is kept as it is; items are flattened with it
    if (background_->Items().empty())
      captured = std::move(*background_);
    else
      captured.SetImage(outputs.RenderPicture(*background_));
  }
  captured.Append(drawing_);
  background_ = std::move(captured);
  drawing_.Clear();
  Changed();
}

void ResultPanel::ShowLines(std::span<const char* const> lines) {
  lines_.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) lines_[i].assign(lines[i]);
  lineOpen_ = false;
  column_ = 0;
  drawing_.Clear();
  Changed();
}

std::string ResultPanel::Text() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i];
    if (i + 1 < lines_.size() || !lineOpen_) out += '\n';
  }
  return out;
}

Picture ResultPanel::PictureAndDrawing() const {
  Picture all = background_ ? *background_ : Picture{};
  all.Append(drawing_);
  return all;
}

}  // namespace veltrano
