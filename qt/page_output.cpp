/*
 * Sends one page layout through the same painting call to a PDF or to an image. The file variant
 * opens the file and hands it to the device variant, so both give the same PDF.
 */
#include "qt/page_output.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "calc/program_identity.h"

namespace cintrelle::qt {

bool WritePagePdf(QIODevice& device, const QString& title, const PageLayout& layout) {
  QPdfWriter writer(&device);
  // Without margins, the writer's width and height below span the whole sheet.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  writer.setResolution(600);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Calculateur de pliage " CINTRELLE_VERSION));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  PaintPage(painter, QRectF(QPointF(), QSizeF(writer.width(), writer.height())), layout);
  return painter.end();
}

bool SavePagePdf(const QString& path, const QString& title, const PageLayout& layout) {
  QFile file(path);
  // The flush brings out write errors still held in the file's buffer, such as a full disk.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         WritePagePdf(file, title, layout) && file.flush();
}

QImage PageImage(int dots_per_inch, const PageLayout& layout) {
  // At 96 dots per inch, 297 by 210 mm gives 1123 by 794 pixels.
  const qreal dots_per_mm = dots_per_inch / 25.4;
  QImage image(qRound(kPageSizeMm.width() * dots_per_mm),
               qRound(kPageSizeMm.height() * dots_per_mm), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dots_per_mm * 1000));
  image.setDotsPerMeterY(qRound(dots_per_mm * 1000));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, QRectF(image.rect()), layout);
  return image;
}

}  // namespace cintrelle::qt
