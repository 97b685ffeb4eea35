/*
 * Merges the command's options with an optional part file into one part, then hands it on as texts
 * for the calculator, lists to check, one direction per bend, or a part file to write. PartOf
 * comes first, and the part it returns owns the strings. Inputs() points into that part, which
 * must stay alive and unchanged while the inputs are used.
 */
#include "cli/flat_length_part.h"

#include <cstddef>

#include "cli/list_text.h"
#include "cli/output_keys.h"

namespace cintrelle::cli {

namespace {

std::string Joined(std::span<const std::string> items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) list += ',';
    list += items[i];
  }
  return list;
}

std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  SplitList(list, items);
  return items;
}

}  // namespace

FlatLengthInputs FlatLengthPart::Inputs(const Material* material,
                                        const MeasuredDeductions* measured) const {
  FlatLengthInputs inputs;
  inputs.measured = measured;
  inputs.thickness = thickness;
  inputs.die = die;
  inputs.radius = radius;
  inputs.length = length;
  inputs.material = material;
  inputs.dimensions = dimensions;
  inputs.angles = angles;
  return inputs;
}

FlatLengthLists FlatLengthPart::Lists() const {
  return {dimensions, angles, directions, dimensions_source, angles_source, directions_source};
}

std::vector<BendDirection> FlatLengthPart::Directions() const {
  // The angles fix how many bends there are. With angles 90,90 and a single letter, the second
  // bend stays up; letters beyond the last bend are ignored, and one that is no direction counts
  // as up.
  std::vector<BendDirection> bends(ListSize(angles), BendDirection::kUp);
  if (!directions) return bends;
  const std::vector<std::string> letters = Items(*directions);
  for (std::size_t i = 0; i < bends.size() && i < letters.size(); ++i) {
    bends[i] = DirectionOfLetter(letters[i]).value_or(BendDirection::kUp);
  }
  return bends;
}

FlatLengthPart PartOf(const Arguments& arguments, const std::optional<PartFile>& file,
                      const std::string& file_name) {
  FlatLengthPart part;
  const auto text = [&](const char* key) { return arguments.texts[*InputIndex(key)]; };
  part.thickness = text("epaisseur");
  part.die = text("ve");
  part.radius = text("rayon");
  part.length = text("longueur");
  part.material_name = arguments.material_name;
  part.reference = arguments.reference.value_or("");
  part.dimensions = arguments.dimensions.value_or("");
  part.angles = arguments.angles.value_or("");
  part.directions = arguments.directions;
  if (file) {
    if (!part.thickness) part.thickness = file->thickness;
    if (!part.die) part.die = file->die;
    if (!part.radius) part.radius = file->radius;
    // The pointer decides, not the name: while it is null, the file's material replaces the name.
    if (arguments.material == nullptr) part.material_name = file->material;
    if (!arguments.reference) part.reference = file->reference;
    if (!arguments.dimensions) {
      // The source changes together with the list, so that a message about it names the file and
      // not the option.
      part.dimensions = Joined(file->dimensions);
      part.dimensions_source = file_name;
    }
    if (!arguments.angles) {
      part.angles = Joined(file->angles);
      part.angles_source = file_name;
    }
    if (!arguments.directions) {
      std::vector<std::string> letters;
      for (const BendDirection direction : file->directions) {
        letters.emplace_back(DirectionLetter(direction));
      }
      part.directions = Joined(letters);
      part.directions_source = file_name;
    }
  }
  return part;
}

PartFile PartFileOf(const FlatLengthPart& part, const FlatLengthCalculator& calculator) {
  PartFile file;
  file.reference = part.reference;
  file.material = part.material_name;
  // Taken from the calculator, which must have computed this part first: a thickness that was not
  // given is kept as its box's start-up text.
  file.thickness = calculator.Thickness();
  file.die = calculator.Die();
  file.radius = calculator.Radius();
  file.dimensions = Items(part.dimensions);
  file.angles = Items(part.angles);
  file.directions = part.Directions();
  return file;
}

}  // namespace cintrelle::cli
