// An edit box showing one field of the model. Each edit the user makes is
// one change in the model; each text or colour the program writes is shown
// without notifying the model again.
#pragma once

#include <QLineEdit>

#include "window/design.h"
#include "window/fields.h"

namespace cintrelle::toolkit {

class FieldEdit : public QLineEdit, public EditView {
 public:
  FieldEdit(TEdit& field, const design::Control& control, QWidget* parent);
  ~FieldEdit() override;
  FieldEdit(const FieldEdit&) = delete;
  FieldEdit& operator=(const FieldEdit&) = delete;

  TEdit& Field() const { return field_; }

  void TextWritten() override;
  void ColorWritten() override;

 private:
  void ShowColor();

  TEdit& field_;
};

}  // namespace cintrelle::toolkit
