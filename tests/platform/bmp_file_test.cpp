// Saving a picture as a BMP file: a file without extension that readers take as BMP, with the
// picture's pixels, its pixel ratio as resolution, and nothing left behind by a failed save.
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>

#include "temp_dir.h"

namespace veltrano {
namespace {

QImage Sample(qreal ratio) {
  QImage image(QSize(30, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  image.setPixelColor(0, 0, QColor(0, 255, 255));
  image.setPixelColor(image.width() - 1, image.height() - 1, QColor(128, 0, 0));
  image.setDevicePixelRatio(ratio);
  return image;
}

TEST(SaveBmp, WritesA24BitBmpWithoutExtension) {
  test::TempDir dir;
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QString path = QDir(QString::fromStdString(dir.path().string())).filePath("temtu");
    ASSERT_TRUE(SaveBmp(Sample(ratio), path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(bytes[28]), 24);  // bits per pixel

    QImageReader reader(path);  // the format found from the content
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(back.size(), QSize(30, 20) * ratio);
    EXPECT_EQ(back.pixelColor(0, 0), QColor(0, 255, 255));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(back.pixelColor(back.width() - 1, back.height() - 1), QColor(128, 0, 0));
    EXPECT_NEAR(back.dotsPerMeterX() * 0.0254, 96.0 * ratio, 0.5);
  }
}

// A save that cannot be made reports it and leaves what was there.
TEST(SaveBmp, AFailedSaveLeavesTheEarlierFile) {
  test::TempDir dir;
  const QDir folder(QString::fromStdString(dir.path().string()));
  EXPECT_FALSE(SaveBmp(Sample(1), folder.filePath("absent/temtu")));
  EXPECT_FALSE(QFile::exists(folder.filePath("absent")));

  const QString path = folder.filePath("temtu");
  ASSERT_TRUE(SaveBmp(Sample(1), path));
  const qint64 before = QFileInfo(path).size();
  EXPECT_FALSE(SaveBmp(QImage(), path));
  EXPECT_EQ(QFileInfo(path).size(), before);
  EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"temtu"});
}

}  // namespace
}  // namespace veltrano
