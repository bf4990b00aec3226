/*
 * Stores entries as rows of one SQLite table, each with a checksum, over a connection that is
 * opened when first needed and then kept. Reading passes through the format, the structure and
 * each row in turn, and the first failure ends it. Writing puts all changes into one transaction.
 * Failed steps return false through helpers that record the reason, and `Read` turns the flags
 * they set into its outcome.
 */
#include "platform/desktop/entry_file.h"

#include <array>
#include <cstdint>
#include <fstream>

#include <fmt/core.h>
#include <sqlite3.h>

namespace mirt::platform {
namespace {

// Owns one prepared statement. When preparing fails it is null, so callers test it before use. It
// must be gone before its connection is closed, or `sqlite3_close` refuses.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) {
    sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  explicit operator bool() const { return statement_ != nullptr; }
  int Step() { return sqlite3_step(statement_); }
  std::int64_t Number(int column) { return sqlite3_column_int64(statement_, column); }

  // The view points into SQLite's own memory and holds only until the next step or the end of the
  // statement. The length is asked for after the pointer, as it describes the bytes just fetched.
  std::string_view Text(int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
  }

  template <class... Values>
  bool Run(const Values&... values) {
    // A statement that has been stepped must be reset before it takes new values.
    sqlite3_reset(statement_);
    int index = 0;
    (Bind(++index, values), ...);
    return Step() == SQLITE_DONE;
  }

 private:
  void Bind(int index, std::int64_t number) { sqlite3_bind_int64(statement_, index, number); }
  void Bind(int index, std::string_view text) {
    // `SQLITE_STATIC` makes no copy, so the text must outlive the step. In `Run` it does, for the
    // caller's values live until the call returns.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3_stmt* statement_ = nullptr;
};

// SQLite checks its own structure but not the values, where a changed digit would go unnoticed.
std::int64_t Checksum(std::string_view section, std::string_view key, std::string_view json) {
  std::uint32_t hash = 2166136261U;  // FNV-1a.
  for (const std::string_view text : {section, key, json}) {
    // The 32-bit product wraps round, so the result is never negative as a 64-bit number. Three
    // empty texts give the starting value, 2166136261.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619U;
  }
  return hash;
}

// As its header says, for SQLite itself would add a journal beside the file to read it.
std::int64_t FormatInHeader(const std::string& path) {
  // The length of 16 takes in the closing zero byte, which is part of the mark.
  constexpr std::string_view kMagic("SQLite format 3", 16);
  constexpr std::size_t kFormatAt = 60;
  std::array<unsigned char, 100> header{};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
  // A missing or short file leaves zeros in the header and ends here as format 0, which is not
  // newer; `Connect` and the later checks then decide.
  if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return 0;
  std::int64_t number = 0;
  // The number is stored with its highest byte first: the bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
  for (std::size_t i = kFormatAt; i < kFormatAt + 4; ++i) number = number << 8 | header[i];
  return number;
}

}  // namespace

bool EntryFile::IsOfNewerFormat(const std::string& path) { return FormatInHeader(path) > kFormat; }

EntryFile::Outcome EntryFile::Read(Sections& sections) {
  if (!CheckFormat(FormatInHeader(path_))) return Outcome::Newer;
  // The format is checked again over the connection, because a newer number may still be in the
  // journal and not in the header.
  if (Connect() && CheckFormat() && CheckIntegrity() && ReadRows(sections)) return Outcome::Read;
  // Rows read before the failure must not pass for a whole file.
  sections.clear();
  // Closing would otherwise fold the journal into the very file that must be left as it is.
  if (connection_)
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection_.reset();
  if (isNewer_) return Outcome::Newer;
  return isDamaged_ ? Outcome::Damaged : Outcome::Inaccessible;
}

bool EntryFile::Write(std::span<const EntryChange> changes) {
  static const std::string setUp = fmt::format(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA user_version = {};"
      "CREATE TABLE IF NOT EXISTS entries (section TEXT, key TEXT, json TEXT,"
      "  checksum INTEGER, PRIMARY KEY (section, key))",
      kFormat);
  // The format is checked before the set-up runs, so a newer file is not altered. After a success
  // this is skipped until a write fails.
  isReadyToWrite_ = isReadyToWrite_ || (Connect() && CheckFormat() && Execute(setUp.c_str()));
  if (isReadyToWrite_ && Execute("BEGIN") && WriteRows(changes) && Execute("COMMIT")) return true;
  // Closing rolls back, and the next attempt starts from a clean slate.
  connection_.reset();
  isReadyToWrite_ = false;
  return false;
}

bool EntryFile::Connect() {
  if (connection_) return true;
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path_.c_str(), &connection);
  // SQLite usually gives a handle even when opening fails. It is taken over first, so that it gets
  // closed and `Fail` can ask it for the reason.
  connection_ = Connection(connection, sqlite3_close);
  // Exclusive locking spares the shared-memory file, which could not be made on a full disk.
  return result == SQLITE_OK ? Execute("PRAGMA locking_mode = EXCLUSIVE") : Fail();
}

