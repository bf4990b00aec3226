#include "platform/desktop/database.h"

#include <cstdio>
#include <set>
#include <vector>

#include "engine/base/log.h"
#include "platform/desktop/disk.h"

namespace mirt::platform {
namespace {

constexpr const char* kGoodCopy = ".good";
constexpr const char* kJournal = "-wal";

// Builds the file under another name, so that `path` never holds half of one.
bool WriteWholeFile(const std::string& path, const Sections& sections, std::string& error) {
  std::vector<EntryChange> changes;
  for (const auto& [section, entries] : sections) {
    for (const auto& [key, value] : entries) changes.push_back({section, key, &value});
  }
  const std::string draft = path + ".new";
  const auto removeDraft = [&] {
    std::remove(draft.c_str());
    std::remove((draft + kJournal).c_str());
  };
  removeDraft();
  error = path + ": there is no room for it";
  if (EntryFile file(draft); !file.Write(changes)) {
    error = file.Error();
    removeDraft();
    return false;
  }
  // A journal that is left over after closing holds what did not fit into the file.
  const bool isWhole = !Exists(draft + kJournal) && std::rename(draft.c_str(), path.c_str()) == 0;
  removeDraft();
  return isWhole;
}

bool SetAsideWithJournal(const std::string& path, const std::string& reason) {
  const std::string newPath = SetAside(path);
  if (newPath.empty()) return false;
  std::rename((path + kJournal).c_str(), (newPath + kJournal).c_str());
  LogError("A saved file is damaged and has been set aside as {} ({})", newPath, reason);
  return true;
}

}  // namespace

class Database::Table final : public LocalStore {
 public:
  Entries entries;
  std::set<std::string, std::less<>> changedKeys;

  const Entries& All() const override { return entries; }

  const Value* Find(std::string_view key) const override {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
  }

  void Set(std::string_view key, Value value) override {
    if (const Value* old = Find(key); old && *old == value) return;
    changedKeys.emplace(key);
    entries.insert_or_assign(std::string(key), std::move(value));
  }

  void Remove(std::string_view key) override {
    const auto found = entries.find(key);
    if (found == entries.end()) return;
    changedKeys.emplace(key);
    entries.erase(found);
  }

  void Clear() override {
    for (const auto& entry : entries) changedKeys.insert(entry.first);
    entries.clear();
  }
};

std::unique_ptr<Database> Database::Open(const std::string& path, std::string& error) {
  std::unique_ptr<Database> database(new Database(path));
  return database->Load(error) ? std::move(database) : nullptr;
}

Database::Database(const std::string& path) : path_(path), file_(path) {}

Database::~Database() = default;

LocalStore& Database::Section(std::string_view name) { return TableNamed(name); }

Database::Table& Database::TableNamed(std::string_view name) {
  auto found = tables_.find(name);
  if (found == tables_.end()) found = tables_.emplace(name, std::make_unique<Table>()).first;
  return *found->second;
}

std::string Database::Commit() {
  std::vector<EntryChange> changes;
  for (const auto& [name, table] : tables_) {
    for (const std::string& key : table->changedKeys) {
      changes.push_back({name, key, table->Find(key)});
    }
  }
  if (changes.empty()) return {};

  if (!isOnDisk_) {
    std::string error;
    isOnDisk_ = WriteWholeFile(path_, Snapshot(), error);
    if (!isOnDisk_) return error;
  } else if (!file_.Write(changes)) {
    return file_.Error();
  }
  for (const auto& entry : tables_) entry.second->changedKeys.clear();
  return {};
}

void Database::RenewGoodCopy() const {
  if (std::string error; isOnDisk_ && !WriteWholeFile(path_ + kGoodCopy, Snapshot(), error)) {
    LogWarning("The good copy cannot be renewed: {}", error);
  }
}

Sections Database::Snapshot() const {
  Sections sections;
  for (const auto& [name, table] : tables_) sections[name] = table->entries;
  return sections;
}

bool Database::Load(std::string& error) {
  if (!Exists(path_)) {
    std::remove((path_ + kJournal).c_str());
    LoadGoodCopy();
    return true;
  }
  Sections sections;
  const EntryFile::Outcome outcome = file_.Read(sections);
  if (outcome == EntryFile::Outcome::Read) {
    isOnDisk_ = true;
    for (auto& [name, entries] : sections) TableNamed(name).entries = std::move(entries);
    RenewGoodCopy();
    return true;
  }
  if (outcome == EntryFile::Outcome::Damaged && SetAsideWithJournal(path_, file_.Error())) {
    health_ = StoreHealth::Lost;
    LoadGoodCopy();
    return true;
  }
  error = "The saved game cannot be read: " + file_.Error();
  return false;
}

void Database::LoadGoodCopy() {
  const std::string path = path_ + kGoodCopy;
  if (!Exists(path)) return;
  Sections sections;
  if (EntryFile copy(path); copy.Read(sections) != EntryFile::Outcome::Read) {
    SetAsideWithJournal(path, copy.Error());
    health_ = StoreHealth::Lost;
    return;
  }
  for (auto& [name, entries] : sections) {
    for (auto& [key, value] : entries) Section(name).Set(key, std::move(value));
  }
  health_ = StoreHealth::Restored;
  LogWarning("The good copy {} is used in place of {}", path, path_);
}

}  // namespace mirt::platform
