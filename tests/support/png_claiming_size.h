// A small PNG file whose header claims a picture of any size: a reader takes the size from the
// header before it decodes anything, so the file stands for a picture too large to decode
// without costing the test its pixels.
#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

namespace veltrano::test {

// The CRC-32 of PNG chunks.
inline quint32 PngCrc32(const QByteArray& data) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : data) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return ~crc;
}

// A 2 x 2 PNG with `size` written into its header (and the header's CRC made right again).
inline QByteArray PngClaimingSize(QSize size) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // IHDR's width and height follow the 8-byte mark, the chunk length and "IHDR"; its CRC
  // covers "IHDR" and its 13 bytes.
  qToBigEndian<quint32>(static_cast<quint32>(size.width()), png.data() + 16);
  qToBigEndian<quint32>(static_cast<quint32>(size.height()), png.data() + 20);
  qToBigEndian<quint32>(PngCrc32(png.mid(12, 17)), png.data() + 29);
  return png;
}

}  // namespace veltrano::test
