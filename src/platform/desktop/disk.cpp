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

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0 || errno != ENOENT; }

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

void MakeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) LogWarning("The folder {} cannot be made: {}", path, error.message());
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  GError* error = nullptr;
  if (g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content),
                               G_FILE_SET_CONTENTS_CONSISTENT, kFileMode, &error)) {
    return true;
  }
  LogWarning("{}", error->message);
  g_error_free(error);
  return false;
}

std::string UnusedPath(std::string_view stem, std::string_view suffix) {
  for (int number = 1;; ++number) {
    std::string path = fmt::format("{}-{}{}", stem, number, suffix);
    if (access(path.c_str(), F_OK) != 0) return path;
  }
}

std::string SetAside(const std::string& path) {
  const std::string newPath = UnusedPath(path + ".damaged");
  return std::rename(path.c_str(), newPath.c_str()) == 0 ? newPath : "";
}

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
  if (file_ >= 0) close(file_);
}

bool FileLock::IsHeldByAnother() const { return error_ == EWOULDBLOCK; }

std::string FileLock::Error() const { return std::strerror(error_); }

}  // namespace mirt::platform
