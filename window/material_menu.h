// The "Matériau" submenu of the Re and A% boxes (its title in the
// catalogue): one entry per row of the
// material table, in its order, naming the figures that choosing it writes.
//   "S235JR — Re 235, A 24 %"
#pragma once

#include <string>
#include <string_view>

#include "calc/materials.h"
#include "window/shop.h"

namespace cintrelle {

std::string MaterialMenuLabel(const Material& material);
// A material of the shop's own, in the same words.
std::string ShopMaterialMenuLabel(const ShopRow& material);

// Only the material's own boxes offer the submenu.
bool OffersMaterials(std::string_view box_name);

}  // namespace cintrelle
