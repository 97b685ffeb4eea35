// A batch of parts: a CSV file whose header names the inputs, one part per
// row, each worked out from the window as it starts (rows never see one
// another), written out as csv or json lines in the order read, with exactly
// one output row per input row.
//
// A row that cannot be entered (malformed, a field count other than the
// header's, an unknown material) gets an error naming its line and no other
// value; a row whose calculation fails gets the error box's text and no
// result. The batch goes on either way.
//
// Input and output stream through a bounded number of blocks of rows, so that
// memory does not grow with the file; with more than one job the blocks are
// worked out on as many threads and still written in order.
#pragma once

#include <istream>
#include <ostream>

namespace cintrelle::cli {

enum class BatchFormat { kCsv, kJson };

// The exit status: 0 when every row was worked out, 1 when any row has an
// error, 2 when the header is missing or cannot serve (said on err, nothing
// written on out).
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchFormat format,
             unsigned jobs);

}  // namespace cintrelle::cli
