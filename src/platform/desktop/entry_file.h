#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/value.h"

struct sqlite3;

namespace mirt::platform {

using Sections = std::map<std::string, Entries, std::less<>>;

struct EntryChange {
  std::string_view section;
  std::string_view key;
  const Value* value;  // Null removes the entry.
};

// An SQLite file of entries, with the number of its format. Every operation gives its outcome and
// leaves the reason in `Error`.
class EntryFile {
 public:
  // Raised with each change of the format. A file without a number is of the first.
  static constexpr int kFormat = 1;

  enum class Outcome {
    Read,
    Damaged,
    Inaccessible,
    Newer,  // A later version of the game wrote it. It is never written to.
  };

  explicit EntryFile(std::string path) : path_(std::move(path)) {}

  // As the file's header tells, without opening it as a database.
  static bool IsOfNewerFormat(const std::string& path);

  // Checks the whole file and reads it, needing no room on the disk.
  Outcome Read(Sections& sections);
  // All or none. Creates the file when there is none.
  bool Write(std::span<const EntryChange> changes);

  const std::string& Error() const { return error_; }

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  bool Connect();
  bool Execute(const char* sql);
  bool CheckFormat();
  bool CheckFormat(std::int64_t number);
  bool CheckIntegrity();
  bool ReadRows(Sections& sections);
  bool WriteRows(std::span<const EntryChange> changes);
  bool Fail();
  bool FailAsDamaged(std::string_view reason);

  std::string path_;
  Connection connection_{nullptr, nullptr};
  bool isReadyToWrite_ = false;
  bool isDamaged_ = false;
  bool isNewer_ = false;
  std::string error_;
};

}  // namespace mirt::platform
