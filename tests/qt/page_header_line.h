// The line of inputs under a printed page's title, read back from its PDF
// with pdftotext: its words in order, how far right they reach and how high
// the lowest of them stands, in points.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace cintrelle::testing_support {

struct PageHeaderLine {
  QString words;  // separated by single blanks
  qreal rightmost = 0;
  qreal lowest = 0;
};

inline PageHeaderLine HeaderLineOf(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
  // <word xMin="34.0" yMin="51.2" xMax="45.6" yMax="62.7">Re</word>
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  QStringList words;
  PageHeaderLine line;
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Between the title and the body: 17 to 24 mm down.
    const qreal top_mm = m.captured(2).toDouble() * 25.4 / 72;
    if (top_mm < 17 || top_mm > 24) continue;
    const qreal height = m.captured(4).toDouble() - m.captured(2).toDouble();
    line.lowest = words.isEmpty() ? height : std::min(line.lowest, height);
    words << m.captured(5);
    line.rightmost = std::max(line.rightmost, m.captured(3).toDouble());
  }
  line.words = words.join(' ');
  return line;
}

}  // namespace cintrelle::testing_support
