// A batch of parts, whatever the command: a CSV file whose header names the
// inputs, one part per row, each worked out from the window as it starts
// (rows never see one another), written out as csv or json lines in the
// order read, with exactly one output row per input row. A row whose every
// cell is empty is no part, as an empty line is none. Columns that are no
// input are copied unchanged into their row's output, after the inputs.
//
// A row that cannot be entered (malformed, a field count other than the
// header's, an unknown material, or what the command refuses) gets an error
// naming its line, the texts it gave the inputs and its copied columns, and
// no result; a row whose calculation fails gets the error box's text and no
// result. The batch goes on either way.
//
// The file's dialect (cli/csv_dialect.h) is its header's; the rows' numbers
// are read, and the csv output written, in it.
//
// Input and output stream through a bounded number of blocks of rows, so that
// memory does not grow with the file; with more than one job the blocks are
// worked out on as many threads and still written in order. Whenever the
// reading would wait for input that has not come (a pipe fed row by row, a
// person typing), and when a line is refused as too long (its end may never
// come), every row read so far is written and flushed first.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calc/materials.h"
#include "cli/batch_header.h"
#include "cli/csv_dialect.h"
#include "texts/language.h"

namespace cintrelle::cli {

enum class BatchFormat { kCsv, kJson };

// How a batch cuts its work: worker threads only for more than one job; a
// test may take smaller blocks, so that far more blocks than the ring's
// slots go round it.
struct BatchPlan {
  unsigned threads = 0;  // worker threads; 0: every row on the calling thread
  std::size_t block_rows = 1024;
  std::size_t block_bytes = std::size_t{1} << 18;

  static BatchPlan ForJobs(unsigned jobs);
};

// A row as the batch hands it to its command.
struct BatchRowTexts {
  long line = 0;
  std::span<const std::string_view> given;  // by the command's inputs; empty: not given
  std::string_view material;                // as written; empty: none
  std::span<const std::string> copied_names;
  std::span<const std::string_view> copied_texts;
};

// What a command makes of its rows, on one thread; a row's output goes in
// the batch's format.
class BatchRows {
 public:
  virtual ~BatchRows() = default;
  // Works the row out (the material named, or null) and appends its output;
  // false when the row has an error.
  virtual bool Work(const BatchRowTexts& row, const Material* material, std::string& out) = 0;
  // Appends a row that could not be entered: the texts it gave, and why.
  virtual void Refuse(const BatchRowTexts& row, std::string_view error, std::string& out) = 0;
  // Whether a material the cited table does not have is one of the
  // command's own (the shop's), which Work then gets as a null material.
  virtual bool OwnMaterial(std::string_view /*designation*/) const { return false; }
};

struct BatchCommand {
  BatchKeys keys;
  std::string_view first_columns;  // for an empty batch: "epaisseur, angle..."
  // The csv header line, with the copied columns' names; nothing for json.
  std::function<void(std::string& out, std::span<const std::string> copied,
                     const CsvDialect& dialect)>
      header;
  // The rows of one thread, made on that thread, for the file's dialect.
  std::function<std::unique_ptr<BatchRows>(const CsvDialect& dialect)> rows;
  // The messages' language.
  texts::Language language = texts::Language::kFrench;
};

// The exit status: 0 when every row was worked out; 1 when any row has an
// error, or when reading stopped on a read error (said on err, after the
// rows read before it); 2 when the header is missing, cannot serve or cannot
// be read, or the file is in UTF-16 (said on err, nothing written on out).
// `source` names the input in those messages: « lot.csv », or l'entrée
// standard.
int RunBatchOf(const BatchCommand& command, std::istream& in, std::string_view source,
               std::ostream& out, std::ostream& err, const BatchPlan& plan);

// "ligne 12 : <message>"
std::string AtLine(long line, std::string_view message, texts::Language language);

}  // namespace cintrelle::cli
