/*
 * Wraps the file operations that saved data relies on: looking for files, replacing, renaming and
 * setting them aside, and locking. A rename or replacement is followed by writing out the folder,
 * so that the new name is on the disk too. Failures come back as text or a flag, and some are
 * logged here.
 */
#include "platform/desktop/disk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace mirt::platform {
namespace {

// Narrowed by the user's umask.
constexpr int kFileMode = 0666;

// A file's name lives in its folder, which is not written out with the file itself.
std::string SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Some shared folders cannot be synchronised, and do without.
  const bool isSynced = file >= 0 && (fsync(file) == 0 || errno == EINVAL || errno == ENOTSUP);
  // Kept at once, since `close` may change `errno` before the message is made.
  const int error = errno;
  if (file >= 0) close(file);
  return isSynced
             ? ""
             : fmt::format("{}: its folder cannot be written out: {}", path, std::strerror(error));
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0 || errno != ENOENT; }

std::string WhyNotFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return {};
  // A missing path may also set `error`, so it is told apart before the general message.
  if (status.type() == fs::file_type::not_found) return "it does not exist";
  if (error) return error.message();
  if (fs::is_fifo(status)) return "it is a named pipe, not a folder";
  if (fs::is_regular_file(status)) return "it is a file, not a folder";
  return "it is not a folder";
}

void MakeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) LogWarning("The folder {} cannot be made: {}", path, error.message());
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  GError* error = nullptr;
  if (!g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content),
                                G_FILE_SET_CONTENTS_CONSISTENT, kFileMode, &error)) {
    LogWarning("{}", error->message);
    g_error_free(error);
    return false;
  }
  const std::string folderError = SyncFolderOf(path);
  if (!folderError.empty()) LogWarning("{}", folderError);
  // False can also mean that the content was replaced but its folder could not be written out.
  return folderError.empty();
}

std::string Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    return fmt::format("{}: it cannot be replaced: {}", to, std::strerror(errno));
  }
  return SyncFolderOf(to);
}

std::string UnusedPath(std::string_view stem, std::string_view suffix) {
  for (int number = 1;; ++number) {
    // With the stem "a.damaged" and numbers 1 and 2 taken, the result is "a.damaged-3". The name
    // is not reserved, so another process could still take it before it is used.
    std::string path = fmt::format("{}-{}{}", stem, number, suffix);
    if (access(path.c_str(), F_OK) != 0) return path;
  }
}

std::string SetAside(const std::string& path) {
  std::string newPath = UnusedPath(path + ".damaged");
  if (std::rename(path.c_str(), newPath.c_str()) != 0) return "";
  // The file has moved by now, so a failure here is only logged and the new path is still
  // returned.
  if (const std::string error = SyncFolderOf(newPath); !error.empty()) LogWarning("{}", error);
  return newPath;
}

// Tries without blocking, about once a millisecond. A patience of 0 gives a single try, and 3
// gives up to four tries with three sleeps between them. Only a lock held by another is worth
// waiting for; other errors end the loop at once.
FileLock::FileLock(const std::string& path, int patienceMilliseconds)
    : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode)) {
  if (file_ < 0) {
    error_ = errno;
    return;
  }
  for (int waited = 0;; ++waited) {
    error_ = flock(file_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (!IsHeldByAnother() || waited >= patienceMilliseconds) return;
    usleep(1000);
  }
}

FileLock::~FileLock() {
  // Closing the file also gives up the lock. The file itself is left in place.
  if (file_ >= 0) close(file_);
}

bool FileLock::IsHeldByAnother() const { return error_ == EWOULDBLOCK; }

std::string FileLock::Error() const { return std::strerror(error_); }

}  // namespace mirt::platform
