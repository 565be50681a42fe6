#include "model/picture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace veltrano {

std::uint16_t Picture::ScaleIndex(const UserScale& scale) {
  if (scale.IsTwips()) return 0;
  // Pictures hold a handful of scales: a search is cheaper than a map.
  for (std::size_t i = scales_.size(); i-- > 0;)
    if (scales_[i] == scale) return static_cast<std::uint16_t>(i + 1);
  if (scales_.size() >= std::numeric_limits<std::uint16_t>::max())
    throw std::length_error("picture holds too many user scales");
  scales_.push_back(scale);
  return static_cast<std::uint16_t>(scales_.size());
}

void Picture::Clear() {
  scales_.clear();
  items_.clear();
  image_.reset();
  colour_ = Rgb{};
  width_ = 1;
  current_ = 0;
}

void Picture::SetScale(double left, double top, double width, double height) {
  current_ = ScaleIndex(UserScale{left, top, width, height});
}

void Picture::SetDrawWidth(int pixels) {
  width_ = static_cast<std::uint8_t>(std::clamp(pixels, 1, 255));
}

PictureItem Picture::Item(PictureItem::Kind kind) const {
  PictureItem item;
  item.kind = kind;
  item.colour = colour_;
  item.width = width_;
  item.scale = current_;
  return item;
}

void Picture::Line(double x1, double y1, double x2, double y2) {
  PictureItem item = Item(PictureItem::Kind::Line);
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  items_.push_back(std::move(item));
}

void Picture::Point(double x, double y) {
  PictureItem item = Item(PictureItem::Kind::Point);
  item.x1 = x;
  item.y1 = y;
  items_.push_back(std::move(item));
}

void Picture::Text(double x, double y, std::string text) {
  PictureItem item = Item(PictureItem::Kind::Text);
  item.x1 = x;
  item.y1 = y;
  item.text = std::move(text);
  items_.push_back(std::move(item));
}

void Picture::Append(const Picture& over) {
  if (&over == this) {
    const Picture copy = over;
    Append(copy);
    return;
  }
  if (over.image_) {
    items_.clear();
    image_ = over.image_;
  }
  items_.reserve(items_.size() + over.items_.size());
  for (const PictureItem& item : over.items_) {
    PictureItem mine = item;
    mine.scale = ScaleIndex(over.ScaleOf(item));
    items_.push_back(std::move(mine));
  }
}

void Picture::SetImage(std::shared_ptr<const PictureImage> image) { image_ = std::move(image); }

bool operator==(const Picture& a, const Picture& b) {
  if (a.image_ != b.image_ || a.items_.size() != b.items_.size()) return false;
  for (std::size_t i = 0; i < a.items_.size(); ++i) {
    PictureItem x = a.items_[i], y = b.items_[i];
    if (a.ScaleOf(x) != b.ScaleOf(y)) return false;
    x.scale = y.scale = 0;
    if (x != y) return false;
  }
  return true;
}

}  // namespace veltrano
