// A result panel of the winding window: printed lines over a drawing over a picture.
//
// The engine prints result lines into it with the same statements as the block files, and may
// draw on it (lines, points, texts at user coordinates; see picture.h). Under both lies the
// panel's picture, its background. Clearing the panel erases the lines and the drawing and
// keeps the picture; only removing the picture takes it away. The window shows all three, the
// picture and the drawing at the panel's size under the text. Capturing the drawing makes the
// picture and the drawing the panel's picture, at the size of one drawing however often it is
// done.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/picture.h"
#include "model/print.h"

namespace veltrano {

class Outputs;

class ResultPanel {
 public:
  // Erases the lines and the drawing and moves the print position to the top left. The
  // picture stays.
  void Clear();
  // Erases the lines, the drawing and the picture: the page's "clear screen".
  void ClearAll();
  void Print(std::initializer_list<PrintItem> items);
  // Replaces every line by `lines`, each a whole line of text (as Clear and one Print of each
  // would), reusing the panel's storage: a search redraws its progress lines for every candidate
  // without allocating once the lines have been shown.
  void ShowLines(std::span<const char* const> lines);

  // Draws `items` over the drawing so far.
  void Draw(const Picture& items);
  // Makes `picture` the panel's picture (in place of the one it had); the lines and the
  // drawing stay over it.
  void SetPicture(Picture picture);
  void RemovePicture();
  // The capture of the panel's drawing: the picture with the drawing over it becomes the
  // panel's picture, and the drawing is erased (the lines stay). The picture so far goes into
  // an image of the panel's size, made by `outputs`, under the drawing's items, so that a panel
  // captured again and again holds one drawing and one image of fixed size, and shows what the
  // two drawn in turn show. A host with no screen makes no image: what lay under the drawing
  // is then dropped, as no one could see it.
  void CaptureDrawing(Outputs& outputs);

  // Every line, the last one possibly still open (without its line end).
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines joined with "\n" (a finished last line gets its "\n").
  std::string Text() const;
  const Picture& Drawing() const { return drawing_; }
  // The panel's picture, null when it has none.
  const Picture* Background() const { return background_ ? &*background_ : nullptr; }
  // The picture and the drawing as one picture: what the panel shows under its lines.
  Picture PictureAndDrawing() const;

  // Called after every change, so that a window can redraw.
  std::function<void()> onChange;

 private:
  void Changed() {
    if (onChange) onChange();
  }

  std::vector<std::string> lines_;
  bool lineOpen_ = false;
  int column_ = 0;
  Picture drawing_;
  std::optional<Picture> background_;
};

}  // namespace veltrano
