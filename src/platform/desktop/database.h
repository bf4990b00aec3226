#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/entry_file.h"
#include "platform/store.h"

namespace mirt::platform {

// Named stores that share one file and so one transaction. They are read and written in memory.
class Database {
 public:
  // Keeps a good copy of a sound file, and falls back on the last one for a damaged file. Null when
  // the file is there but out of reach: to start afresh then would put it at risk.
  static std::unique_ptr<Database> Open(const std::string& path, std::string& error);
  ~Database();

  LocalStore& Section(std::string_view name);
  StoreHealth Health() const { return health_; }

  // Writes what has changed. The error, or empty; after an error the changes are still due.
  std::string Commit();
  void RenewGoodCopy() const;

 private:
  class Table;

  explicit Database(const std::string& path);

  Table& TableNamed(std::string_view name);
  Sections Snapshot() const;
  bool Load(std::string& error);
  // False when the copy is of a newer format.
  bool LoadGoodCopy(std::string& error);

  std::string path_;
  EntryFile file_;
  bool isOnDisk_ = false;
  std::map<std::string, std::unique_ptr<Table>, std::less<>> tables_;
  StoreHealth health_ = StoreHealth::Sound;
};

}  // namespace mirt::platform
