#include "cli/flat_length_calculator.h"

#include "calc/errors.h"
#include "calc/number_text.h"
#include "cli/list_text.h"
#include "cli/output_keys.h"
#include "window/application.h"

namespace cintrelle::cli {

bool FlatLengthCalculator::Compute(const FlatLengthInputs& inputs) {
  PartInputs part;
  part.texts[*InputIndex("epaisseur")] = inputs.thickness;
  part.texts[*InputIndex("ve")] = inputs.die;
  part.texts[*InputIndex("rayon")] = inputs.radius;
  part.texts[*InputIndex("longueur")] = inputs.length;
  part.material = inputs.material;
  part_.Enter(part);
  SplitList(inputs.dimensions, dimensions_, dialect_.separator);
  SplitList(inputs.angles, angles_, dialect_.separator);
  const NumberFormat format = dialect_.Numbers();
  radius_ = RadiusTextRead(part_.Fields(), format);
  error_.clear();
  try {
    result_ =
        WorkOutFlatLength(part_.Fields(), dimensions_, angles_, format,
                          inputs.measured != nullptr ? *inputs.measured : MeasuredDeductions());
  } catch (const Exception& e) {
    error_ = ErrorBoxText(e.MessageIn(language_).text);
    return false;
  }
  return true;
}

}  // namespace cintrelle::cli
