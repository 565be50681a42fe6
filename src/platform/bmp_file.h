// Pictures saved as Windows BMP files.
//
// The format is named explicitly (the curve picture temtu has no extension to guess it from)
// and the file is written atomically: a save that fails leaves an earlier file of that name as
// it was. The picture's device pixel ratio goes into the file as its resolution (96 dpi at
// ratio 1), so that a picture rendered for a high-density screen keeps its size on paper.
#pragma once
#include <QImage>
#include <QString>

namespace veltrano {

// Writes `image` to `path` as a 24-bit BMP file. False (and the file untouched) when it cannot
// be written.
bool SaveBmp(const QImage& image, const QString& path);

}  // namespace veltrano
