#include "window/material_menu.h"

#include "calc/number_text.h"
#include "window/window_fields.h"

namespace cintrelle {

std::string MaterialMenuLabel(const Material& material) {
  return std::string(material.designation) + " — Re " + IntegerText(material.yield_strength) +
         ", A " + IntegerText(material.elongation) + " %";
}

std::string ShopMaterialMenuLabel(const ShopRow& material) {
  return material[shop_material::kName] + " — Re " + material[shop_material::kYield] + ", A " +
         material[shop_material::kElongation] + " %";
}

bool OffersMaterials(std::string_view box_name) {
  const BoxRole* role = BoxRoleNamed(box_name);
  return role != nullptr &&
         (role->box == &WindowFields::yield_strength || role->box == &WindowFields::elongation);
}

}  // namespace cintrelle
