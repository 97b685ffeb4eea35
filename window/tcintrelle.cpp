#include "window/tcintrelle.h"

#include "calc/conseil_ve.h"
#include "calc/die_table.h"
#include "calc/recalcul.h"
#include "window/number_text.h"
#include "window/thickness_steps.h"

namespace cintrelle {

Tcintrelle::Tcintrelle(TApplication& application)
    : TForm(application), CintrelleFields(static_cast<TForm&>(*this)) {
  ed_ve.OnChange = [this] { ed_veChange(); };
  Ed_long.OnChange = [this] { Ed_longChange(); };
  UpDown1.OnClick = [this](TUDBtnType button) { UpDown1Click(button); };
  UpDown2.OnClick = [this](TUDBtnType button) { UpDown2Click(button); };
}

void Tcintrelle::FormCreate() {
  ed_ep.SetText("1");
  ed_ve.SetText("6");
  Ed_veconseil.SetText("6 - 8");
  UpDown2.SetPosition(0);
}

void Tcintrelle::UpDown1Click(TUDBtnType /*button*/) {
  ed_ep.SetText(FormatReal(ThicknessAt(UpDown1.Position())));
  // The die spinner follows the die shown before the recommendation.
  UpDown2.SetPosition(DiePositionOf(ReadInteger(ed_ve.Text())));
  conseil_ve(*this);
}

void Tcintrelle::UpDown2Click(TUDBtnType /*button*/) {
  ed_ve.SetText(IntegerText(DieWidthAt(UpDown2.Position())));
}

void Tcintrelle::ed_veChange() { recalcul(*this); }

void Tcintrelle::Ed_longChange() {
  // Only a change of `ed_ve` recalculates: toggle it through "8" and back.
  const std::string shown = ed_ve.Text();
  if (shown == "8") {
    recalcul(*this);
  } else {
    ed_ve.SetText("8");
    ed_ve.SetText(shown);
  }
}

void CreateMainWindow(Tcintrelle& window) {
  window.Application().Deliver([&] { window.FormCreate(); });
}

}  // namespace cintrelle
