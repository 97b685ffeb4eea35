// Which figures no longer belong to the inputs shown.
//
// A successful recalculation remembers the texts of the seven inputs it read
// and of the eight boxes it wrote (the recommended dies and the seven
// results). From then on a written box is stale while any of those inputs
// holds another text than the one read, or while the box itself holds
// another text than the one written; when the texts come back, so does its
// own colour. Before the first successful recalculation nothing is stale; a
// failed one leaves the memory as it was.
//
//   recalculated at thickness "1"; "12" typed     every written box stale
//   "1" typed back (or undo)                      none stale
//   "99" typed into the force box                 the force box alone stale
#pragma once

#include <array>
#include <optional>
#include <string>

#include "window/fields.h"

namespace cintrelle {

struct WindowFields;

// The boxes a recalculation reads, in its reading order, and those it writes.
extern const std::array<EditBox WindowFields::*, 7> kRecalculationInputs;
extern const std::array<EditBox WindowFields::*, 8> kRecalculationOutputs;

struct RecalculationMemory {
  std::array<std::string, kRecalculationInputs.size()> inputs;
  std::array<std::string, kRecalculationOutputs.size()> outputs;
};

class StaleMarks {
 public:
  // The texts now in the boxes are those of a successful recalculation.
  void Remember(const WindowFields& f);
  // Nothing remembered, nothing stale: as before any recalculation.
  void Forget(WindowFields& f);

  // Marks each written box as the texts now say.
  void Show(WindowFields& f) const;

  // While held, Show does nothing: for a recalculation writing its results
  // one by one, which shows the marks once at the end.
  void Hold(bool held) { held_ = held; }

 private:
  std::optional<RecalculationMemory> memory_;
  bool held_ = false;
};

}  // namespace cintrelle
