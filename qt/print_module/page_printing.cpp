// The printing module: Qt's print support, loaded the first time the user
// prints (see qt/page_printer.h), never at start-up.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/print_module/print_entry.h"

// Sets up the page first, lets the dialog change that same printer object, and paints only after
// it is accepted. The painting is the caller's function, run between begin and end, and a failure
// of either gives -1.
extern "C" Q_DECL_EXPORT int cintrelle_print_page(QWidget* parent, const QString* document,
                                                  const cintrelle::qt::PagePainter* paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(*document);
  // Full-page mode puts the painter's origin at the paper's corner, the same corner paperRect
  // measures from below.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Imprimer : ") + *document);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return 0;
  QPainter painter;
  if (!painter.begin(&printer)) return -1;
  (*paint)(painter, printer.paperRect(QPrinter::DevicePixel));
  return painter.end() ? 1 : -1;
}
