#pragma once

#include <string>
#include <string_view>

namespace mirt::platform {

// Also true when it cannot be told, so that nothing is taken for absent by mistake.
bool Exists(const std::string& path);
// Empty when the path is a folder that can be reached, else why it is not.
std::string WhyNotFolder(const std::string& path);
void MakeFolders(const std::string& path);

// A reader sees the old content or the new, also after a power cut. Logs a failure.
bool ReplaceFile(const std::string& path, std::string_view content);

// Makes the new name last through a power cut, as the folder is written to the disk at once. The
// error, or empty.
std::string Rename(const std::string& from, const std::string& to);

// The first of "stem-1suffix", "stem-2suffix"... that is free.
std::string UnusedPath(std::string_view stem, std::string_view suffix = {});

// Renames a damaged file so that nothing overwrites it. The new path, or empty on failure.
std::string SetAside(const std::string& path);

// Keeps other processes out for as long as it lives. The system frees it when its holder dies.
class FileLock {
 public:
  explicit FileLock(const std::string& path, int patienceMilliseconds = 0);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool IsHeld() const { return error_ == 0; }
  bool IsHeldByAnother() const;
  std::string Error() const;

 private:
  int file_;
  int error_ = 0;
};

}  // namespace mirt::platform
