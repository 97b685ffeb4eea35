// The "Contrôle de charge" dialog on Qt's widgets: a thin view of its model
// (window/load_check_dialog.h), which reads the shop, works the check out and
// holds every text. The view draws the model and forwards the choices.
//
// Not modal: it follows the window's boxes the check reads. The window keeps
// one at a time.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "window/calculator_window.h"
#include "window/load_check_dialog.h"
#include "window/load_check_text.h"

namespace cintrelle::qt {

class LoadCheckDialog : public QDialog {
 public:
  using Model = cintrelle::LoadCheckDialog;
  static constexpr std::size_t kChecks = 4;
  static constexpr std::size_t kFigures = kLoadCheckFigureRows;

  // Reads the shop's file now.
  LoadCheckDialog(const CalculatorWindow& calculator, const std::filesystem::path& shop_file,
                  QWidget* window);

  QComboBox* PressChoice() const { return press_; }
  QComboBox* DieChoice() const { return die_; }
  QComboBox* PunchChoice() const { return punch_; }
  QComboBox* MaterialChoice() const { return material_; }
  QLineEdit* RmBox() const { return rm_; }
  QLabel* ShopNote() const { return shop_note_; }
  QLabel* Figure(std::size_t row) const { return figures_.at(row).value; }
  QLabel* State(std::size_t check) const { return checks_.at(check).state; }
  QLabel* Sentence(std::size_t check) const { return checks_.at(check).sentence; }
  QLabel* VerdictState() const { return verdict_.state; }
  QLabel* Notes() const { return notes_; }
  QLabel* SuitableDies() const { return suitable_; }
  QLabel* Message() const { return message_; }
  QPushButton* CopyButton() const { return copy_; }
  QPushButton* CloseButton() const { return close_; }

  const Model& Check() const { return model_; }

  void CopyToClipboard() const;
  // Works the check out again from the window's boxes as they are now.
  void Refresh();

 private:
  struct FigureRow {
    QLabel* caption;
    QLabel* value;
    QLabel* unit;
  };
  struct CheckRow {
    QLabel* state;
    QLabel* sentence;
  };

  QComboBox* MakeChoice(const std::vector<std::string>& choices, std::string_view name,
                        std::string_view hint);
  void FollowWindow(QWidget* window);
  void Display();

  Model model_;
  LoadCheckWords words_;  // in the window's language as the dialog opens
  QLabel* shop_note_;
  QComboBox* press_;
  QComboBox* die_;
  QComboBox* punch_;
  QComboBox* material_;
  QLineEdit* rm_;
  std::array<FigureRow, kFigures> figures_{};
  std::array<CheckRow, kChecks> checks_{};
  CheckRow verdict_{};
  QLabel* notes_;
  QLabel* suitable_;
  QLabel* message_;
  QPushButton* copy_;
  QPushButton* close_;
};

}  // namespace cintrelle::qt
