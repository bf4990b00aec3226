/*
 * Keeps named tables in memory, notes which keys change, and writes them to one entry file on
 * `Commit`. Opening reads the main file and renews the good copy from it, or falls back on that
 * copy when the main file is missing or damaged. While there is no sound main file, `isOnDisk_` is
 * false and the next commit with changes builds a whole file; later ones write only the changed
 * entries.
 */
#include "platform/desktop/database.h"

#include <cstdio>
#include <set>
#include <span>
#include <vector>

#include "engine/base/log.h"
#include "platform/desktop/disk.h"

namespace mirt::platform {
namespace {

constexpr const char* kGoodCopy = ".good";
constexpr const char* kJournal = "-wal";

// The error, or empty. The file is closed when it returns.
std::string WriteNewFile(const std::string& path, std::span<const EntryChange> changes) {
  EntryFile file(path);
  return file.Write(changes) ? "" : file.Error();
}

// Builds the file under another name, so that `path` never holds half of one.
bool WriteWholeFile(const std::string& path, const Sections& sections, std::string& error) {
  // The changes only point into `sections`, which must therefore stay alive and unchanged until
  // the file is written.
  std::vector<EntryChange> changes;
  for (const auto& [section, entries] : sections) {
    for (const auto& [key, value] : entries) changes.push_back({section, key, &value});
  }
  const std::string draft = path + ".new";
  const auto removeDraft = [&] {
    std::remove(draft.c_str());
    std::remove((draft + kJournal).c_str());
  };
  // A draft or journal left by an interrupted attempt would otherwise be opened and its old
  // entries mixed with the new ones.
  removeDraft();
  error = WriteNewFile(draft, changes);
  // A journal that is left over after closing holds what did not fit into the file.
  if (error.empty() && Exists(draft + kJournal)) error = path + ": there is no room for it";
  if (error.empty()) error = Rename(draft, path);
  removeDraft();
  return error.empty();
}

// The journal goes with its file, since it may hold entries that the file lacks, and must not be
// met by a new file of the old name.
bool SetAsideWithJournal(const std::string& path, const std::string& reason) {
  const std::string newPath = SetAside(path);
  if (newPath.empty()) return false;
  if (Exists(path + kJournal)) Rename(path + kJournal, newPath + kJournal);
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
    // Setting an equal value marks nothing, so it causes no write at the next commit.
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
    // The keys are noted before they go, as `Commit` needs each of them to delete its row.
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
  // Tables are made on first use and held by pointer, so a reference to one stays good as others
  // are added.
  if (found == tables_.end()) found = tables_.emplace(name, std::make_unique<Table>()).first;
  return *found->second;
}

std::string Database::Commit() {
  std::vector<EntryChange> changes;
  for (const auto& [name, table] : tables_) {
    for (const std::string& key : table->changedKeys) {
      // A key that is no longer in the table gives null, which removes its row. One that was set
      // and removed between two commits ends up as a harmless delete.
      changes.push_back({name, key, table->Find(key)});
    }
  }
  if (changes.empty()) return {};

  // The whole file is built from the snapshot, not from `changes`, because there is nothing on the
  // disk to add them to. `file_` connects only afterwards, and so opens the finished file.
  if (!isOnDisk_) {
    std::string error;
    isOnDisk_ = WriteWholeFile(path_, Snapshot(), error);
    if (!isOnDisk_) return error;
  } else if (!file_.Write(changes)) {
    return file_.Error();
  }
  // Reached only after a successful write; an early return above keeps the keys for the next
  // attempt.
  for (const auto& entry : tables_) entry.second->changedKeys.clear();
  return {};
}

void Database::RenewGoodCopy() const {
  const std::string path = path_ + kGoodCopy;
  if (!isOnDisk_) return;
  // A newer version of the game left it, and may want it back.
  if (EntryFile::IsOfNewerFormat(path)) {
    LogWarning("The good copy {} is of a newer version of the game, and is left as it is.", path);
    return;
  }
  if (std::string error; !WriteWholeFile(path, Snapshot(), error)) {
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
    // A journal without its file belongs to nothing, and must not be taken for that of a file made
    // here later.
    std::remove((path_ + kJournal).c_str());
    return LoadGoodCopy(error);
  }
  Sections sections;
  const EntryFile::Outcome outcome = file_.Read(sections);
  if (outcome == EntryFile::Outcome::Read) {
    isOnDisk_ = true;
    for (auto& [name, entries] : sections) TableNamed(name).entries = std::move(entries);
    // Nothing has changed in memory yet, so the copy holds just what was read and checked.
    RenewGoodCopy();
    return true;
  }
  // Only a damaged file that could be moved away is replaced. If the move fails, opening fails
  // too, and the file stays where it is.
  if (outcome == EntryFile::Outcome::Damaged && SetAsideWithJournal(path_, file_.Error())) {
    health_ = StoreHealth::Lost;
    return LoadGoodCopy(error);
  }
  error = outcome == EntryFile::Outcome::Newer ? file_.Error()
                                               : "The saved game cannot be read: " + file_.Error();
  return false;
}

bool Database::LoadGoodCopy(std::string& error) {
  const std::string path = path_ + kGoodCopy;
  // No copy is no error: the tables stay empty, and `health_` still tells a first start, `Sound`,
  // from a damaged file, `Lost`.
  if (!Exists(path)) return true;
  Sections sections;
  EntryFile copy(path);
  if (const EntryFile::Outcome outcome = copy.Read(sections); outcome != EntryFile::Outcome::Read) {
    if (outcome == EntryFile::Outcome::Newer) {
      error = copy.Error();
      return false;
    }
    SetAsideWithJournal(path, copy.Error());
    health_ = StoreHealth::Lost;
    return true;
  }
  for (auto& [name, entries] : sections) {
    // `Set` marks each entry as changed, so the next commit is not empty and writes the main file
    // anew.
    for (auto& [key, value] : entries) Section(name).Set(key, std::move(value));
  }
  health_ = StoreHealth::Restored;
  LogWarning("The good copy {} is used in place of {}", path, path_);
  return true;
}

}  // namespace mirt::platform
