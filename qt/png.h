// Reading the program's own pictures, which are all PNG.
#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

namespace cintrelle::qt {

// Qt's own PNG reader only: left to guess, Qt loads every image format plugin
// (GIF, ICO, JPEG...) and asks each whether it can read the file.
inline QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace cintrelle::qt
