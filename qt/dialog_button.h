// A dialog's push button, as every dialog of the window makes it.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <string_view>

namespace cintrelle::qt {

// Never pressed by Enter, which belongs to the dialog's boxes; its hint, if
// any, as its tooltip and its accessible description.
QPushButton* MakeDialogButton(std::string_view text, std::string_view hint, QWidget* parent);

}  // namespace cintrelle::qt
