// Paints the window's background picture and the application icon.
//
//   paint_background OUTPUT_DIR --icon-sizes N,N,... [--stats]
//                    [--zoom X Y W H FACTOR FILE]
//
// writes OUTPUT_DIR/fond.png (its title in French), OUTPUT_DIR/fond_en.png
// (in English), OUTPUT_DIR/cintrelle.svg and
// OUTPUT_DIR/icons/hicolor/NxN/apps/cintrelle.png. --stats prints how many
// pixels of each colour the picture holds; --zoom also writes an enlarged
// crop of it, for reviewing the drawing pixel by pixel.

#include "picture_tool/icon.h"
#include "picture_tool/palette.h"
#include "picture_tool/picture.h"
#include "resources/background_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace cintrelle::picture;

constexpr QRgb kColours[] = {kBlack, kGray, kLightGray, kWhite, kRed, kYellow, kBlue};

bool save(const QImage& image, const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
    std::fprintf(stderr, "paint_background: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// The picture with one byte a pixel: its few dozen colours as a palette, each
// pixel the exact colour it had. The program keeps it so, a quarter of the
// memory of 32-bit pixels.
QImage Palettized(const QImage& picture) {
  QSet<QRgb> seen;
  QList<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb colour = picture.pixel(x, y);
      if (!seen.contains(colour)) {
        seen.insert(colour);
        colours.append(colour);
      }
    }
  }
  if (colours.size() > 256) return picture;
  return picture.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}

bool SaveText(const QString& text, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "paint_background: cannot write %s\n", qPrintable(path));
    return false;
  }
  file.write(text.toUtf8());
  return true;
}

void PrintStats(const QImage& picture) {
  QMap<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  int shades = 0;
  int shaded = 0;
  QTextStream out(stdout);
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const int r = qRed(it.key()), g = qGreen(it.key()), b = qBlue(it.key());
    if (std::find(std::begin(kColours), std::end(kColours), it.key()) != std::end(kColours)) {
      out << "rgb(" << r << ',' << g << ',' << b << ") " << it.value() << '\n';
    } else {
      ++shades;
      shaded += it.value();
    }
  }
  out << "anti-aliasing: " << shades << " shades, " << shaded << " pixels\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: paint_background OUTPUT_DIR --icon-sizes N,N,... [--stats] "
                 "[--zoom X Y W H FACTOR FILE]\n");
    return 2;
  }
  const QString out_dir = QString::fromLocal8Bit(argv[1]);
  const QImage picture = cintrelle::picture::PaintBackgroundPicture();

  bool ok = save(Palettized(picture), out_dir + "/fond.png");
  ok = save(Palettized(cintrelle::picture::PaintBackgroundPicture(true)),
            out_dir + "/fond_en.png") &&
       ok;
  ok = SaveText(cintrelle::picture::IconSvg(), out_dir + "/cintrelle.svg") && ok;

  for (int i = 2; i < argc; ++i) {
    const QString option = QString::fromLocal8Bit(argv[i]);
    if (option == "--icon-sizes" && i + 1 < argc) {
      for (const QString& size : QString::fromLocal8Bit(argv[++i]).split(',')) {
        const int n = size.toInt();
        if (n <= 0) {
          std::fprintf(stderr, "paint_background: not an icon size: %s\n", qPrintable(size));
          return 2;
        }
        ok = save(cintrelle::picture::PaintIcon(n),
                  out_dir + QStringLiteral("/icons/hicolor/%1x%1/apps/cintrelle.png").arg(n)) &&
             ok;
      }
    } else if (option == "--stats") {
      PrintStats(picture);
    } else if (option == "--zoom" && i + 6 < argc) {
      const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
      const int w = std::atoi(argv[i + 3]), h = std::atoi(argv[i + 4]);
      const int factor = std::atoi(argv[i + 5]);
      const QImage crop = picture.copy(x, y, w, h).scaled(w * factor, h * factor);
      ok = save(crop, QString::fromLocal8Bit(argv[i + 6])) && ok;
      i += 6;
    } else {
      std::fprintf(stderr, "paint_background: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  return ok ? 0 : 1;
}