bool EntryFile::Execute(const char* sql) {
  return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

bool EntryFile::CheckFormat() {
  Statement format(connection_.get(), "PRAGMA user_version");
  if (!format || format.Step() != SQLITE_ROW) return Fail();
  return CheckFormat(format.Number(0));
}

bool EntryFile::CheckFormat(std::int64_t number) {
  if (number <= kFormat) return true;
  isNewer_ = true;
  error_ = fmt::format(
      "{} was saved by a newer version of the game. Update the game to play on: this version "
      "leaves the file as it is.",
      path_);
  return false;
}

bool EntryFile::CheckIntegrity() {
  // The check stops at the first fault, as one is enough to reject the file; a sound one gives the
  // single row "ok".
  Statement check(connection_.get(), "PRAGMA integrity_check(1)");
  if (!check || check.Step() != SQLITE_ROW) return Fail();
  return check.Text(0) == "ok" || FailAsDamaged("its structure is broken");
}

bool EntryFile::ReadRows(Sections& sections) {
  Statement rows(connection_.get(), "SELECT section, key, json, checksum FROM entries");
  if (!rows) return Fail();
  int result = SQLITE_OK;
  while ((result = rows.Step()) == SQLITE_ROW) {
    const std::string_view section = rows.Text(0);
    const std::string_view key = rows.Text(1);
    auto value = ValueFromJson(rows.Text(2));
    // The checksum is taken over the stored text, not over the parsed value written out again,
    // which might differ in form.
    if (!value || rows.Number(3) != Checksum(section, key, rows.Text(2))) {
      return FailAsDamaged("an entry has been altered");
    }
    // Section and key are copied here, as their views end with the next step.
    sections[std::string(section)].emplace(key, std::move(*value));
  }
  // The loop also ends on an error, and only `SQLITE_DONE` means that all rows were seen.
  return result == SQLITE_DONE || Fail();
}

bool EntryFile::WriteRows(std::span<const EntryChange> changes) {
  Statement put(connection_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?, ?)");
  Statement remove(connection_.get(), "DELETE FROM entries WHERE section = ? AND key = ?");
  if (!put || !remove) return Fail();
  for (const auto& [section, key, value] : changes) {
    const std::string json = value ? ValueToJson(*value) : "";
    // Deleting a row that is not there also counts as done. The checksum covers section and key
    // too, so a value moved to another key does not pass.
    const bool isWritten = value ? put.Run(section, key, json, Checksum(section, key, json))
                                 : remove.Run(section, key);
    if (!isWritten) return Fail();
  }
  return true;
}

// Must follow the failed call directly, as SQLite keeps only the latest error. Other codes, such
// as a locked file or a full disk, clear `isDamaged_`, and `Read` then gives `Inaccessible`.
bool EntryFile::Fail() {
  // The SQL is fixed, so a plain error means that the table is not what it should be.
  const int code = sqlite3_errcode(connection_.get());
  isDamaged_ = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  error_ = fmt::format("{}: {}", path_, sqlite3_errmsg(connection_.get()));
  return false;
}

// For faults that SQLite does not report as errors, where its own message would say nothing of
// use.
bool EntryFile::FailAsDamaged(std::string_view reason) {
  isDamaged_ = true;
  error_ = fmt::format("{}: {}", path_, reason);
  return false;
}

}  // namespace mirt::platform
