#include "cli/batch_engine.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "calc/floating_point.h"
#include "calc/materials.h"
#include "calc/program_identity.h"
#include "cli/batch_header.h"
#include "cli/csv_reader.h"
#include "cli/error_reason.h"
#include "cli/quoted_text.h"
#include "texts/catalogue.h"

namespace cintrelle::cli {

namespace {

// Fields kept in a block, whatever the rows' sizes: a header of many columns
// must not make a block hold millions of them.
constexpr std::size_t kBlockFields = std::size_t{1} << 16;

struct BlockRow {
  long line = 0;
  CsvFault fault = CsvFault::kNone;
  long fault_line = 0;
  std::size_t field_count = 0;
  std::size_t first_field = 0;  // in Block::ends
  std::size_t kept = 0;         // fields kept: no more than the header's
};

// Rows as read, then their output.
struct Block {
  std::string bytes;
  std::vector<std::size_t> ends;  // of each kept field in bytes
  std::vector<BlockRow> rows;
  std::string output;
  bool any_error = false;
  std::exception_ptr failure;

  void Clear() {
    bytes.clear();
    ends.clear();
    rows.clear();
    output.clear();
    any_error = false;
    failure = nullptr;
  }

  bool Full(const BatchPlan& plan) const {
    return rows.size() >= plan.block_rows || bytes.size() >= plan.block_bytes ||
           ends.size() >= kBlockFields;
  }

  void Add(const CsvRecord& record, std::size_t columns) {
    BlockRow& row = rows.emplace_back();
    row.line = record.Line();
    row.fault = record.Fault();
    row.fault_line = record.FaultLine();
    row.field_count = record.Size();
    row.first_field = ends.size();
    row.kept = std::min(record.Size(), columns);
    for (std::size_t i = 0; i < row.kept; ++i) {
      bytes += record.Field(i);
      ends.push_back(bytes.size());
    }
  }

  std::string_view Field(const BlockRow& row, std::size_t i) const {
    const std::size_t k = row.first_field + i;
    const std::size_t begin = k == 0 ? 0 : ends[k - 1];
    return std::string_view(bytes).substr(begin, ends[k] - begin);
  }
};

// A line of empty cells, as spreadsheets write below a table: no part.
bool IsBlank(const CsvRecord& record) {
  if (record.Fault() != CsvFault::kNone) return false;
  for (std::size_t i = 0; i < record.Size(); ++i) {
    if (!record.Field(i).empty()) return false;
  }
  return true;
}

enum class Filled {
  kFull,
  kWaiting,  // every row read must go out now: write and flush them
  kEnd,      // the input is done, or could not be read further
};

// Reads rows into the block until it is full, the input ends, or the rows
// read must go out first: the next one has not come (it is waited for only
// when everything read before is out), or a line was refused as too long,
// whose rest the next read skips and may never end.
Filled Fill(CsvReader& reader, CsvRecord& record, Block& block, std::size_t columns,
            const BatchPlan& plan, bool all_out) {
  block.Clear();
  while (!block.Full(plan)) {
    switch (reader.Read(record, all_out && block.rows.empty())) {
      case CsvRead::kWouldWait:
        return Filled::kWaiting;
      case CsvRead::kEnd:
        return Filled::kEnd;
      case CsvRead::kRecord:
        break;
    }
    if (!IsBlank(record)) block.Add(record, columns);
    if (record.Fault() == CsvFault::kTooLong) return Filled::kWaiting;
  }
  return Filled::kFull;
}

// Works out the rows of blocks, with the command's rows reused row after row.
class BlockWorker {
 public:
  BlockWorker(const BatchCommand& command, const BatchColumns& columns, const CsvDialect& dialect)
      : columns_(columns),
        rows_(command.rows(dialect)),
        language_(command.language),
        given_(command.keys.inputs.size()),
        copied_(columns.copied.size()) {}

  void Work(Block& block) {
    block.output.reserve(block.rows.size() * 128);
    for (const BlockRow& row : block.rows) WorkRow(block, row);
  }

