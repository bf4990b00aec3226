/*
 * Keeps baked files in folders named by a hash of the job's name, the version of its kind and its
 * input files. A request locks its key, returns the entry if there is one, and otherwise bakes
 * into a draft that is renamed into place. Each use renews the entry's time, and pruning goes by
 * that time.
 */
#include "bake/cache.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

namespace fs = std::filesystem;

constexpr auto kKeptFor = std::chrono::days(14);
constexpr std::string_view kPrefix = "baked-";

// 64-bit FNV-1a.
class Hash {
 public:
  void Add(std::string_view bytes) {
    // The length in front keeps neighbouring pieces apart: "ab" and "c" are hashed as 2:ab1:c, "a"
    // and "bc" as 1:a2:bc.
    for (const unsigned char byte : fmt::format("{}:{}", bytes.size(), bytes)) {
      value_ = (value_ ^ byte) * 0x100000001b3;
    }
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

std::string KeyOf(const Job& job) {
  Hash hash;
  hash.Add(fmt::format("{} {}", job.name.string(), job.kind->version));
  for (const Path& input : job.inputs) {
    hash.Add(input.filename().string());
    hash.Add(LoadBytes(input));
  }
  return fmt::format("{}{:016x}", kPrefix, hash.Value());
}

// Waits until nobody else holds the file. The system lets go of it when a process dies.
class FileLock {
 public:
  explicit FileLock(const Path& file)
      : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) throw DataError(file.string() + ": cannot be written");
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

Cache::Cache(Path folder) : folder_(std::move(folder)) { create_directories(folder_); }

Cache::Entry Cache::Obtain(const Job& job) const {
  const std::string key = KeyOf(job);
  const Path entry = folder_ / key;
  // The lock is per key, so different jobs bake side by side, while a second request for the same
  // job waits and then finds the entry.
  const FileLock lock(folder_ / (key + ".lock"));
  if (exists(entry)) {
    last_write_time(entry, fs::file_time_type::clock::now());
    return {entry};
  }
  // An entry appears whole or not at all, even when the baker is killed.
  const Path draft = folder_ / (key + ".draft");
  remove_all(draft);
  create_directory(draft);
  job.kind->bake(job, draft);
  // An input edited during the baking would otherwise leave its result under the key of the old
  // contents.
  if (KeyOf(job) != key) throw DataError(job.source.string() + ": changed while it was baked");
  rename(draft, entry);
  return {entry, true};
}

void Cache::Prune() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
  for (const auto& item : fs::directory_iterator(folder_)) {
    if (!item.path().filename().string().starts_with(kPrefix)) continue;
    std::error_code gone;  // Another build may be pruning too.
    // Lock files are no folders and go along with their entry. Drafts left by a killed baker carry
    // the prefix too and age out the same way.
    if (item.is_directory(gone) && item.last_write_time(gone) < oldest && !gone) {
      remove_all(item.path(), gone);
      remove(Path(item.path()).replace_extension(".lock"), gone);
    }
  }
}

}  // namespace mirt::bake
