#include "cli/batch.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "calc/floating_point.h"
#include "calc/materials.h"
#include "cli/batch_header.h"
#include "cli/csv_reader.h"
#include "cli/part_calculator.h"
#include "cli/part_output.h"
#include "cli/quoted_text.h"

namespace cintrelle::cli {

namespace {

// A block is written out at once; its size bounds the memory a batch takes.
constexpr std::size_t kBlockRows = 1024;
constexpr std::size_t kBlockBytes = std::size_t{1} << 18;

struct BlockRow {
  long line = 0;
  CsvFault fault = CsvFault::kNone;
  std::size_t field_count = 0;
  std::size_t first_field = 0;  // in Block::ends; fields are kept for a well-formed row only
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

  bool Full() const { return rows.size() >= kBlockRows || bytes.size() >= kBlockBytes; }

  void Add(const CsvRecord& record, std::size_t columns) {
    BlockRow& row = rows.emplace_back();
    row.line = record.Line();
    row.fault = record.Fault();
    row.field_count = record.Size();
    row.first_field = ends.size();
    if (row.fault != CsvFault::kNone || row.field_count != columns) return;
    for (std::size_t i = 0; i < record.Size(); ++i) {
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

// Reads rows into the block until it is full; false once the input is done.
bool Fill(CsvReader& reader, CsvRecord& record, Block& block, std::size_t columns) {
  block.Clear();
  while (!block.Full()) {
    if (!reader.Next(record)) return false;
    block.Add(record, columns);
  }
  return true;
}

std::string AtLine(long line) { return "ligne " + std::to_string(line) + " : "; }

std::string Fields(std::size_t n) { return std::to_string(n) + (n == 1 ? " champ" : " champs"); }

// Works out the rows of blocks, on one window model reused row after row.
class BlockWorker {
 public:
  BlockWorker(const BatchColumns& columns, BatchFormat format)
      : columns_(columns), format_(format) {}

  void Work(Block& block) {
    block.output.reserve(block.rows.size() * 128);
    for (const BlockRow& row : block.rows) WorkRow(block, row);
  }

 private:
  void WorkRow(Block& block, const BlockRow& row) {
    const std::size_t columns = columns_.inputs.size();
    if (row.fault != CsvFault::kNone) {
      return Refuse(block, AtLine(row.line) + std::string(CsvFaultText(row.fault)));
    }
    if (row.field_count != columns) {
      return Refuse(block, AtLine(row.line) + Fields(row.field_count) + " au lieu de " +
                               std::to_string(columns) + " (en-tête)");
    }
    PartInputs inputs;
    for (std::size_t i = 0; i < columns; ++i) {
      const std::string_view text = block.Field(row, i);
      // An empty cell is an input not given.
      if (text.empty()) continue;
      if (columns_.inputs[i] != kMaterialColumn) {
        inputs.texts[columns_.inputs[i]] = text;
        continue;
      }
      inputs.material = MaterialNamed(text);
      if (inputs.material == nullptr) {
        return Refuse(block, AtLine(row.line) + "matériau inconnu " + QuotedText(text));
      }
    }
    const bool worked = calculator_.Compute(inputs);
    block.any_error = block.any_error || !worked;
    Write(block, {&calculator_.Fields(), !worked, worked ? "" : calculator_.Error()});
  }

  void Refuse(Block& block, const std::string& error) {
    block.any_error = true;
    Write(block, {nullptr, true, error});
  }

  void Write(Block& block, const PartRow& row) {
    if (format_ == BatchFormat::kCsv) {
      AppendCsvRow(block.output, row);
    } else {
      AppendJsonRow(block.output, row);
    }
  }

  const BatchColumns& columns_;
  BatchFormat format_;
  PartCalculator calculator_;
};

// Writes a block's output; a failure of its work goes on to the caller.
void Put(std::ostream& out, Block& block, bool& any_error) {
  if (block.failure) std::rethrow_exception(block.failure);
  out.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
  any_error = any_error || block.any_error;
}

bool RunOnThisThread(CsvReader& reader, std::ostream& out, const BatchColumns& columns,
                     BatchFormat format) {
  BlockWorker worker(columns, format);
  CsvRecord record;
  Block block;
  bool any_error = false;
  for (bool more = true; more;) {
    more = Fill(reader, record, block, columns.inputs.size());
    worker.Work(block);
    Put(out, block, any_error);
  }
  return any_error;
}

// Blocks go round a ring: this thread reads one into a free slot, hands it to
// the workers, and writes the blocks out in the order read as they are done.
class Ring {
 public:
  Ring(const BatchColumns& columns, BatchFormat format, unsigned jobs)
      : slots_(2 * jobs + 1), done_(slots_.size(), false) {
    for (unsigned i = 0; i < jobs; ++i) {
      workers_.emplace_back([this, &columns, format] { WorkLoop(columns, format); });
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
    for (bool more = true; more; ++read) {
      if (read - written == slots_.size()) PutNext(out, written, any_error);
      Block& block = slots_[read % slots_.size()];
      more = Fill(reader, record, block, columns);
      {
        const std::lock_guard lock(mutex_);
        done_[read % slots_.size()] = false;
        queue_.push_back(read % slots_.size());
      }
      work_ready_.notify_one();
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

  void WorkLoop(const BatchColumns& columns, BatchFormat format) {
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
        if (!worker) worker = std::make_unique<BlockWorker>(columns, format);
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

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchFormat format,
             unsigned jobs) {
  CsvReader reader(in);
  CsvRecord header;
  if (!reader.Next(header)) {
    err << "projet_cintrelle : le lot est vide ; sa première ligne doit nommer les colonnes ("
           "epaisseur, angle...)\n";
    return 2;
  }
  std::variant<BatchColumns, std::string> read = ReadBatchHeader(header);
  if (const std::string* problem = std::get_if<std::string>(&read)) {
    err << "projet_cintrelle : " << *problem << '\n';
    return 2;
  }
  const BatchColumns& columns = std::get<BatchColumns>(read);
  if (format == BatchFormat::kCsv) {
    std::string line;
    AppendCsvHeader(line);
    out << line;
  }
  bool any_error = false;
  if (jobs <= 1) {
    any_error = RunOnThisThread(reader, out, columns, format);
  } else {
    Ring ring(columns, format, jobs);
    any_error = ring.Run(reader, out, columns.inputs.size());
  }
  out.flush();
  return any_error ? 1 : 0;
}

}  // namespace cintrelle::cli