 private:
  void WorkRow(Block& block, const BlockRow& row) {
    const std::size_t columns = columns_.roles.size();
    BatchRowTexts texts{row.line, given_, {}, columns_.copied, copied_};
    std::fill(given_.begin(), given_.end(), std::string_view());
    std::fill(copied_.begin(), copied_.end(), std::string_view());
    for (std::size_t i = 0, c = 0; i < columns; ++i) {
      const std::string_view text = i < row.kept ? block.Field(row, i) : std::string_view();
      const std::size_t role = columns_.roles[i];
      if (role == kCopiedColumn) {
        copied_[c++] = text;
      } else if (role == kMaterialColumn) {
        texts.material = text;
      } else {
        given_[role] = text;
      }
    }
    if (row.fault != CsvFault::kNone) {
      return Refuse(block, texts,
                    AtLine(row.fault_line, CsvFaultText(row.fault, language_), language_));
    }
    if (row.field_count != columns) {
      const std::string fields = texts::PluralText(
          language_, texts::Key::kFieldCount, row.field_count, {std::to_string(row.field_count)});
      return Refuse(block, texts,
                    AtLine(row.line,
                           texts::Text(language_, texts::Key::kFieldsInsteadOf,
                                       {fields, std::to_string(columns)}),
                           language_));
    }
    const Material* material = nullptr;
    if (!texts.material.empty()) {
      material = MaterialNamed(texts.material);
      if (material == nullptr && !rows_->OwnMaterial(texts.material)) {
        return Refuse(block, texts,
                      AtLine(row.line,
                             texts::Text(language_, texts::Key::kUnknownMaterial,
                                         {QuotedText(texts.material, language_)}),
                             language_));
      }
    }
    const bool worked = rows_->Work(texts, material, block.output);
    block.any_error = block.any_error || !worked;
  }

  void Refuse(Block& block, const BatchRowTexts& texts, const std::string& error) {
    block.any_error = true;
    rows_->Refuse(texts, error, block.output);
  }

  const BatchColumns& columns_;
  std::unique_ptr<BatchRows> rows_;
  texts::Language language_;
  std::vector<std::string_view> given_;   // this row's texts of the inputs
  std::vector<std::string_view> copied_;  // and of the copied columns
};

// Writes a block's output; a failure of its work goes on to the caller.
void Put(std::ostream& out, Block& block, bool& any_error) {
  if (block.failure) std::rethrow_exception(block.failure);
  out.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
  any_error = any_error || block.any_error;
}

bool RunOnThisThread(CsvReader& reader, std::ostream& out, const BatchCommand& command,
                     const BatchColumns& columns, const CsvDialect& dialect,
                     const BatchPlan& plan) {
  BlockWorker worker(command, columns, dialect);
  CsvRecord record;
  Block block;
  bool any_error = false;
  // The header may still be in the output's buffer.
  bool all_out = false;
  for (Filled filled = Filled::kFull; filled != Filled::kEnd;) {
    filled = Fill(reader, record, block, columns.roles.size(), plan, all_out);
    worker.Work(block);
    Put(out, block, any_error);
    all_out = filled == Filled::kWaiting;
    if (all_out) out.flush();
  }
  return any_error;
}

// Blocks go round a ring: this thread reads one into a free slot, hands it to
// the workers, and writes the blocks out in the order read as they are done.
class Ring {
 public:
  Ring(const BatchCommand& command, const BatchColumns& columns, const CsvDialect& dialect,
       const BatchPlan& plan)
      : plan_(plan), slots_(2 * plan.threads + 1), done_(slots_.size(), false) {
    for (unsigned i = 0; i < plan.threads; ++i) {
      workers_.emplace_back(
          [this, &command, &columns, dialect] { WorkLoop(command, columns, dialect); });
    }
  }
  Ring(const Ring&) = delete;
  Ring& operator=(const Ring&) = delete;
  ~Ring() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  bool Run(CsvReader& reader, std::ostream& out, std::size_t columns) {
    CsvRecord record;
    std::size_t read = 0;
    std::size_t written = 0;
    bool any_error = false;
    bool all_out = false;
    for (Filled filled = Filled::kFull; filled != Filled::kEnd;) {
      if (read - written == slots_.size()) PutNext(out, written, any_error);
      const std::size_t slot = read % slots_.size();
      filled = Fill(reader, record, slots_[slot], columns, plan_, all_out);
      {
        const std::lock_guard lock(mutex_);
        done_[slot] = false;
        queue_.push_back(slot);
      }
      work_ready_.notify_one();
      ++read;
      all_out = filled == Filled::kWaiting;
      if (all_out) {
        while (written < read) PutNext(out, written, any_error);
        out.flush();
      }
    }
    while (written < read) PutNext(out, written, any_error);
    return any_error;
  }

