// A picture as a display list: lines, points and texts in user coordinates, each with its
// colour and draw width, over an image of what was drawn before (see `PictureImage`).
//
// A drawing sets a user scale (the user coordinates of the area's left and top edges, and its
// width and height in user units; a negative height makes y grow upwards), a fore colour and a
// draw width, then adds items; each item keeps the scale, colour and width that were current
// when it was added. Without a scale the coordinates are twips from the top-left corner. The
// windows render a picture with the area's pixels mapped to the scale; tests read the items
// without pixels.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The sixteen standard colours, by palette index 0 (black) to 15 (white).
inline constexpr Rgb kStandardPalette[16] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};

// The standard colour of `index`; indices outside 0...15 wrap as the palette does (index & 15).
constexpr Rgb PaletteColour(int index) { return kStandardPalette[index & 15]; }

struct UserScale {
  double left = 0, top = 0, width = 0, height = 0;
  // The scale of a drawing that set none: twips from the top-left corner.
  bool IsTwips() const { return width == 0 || height == 0; }
  friend bool operator==(const UserScale&, const UserScale&) = default;
};

struct PictureItem {
  enum class Kind : std::uint8_t { Line, Point, Text };
  Kind kind = Kind::Line;
  Rgb colour;
  std::uint8_t width = 1;    // draw width in pixels
  std::uint16_t scale = 0;   // the picture's own index of its scale (0: twips); see ScaleOf
  double x1 = 0, y1 = 0;     // a line's start, a point, a text's top-left corner
  double x2 = 0, y2 = 0;     // a line's end
  std::string text;
  friend bool operator==(const PictureItem&, const PictureItem&) = default;
};

// A picture flattened into an image at a result panel's size, on the panel's white ground: what
// a capture of the panel gives. The host that shows the panels makes it and alone reads its
// pixels; the core only keeps it under a picture's items. Its size is fixed, however many items
// went into it.
class PictureImage {
 public:
  virtual ~PictureImage() = default;
};

class Picture {
 public:
  // --- what the next items take ---
  void SetScale(double left, double top, double width, double height);
  // Back to twips from the top-left corner.
  void ResetScale() { SetScale(0, 0, 0, 0); }
  void SetForeColour(Rgb colour) { colour_ = colour; }
  void SetDrawWidth(int pixels);

  // --- items ---
  void Line(double x1, double y1, double x2, double y2);
  void Point(double x, double y);
  // A text with its top-left corner at (x, y), in the fore colour.
  void Text(double x, double y, std::string text);
  // Draws `over` on top of this picture; its items keep their own scales, colours and widths.
  // An image under `over` covers the whole area: it replaces everything this picture held.
  void Append(const Picture& over);

  // The image under the items (null: none), in place of the one before; the items stay over it.
  void SetImage(std::shared_ptr<const PictureImage> image);
  const PictureImage* Image() const { return image_.get(); }

  // Removes the image and every item and goes back to twips, black and width 1; the storage is
  // kept, so a picture drawn again and again allocates only while it grows.
  void Clear();

  bool Empty() const { return items_.empty() && !image_; }
  const std::vector<PictureItem>& Items() const { return items_; }
  // The user scale that `item` (an item of this picture) was drawn with.
  const UserScale& ScaleOf(const PictureItem& item) const {
    static constexpr UserScale kTwips{};
    return item.scale == 0 ? kTwips : scales_[item.scale - 1];
  }

  // Equal when they lie on the same image and draw the same items with the same scales, colours
  // and widths.
  friend bool operator==(const Picture& a, const Picture& b);

 private:
  PictureItem Item(PictureItem::Kind kind) const;
  std::uint16_t ScaleIndex(const UserScale& scale);

  std::vector<UserScale> scales_;  // the user scales met so far; index i + 1 in the items
  std::vector<PictureItem> items_;
  std::shared_ptr<const PictureImage> image_;
  Rgb colour_;
  std::uint8_t width_ = 1;
  std::uint16_t current_ = 0;
};

}  // namespace veltrano
