// A batch of parts: a CSV file whose header names the inputs, one part per
// row, each worked out from the window as it starts (rows never see one
// another), written out as csv or json lines in the order read, with exactly
// one output row per input row. A row whose every cell is empty is no part,
// as an empty line is none. Columns that are no input are copied unchanged
// into their row's output, after the inputs.
//
// A row that cannot be entered (malformed, a field count other than the
// header's, an unknown material) gets an error naming its line, the texts it
// gave the inputs and its copied columns, and no result; a row whose
// calculation fails gets the error box's text and no result. The batch goes
// on either way.
//
// Input and output stream through a bounded number of blocks of rows, so that
// memory does not grow with the file; with more than one job the blocks are
// worked out on as many threads and still written in order. When the next
// row has not arrived yet (a pipe fed row by row), the rows read so far are
// written and flushed first.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

namespace cintrelle::cli {

enum class BatchFormat { kCsv, kJson };

// The exit status: 0 when every row was worked out; 1 when any row has an
// error, or when reading stopped on a read error (said on err, after the
// rows read before it); 2 when the header is missing, cannot serve or cannot
// be read (said on err, nothing written on out). `source` names the input
// in those messages: « lot.csv », or l'entrée standard.
int RunBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
             BatchFormat format, unsigned jobs);

// How a batch cuts its work. RunBatch above takes these sizes, and worker
// threads only for more than one job; a test may take smaller blocks, so
// that far more blocks than the ring's slots go round it.
struct BatchPlan {
  unsigned threads = 0;  // worker threads; 0: every row on the calling thread
  std::size_t block_rows = 1024;
  std::size_t block_bytes = std::size_t{1} << 18;
};

int RunBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
             BatchFormat format, const BatchPlan& plan);

}  // namespace cintrelle::cli