 private:
  void PutNext(std::ostream& out, std::size_t& written, bool& any_error) {
    const std::size_t slot = written % slots_.size();
    {
      std::unique_lock lock(mutex_);
      block_done_.wait(lock, [&] { return done_[slot]; });
    }
    Put(out, slots_[slot], any_error);
    ++written;
  }

  void WorkLoop(const BatchCommand& command, const BatchColumns& columns,
                const CsvDialect& dialect) {
    // The calculator's floating-point settings hold for the thread that sets them.
    InitialiseFloatingPoint();
    std::unique_ptr<BlockWorker> worker;
    for (;;) {
      std::size_t slot = 0;
      {
        std::unique_lock lock(mutex_);
        work_ready_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;
        slot = queue_.front();
        queue_.pop_front();
      }
      // A failure (out of memory) goes with the block to the writing thread.
      try {
        if (!worker) worker = std::make_unique<BlockWorker>(command, columns, dialect);
        worker->Work(slots_[slot]);
      } catch (...) {
        slots_[slot].failure = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex_);
        done_[slot] = true;
      }
      block_done_.notify_all();
    }
  }

  const BatchPlan& plan_;
  std::vector<Block> slots_;
  std::vector<bool> done_;
  std::deque<std::size_t> queue_;
  bool closing_ = false;
  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable block_done_;
  std::vector<std::thread> workers_;
};

}  // namespace

BatchPlan BatchPlan::ForJobs(unsigned jobs) {
  BatchPlan plan;
  plan.threads = jobs > 1 ? jobs : 0;
  return plan;
}

std::string AtLine(long line, std::string_view message, texts::Language language) {
  return texts::Text(language, texts::Key::kAtLine, {std::to_string(line), message});
}

int RunBatchOf(const BatchCommand& command, std::istream& in, std::string_view source,
               std::ostream& out, std::ostream& err, const BatchPlan& plan) {
  const texts::Language language = command.language;
  // "projet_cintrelle : message", on err.
  const auto say = [&err, language](std::string_view message) {
    err << texts::Text(language, texts::Key::kLabelled, {kProgramName, message}) << '\n';
  };
  CsvReader reader(in);
  CsvRecord header;
  const bool any_header = reader.Next(header);
  if (reader.Utf16()) {
    say(texts::Text(language, texts::Key::kBatchInUtf16));
    return 2;
  }
  if (!any_header) {
    if (reader.Error()) {
      say(texts::Text(language, texts::Key::kCannotRead,
                      {source, ErrorReason(reader.Error(), language)}));
    } else {
      say(texts::Text(language, texts::Key::kBatchEmpty, {command.first_columns}));
    }
    return 2;
  }
  std::variant<BatchColumns, std::string> read = ReadBatchHeader(header, command.keys, language);
  if (const std::string* problem = std::get_if<std::string>(&read)) {
    say(*problem);
    return 2;
  }
  const BatchColumns& columns = std::get<BatchColumns>(read);
  reader.SetFields(LineBreaksAllowed(columns));
  const CsvDialect dialect = CsvDialect::Separated(reader.Separator());
  if (command.header) {
    std::string line;
    command.header(line, columns.copied, dialect);
    out << line;
  }
  bool any_error = false;
  if (plan.threads == 0) {
    any_error = RunOnThisThread(reader, out, command, columns, dialect, plan);
  } else {
    Ring ring(command, columns, dialect, plan);
    any_error = ring.Run(reader, out, columns.roles.size());
  }
  out.flush();
  if (reader.Error()) {
    say(texts::Text(
        language, texts::Key::kReadingStopped,
        {source, std::to_string(reader.ErrorLine()), ErrorReason(reader.Error(), language)}));
    return 1;
  }
  return any_error ? 1 : 0;
}

}  // namespace cintrelle::cli
