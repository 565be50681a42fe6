#include "platform/bmp_file.h"

#include <QImageWriter>
#include <QSaveFile>
#include <cmath>

namespace veltrano {

bool SaveBmp(const QImage& image, const QString& path) {
  if (image.isNull()) return false;
  // 24 bits a pixel: the BMP every reader takes; the resolution carries the pixel ratio.
  QImage out = image.convertToFormat(QImage::Format_RGB888);
  const int dotsPerMetre = int(std::lround(96.0 * image.devicePixelRatio() / 0.0254));
  out.setDotsPerMeterX(dotsPerMetre);
  out.setDotsPerMeterY(dotsPerMetre);

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "bmp");
  if (!writer.write(out)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace veltrano
