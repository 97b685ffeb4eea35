// The model's texts are UTF-8; Qt's are QString.
#pragma once

#include <QColor>
#include <QString>

#include <string_view>

#include "window/colors.h"

namespace cintrelle::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(Color c) { return {c.r, c.g, c.b}; }

}  // namespace cintrelle::qt
