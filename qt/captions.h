// The captions and units beside the boxes: texts that never change, painted
// by the client area with its background rather than made into thirty-two
// label widgets (building, sizing and showing those was a twentieth of
// start-up's instructions). Each paints as an opaque label sized to its
// caption did, pixel for pixel: its rectangle in its colour, the caption in
// white from its top-left corner. Their hints and what assistive
// technologies read stay theirs.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include "texts/language.h"
#include "window/design.h"

namespace cintrelle::qt {

struct Caption {
  QString name;  // the design name
  QString text;
  QString hint;  // empty: none
  QColor background;
  QRect place;  // in the client area, sized to the text in the client's font
};

// A label row of the design in `language`, at the window's scale, measured
// in `font`.
Caption MakeCaption(const design::Control& control, const QFont& font, texts::Language language);

// Paints it with the painter's font, which must be the one it was measured in.
void PaintCaption(QPainter& painter, const Caption& caption);

}  // namespace cintrelle::qt
