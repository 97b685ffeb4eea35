#include "calc/materials.h"

#include <cctype>

namespace cintrelle {

const std::array<Material, 12> kMaterials = {{
    {"S235JR", "EN 10025-2", 235, 24, 360, 510,
     "3 mm ≤ t ≤ 16 mm (Re jusqu'à 16 mm, Rm et A dès 3 mm) ; ReH ; A sur 5,65 √S0, en travers",
     "EN 10025-2 tableau 7, reproduit par Readle, Steel grades to Eurocodes, "
     "https://readle.co.uk/references/steel-grades-eurocodes.php; A en travers : matmatch, "
     "EN 10025-2 grade S235JR (WIAM data), "
     "https://matmatch.com/materials/minfm93961-en-10025-2-grade-s235jr-as-rolled-condition-ar-"},
    {"S275JR", "EN 10025-2", 275, 23, 410, 560,
     "3 mm ≤ t ≤ 16 mm (Re jusqu'à 16 mm, Rm et A dès 3 mm) ; ReH ; A sur 5,65 √S0, en long",
     "EN 10025-2 tableau 7, reproduit par Readle, Steel grades to Eurocodes, "
     "https://readle.co.uk/references/steel-grades-eurocodes.php; A : China Alloy Plates, "
     "EN standard S275 structural steel plate, "
     "https://www.chinaalloyplates.com/info/en-standard-s275-structural-steel-plate-93773648.html",
     "A en travers (le sens que la norme retient pour les tôles de 600 mm de large et plus) "
     "non trouvé : le 23 en long est pris"},
    {"S355JR", "EN 10025-2", 355, 20, 470, 630,
     "3 mm ≤ t ≤ 16 mm (Re jusqu'à 16 mm, Rm et A dès 3 mm) ; ReH ; A sur 5,65 √S0, en travers",
     "EN 10025-2 tableau 7, reproduit par Readle, Steel grades to Eurocodes, "
     "https://readle.co.uk/references/steel-grades-eurocodes.php; A en travers : ArcelorMittal "
     "Constructalia, S355 structural steel grades, "
     "https://constructalia.arcelormittal.com/en/steel-grades/s355"},
    {"DC01", "EN 10130", 280, 28, 270, 410,
     "0,7 mm < t ≤ 3 mm ; ReL ou Rp0,2, en travers ; A80, en travers ; Re est le maximum de "
     "la norme (elle ne donne pas de minimum), du côté sûr pour une force",
     "EN 10130, tableau reproduit par Tata Steel (Corus), Cold-rolled products, steel for "
     "forming, table 9, https://ro.scribd.com/document/93314079/Cold-Rolled-Forming; Vinco, "
     "Low-carbon steel strip: cold-rolled, https://vinco.es/en/strip/low-carbon-steel/cold-rolled"},
    {"DC04", "EN 10130", 210, 38, 270, 350,
     "0,7 mm < t ≤ 3 mm ; ReL ou Rp0,2, en travers ; A80, en travers ; Re est le maximum de "
     "la norme (elle ne donne pas de minimum), du côté sûr pour une force",
     "EN 10130, tableau reproduit par Tata Steel (Corus), Cold-rolled products, steel for "
     "forming, table 9, https://ro.scribd.com/document/93314079/Cold-Rolled-Forming"},
    {"DX51D+Z", "EN 10346", 280, 22, 270, 500,
     "0,2 mm ≤ t < 3 mm ; A80, en travers ; la norme ne fixe pas de Re pour cette nuance",
     "EN 10346, tableau reproduit par UMS Metal, Steels suitable for cold forming, "
     "https://www.umsmetal.com.tr/en/ums-metal-service-detail/steels-suitable-for-cold-forming-4; "
     "Metalle Schmidt, Low-carbon steel: continuous hot dip coating, galvanised, "
     "https://www.scribd.com/document/694806809/Continuous-hot-dip-coating-Galvanised",
     "Re 280 est une valeur de travail, pas un chiffre de la norme (qui ne donne pas de limite "
     "d'élasticité à DX51D) : le maximum de DC01, sa voisine non revêtue"},
    {"1.4301", "EN 10088-2", 230, 45, 540, 750,
     "bande et tôle laminées à froid (C), t ≤ 8 mm ; Rp0,2 ; A80 sous 3 mm, A dès 3 mm",
     "Outokumpu Steelfinder, Forta 304/4301, cold rolled coil and sheet, EN 10088-2, "
     "http://steelfinder.outokumpu.com/properties/GradeDetail.aspx?OKGrade=4301&Category=Forta",
     "A : le chiffre de la norme pour la tôle laminée à froid n'a été lu dans aucune source ; "
     "45 est l'allongement de la barre 1.4301 (EN 10088-3) et l'A5 typique de la fiche Aalco "
     "de la tôle 304"},
    {"1.4404", "EN 10088-2", 240, 40, 530, 680,
     "bande et tôle laminées à froid (C), t ≤ 8 mm ; Rp0,2 ; A80 sous 3 mm, A dès 3 mm",
     "Outokumpu Steelfinder, Forta 316L/4404, cold rolled coil and sheet, EN 10028-7 and "
     "EN 10088-2, "
     "http://steelfinder.outokumpu.com/properties/GradeDetail.aspx?OKGrade=4404&Category=Forta",
     "A : le chiffre de la norme pour la tôle laminée à froid n'a été lu dans aucune source ; "
     "40 est pris sans confirmation"},
    {"1.4016", "EN 10088-2", 260, 20, 450, 600,
     "bande et tôle laminées à froid (C), t ≤ 8 mm ; Rp0,2 en long (280 en travers) ; A80 "
     "sous 3 mm, en long et en travers",
     "thyssenkrupp Materials UK, Stainless Steel 430 1.4016, "
     "https://www.thyssenkrupp-materials.co.uk/stainless-steel-430-14016.html; Outokumpu "
     "Steelfinder, Forta 430/4016, "
     "http://steelfinder.outokumpu.com/properties/GradeDetail.aspx?OKGrade=4016&Category=Forta"},
    {"EN AW-1050A H14", "EN 485-2", 85, 2, 105, 145,
     "Rp0,2 et Rm pour la tôle de 0,2 à 6 mm ; A50 de la tôle H14, sans plage d'épaisseur",
     "Durbin Metals, Aluminium Alloy 1050A H14 Sheet (BS EN 485-2:2008), "
     "https://durbinmetals.co.uk/resources/data-sheets/view/Aluminium-Alloy-1050A-H14-Sheet_57; "
     "A : UCIN Aluminio, Características mecánicas (EN AW-1050, H14), "
     "https://www.ucinaluminio.com/caracteristicas-mecanicas/",
     "A : l'A50 de la norme pour 1,5 mm < t ≤ 3 mm non trouvé ; 2 est le chiffre d'UCIN pour "
     "EN AW-1050 H14, le plus bas lu"},
    {"EN AW-5754 H111", "EN 485-2", 80, 16, 190, 240, "1,5 mm < t ≤ 3 mm ; Rp0,2 ; A50",
     "Euralliage, 5754 (AW-AlMg3), sheets according to EN 485-2, "
     "https://euralliage.com/5754_english.htm"},
    {"EN AW-6082 T6", "EN 485-2", 260, 7, 310, 0,
     "1,5 mm < t ≤ 3 mm ; Rp0,2 ; A50 ; la norme ne donne pas de maximum à Rm",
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
