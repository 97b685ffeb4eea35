#include "calc/materials.h"

#include <cctype>

namespace cintrelle {

const std::array<Material, 12> kMaterials = {{
    {"S235JR", "EN 10025-2", 235, 24, 360, 510,
     "3 mm ≤ t ≤ 16 mm (Re up to 16 mm, Rm and A from 3 mm); ReH; A on 5.65 √S0, transverse",
     "EN 10025-2 table 7, as reproduced by Readle, Steel grades to Eurocodes, "
     "https://readle.co.uk/references/steel-grades-eurocodes.php; transverse A: matmatch, "
     "EN 10025-2 grade S235JR (WIAM data), "
     "https://matmatch.com/materials/minfm93961-en-10025-2-grade-s235jr-as-rolled-condition-ar-"},
    {"S275JR", "EN 10025-2", 275, 23, 410, 560,
     "3 mm ≤ t ≤ 16 mm (Re up to 16 mm, Rm and A from 3 mm); ReH; A on 5.65 √S0, longitudinal",
     "EN 10025-2 table 7, as reproduced by Readle, Steel grades to Eurocodes, "
     "https://readle.co.uk/references/steel-grades-eurocodes.php; A: China Alloy Plates, "
     "EN standard S275 structural steel plate, "
     "https://www.chinaalloyplates.com/info/en-standard-s275-structural-steel-plate-93773648.html",
     "the transverse A (the direction the standard applies to sheet 600 mm wide and more) was "
     "not found: the longitudinal 23 is taken"},
    {"S355JR", "EN 10025-2", 355, 20, 470, 630,
     "3 mm ≤ t ≤ 16 mm (Re up to 16 mm, Rm and A from 3 mm); ReH; A on 5.65 √S0, transverse",
     "EN 10025-2 table 7, as reproduced by Readle, Steel grades to Eurocodes, "
     "https://readle.co.uk/references/steel-grades-eurocodes.php; transverse A: ArcelorMittal "
     "Constructalia, S355 structural steel grades, "
     "https://constructalia.arcelormittal.com/en/steel-grades/s355"},
    {"DC01", "EN 10130", 280, 28, 270, 410,
     "0.7 mm < t ≤ 3 mm; ReL or Rp0.2, transverse; A80, transverse; Re is the standard's "
     "maximum (it gives no minimum), the safe side for a force",
     "EN 10130 table, as reproduced by Tata Steel (Corus), Cold-rolled products, steel for "
     "forming, table 9, https://ro.scribd.com/document/93314079/Cold-Rolled-Forming; Vinco, "
     "Low-carbon steel strip: cold-rolled, https://vinco.es/en/strip/low-carbon-steel/cold-rolled"},
    {"DC04", "EN 10130", 210, 38, 270, 350,
     "0.7 mm < t ≤ 3 mm; ReL or Rp0.2, transverse; A80, transverse; Re is the standard's "
     "maximum (it gives no minimum), the safe side for a force",
     "EN 10130 table, as reproduced by Tata Steel (Corus), Cold-rolled products, steel for "
     "forming, table 9, https://ro.scribd.com/document/93314079/Cold-Rolled-Forming"},
    {"DX51D+Z", "EN 10346", 280, 22, 270, 500,
     "0.2 mm ≤ t < 3 mm; A80, transverse; the standard sets no Re for this grade",
     "EN 10346 table, as reproduced by UMS Metal, Steels suitable for cold forming, "
     "https://www.umsmetal.com.tr/en/ums-metal-service-detail/steels-suitable-for-cold-forming-4; "
     "Metalle Schmidt, Low-carbon steel: continuous hot dip coating, galvanised, "
     "https://www.scribd.com/document/694806809/Continuous-hot-dip-coating-Galvanised",
     "Re 280 is a working value, not a figure of the standard (which gives DX51D no yield "
     "strength): the maximum of DC01, its uncoated neighbour"},
    {"1.4301", "EN 10088-2", 230, 45, 540, 750,
     "cold-rolled strip and sheet (C), t ≤ 8 mm; Rp0.2; A80 below 3 mm, A from 3 mm",
     "Outokumpu Steelfinder, Forta 304/4301, cold rolled coil and sheet, EN 10088-2, "
     "http://steelfinder.outokumpu.com/properties/GradeDetail.aspx?OKGrade=4301&Category=Forta",
     "A: the standard's figure for cold-rolled sheet was not read in any source; 45 is the "
     "elongation of 1.4301 bar (EN 10088-3) and the typical A5 of Aalco's 304 sheet data sheet"},
    {"1.4404", "EN 10088-2", 240, 40, 530, 680,
     "cold-rolled strip and sheet (C), t ≤ 8 mm; Rp0.2; A80 below 3 mm, A from 3 mm",
     "Outokumpu Steelfinder, Forta 316L/4404, cold rolled coil and sheet, EN 10028-7 and "
     "EN 10088-2, "
     "http://steelfinder.outokumpu.com/properties/GradeDetail.aspx?OKGrade=4404&Category=Forta",
     "A: the standard's figure for cold-rolled sheet was not read in any source; 40 is taken "
     "unconfirmed"},
    {"1.4016", "EN 10088-2", 260, 20, 450, 600,
     "cold-rolled strip and sheet (C), t ≤ 8 mm; Rp0.2 longitudinal (280 transverse); A80 "
     "below 3 mm, longitudinal and transverse",
     "thyssenkrupp Materials UK, Stainless Steel 430 1.4016, "
     "https://www.thyssenkrupp-materials.co.uk/stainless-steel-430-14016.html; Outokumpu "
     "Steelfinder, Forta 430/4016, "
     "http://steelfinder.outokumpu.com/properties/GradeDetail.aspx?OKGrade=4016&Category=Forta"},
    {"EN AW-1050A H14", "EN 485-2", 85, 2, 105, 145,
     "Rp0.2 and Rm for sheet 0.2 mm to 6 mm; A50 of H14 sheet, no thickness range given",
     "Durbin Metals, Aluminium Alloy 1050A H14 Sheet (BS EN 485-2:2008), "
     "https://durbinmetals.co.uk/resources/data-sheets/view/Aluminium-Alloy-1050A-H14-Sheet_57; "
     "A: UCIN Aluminio, Características mecánicas (EN AW-1050, H14), "
     "https://www.ucinaluminio.com/caracteristicas-mecanicas/",
     "A: the standard's A50 for 1.5 mm < t ≤ 3 mm was not found; 2 is UCIN's figure for "
     "EN AW-1050 H14, the lowest one read"},
    {"EN AW-5754 H111", "EN 485-2", 80, 16, 190, 240, "1.5 mm < t ≤ 3 mm; Rp0.2; A50",
     "Euralliage, 5754 (AW-AlMg3), sheets according to EN 485-2, "
     "https://euralliage.com/5754_english.htm"},
    {"EN AW-6082 T6", "EN 485-2", 260, 7, 310, 0,
     "1.5 mm < t ≤ 3 mm; Rp0.2; A50; the standard gives Rm no maximum",
     "Euralliage, 6082 (AW-AlSi1MgMn), sheets according to EN 485-2, "
     "https://euralliage.com/6082_english.htm; Batz+Burgel, EN AW-6082 (DIN EN 485-2), "
     "https://batz-burgel.com/en/metal-trading/aluminium-product-range/en-aw-6082-3-2315/"},
}};

namespace {

// Blanks and case aside: "EN AW-5754 H111" and "en aw-5754h111" name the
// same material.
bool SameName(std::string_view a, std::string_view b) {
  const auto next = [](std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i < s.size() ? std::tolower(static_cast<unsigned char>(s[i++])) : -1;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    const int x = next(a, i);
    const int y = next(b, j);
    if (x != y) return false;
    if (x < 0) return true;
  }
}

}  // namespace

const Material* MaterialNamed(std::string_view designation) {
  for (const Material& m : kMaterials) {
    if (SameName(m.designation, designation)) return &m;
  }
  return nullptr;
}

}  // namespace cintrelle
