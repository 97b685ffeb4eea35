#include "calc/recalcul.h"

#include "calc/bend_formulas.h"
#include "calc/die_table.h"
#include "window/number_text.h"

namespace cintrelle {

namespace {

// Results are cut, not rounded, to the digits shown: Tronc(x × n) / n.
std::string Cut(Real x, int n) { return FormatReal((Tronc(x * n) / n).value()); }

}  // namespace

void recalcul(CintrelleFields& f) {
  const std::int32_t V = ReadInteger(f.ed_ve.Text());
  for (int position = 1; position <= kDieCount; ++position) {
    if (DieWidthAt(position) == V) f.Ed_ri.SetText(FormatReal(DieRadiusAt(position)));
  }

  const Real Re = ReadReal(f.Ed_re.Text());
  const Real e = ReadReal(f.ed_ep.Text());
  const Real Ri = ReadReal(f.Ed_ri.Text());
  const Real alpha = ReadReal(f.ed_angle_pli.Text());
  // Divided, not multiplied by 0.001: 1000 mm must be exactly 1 m.
  const Real L = Real(ReadReal(f.Ed_long.Text())) / 1000;

  // The warnings compare the values before truncation.
  const Real F = force_pliage(Re, e, L, V);
  f.Ed_force.SetText(FormatReal(Tronc(F).value()));
  f.Ed_force.SetColor(F >= 50 ? clRed : clPurple);

  f.Ed_bord_mini.SetText(Cut(bord_mini(V), 10));

  const double D = calcul_deltaL(V, e, Ri, alpha);
  f.Ed_dl.SetText(Cut(-Real(D), 10));

  f.Ed_p.SetText(Cut(profondeur(V, e, Ri, alpha), 100));

  f.Ed_cor.SetText(Cut(correction_angulaire(V, e, Ri, alpha), 100));

  const Real N = taux_deformation(e, Ri);
  f.Ed_tdef.SetText(FormatReal(Tronc(N).value()));

  const Real A = ReadReal(f.Ed_apcent.Text());
  f.Ed_tdef.SetColor(A - N > 0 ? clPurple : clRed);

  f.Ed_redux.SetText(Cut(reduction_epaisseur(e, Ri), 10));
}

}  // namespace cintrelle
