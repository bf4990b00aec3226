#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/cloud.h"
#include "support/test_platform.h"

namespace {

// What the program asks of the file system, while a test listens.
bool isListening = false;
std::vector<std::string> calls;

std::string FolderOf(const char* path) {
  return std::filesystem::weakly_canonical(std::filesystem::path(path).parent_path());
}

}  // namespace

// These take the place of the C library's for the whole test program.
extern "C" int rename(const char* from, const char* to) {
  if (isListening) calls.push_back("rename in " + FolderOf(to));
  return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int fsync(int file) {
  struct stat status{};
  if (isListening && fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
    calls.push_back(
        "sync " + std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file)).string());
  }
  return static_cast<int>(syscall(SYS_fsync, file));
}

namespace mirt::platform {
namespace {

// A power cut can lose a new name that is only in the folder's cache.
TEST(FolderSync, EveryRenameIsWrittenOutWithItsFolder) {
  TempFolder cloud;
  TestPlatform device(cloud.Path());
  isListening = true;
  device->GetSaveStore().Set("level", 1);
  device->Commit();  // The first write of the file builds it aside.
  device->GetCloud().Set("level", 1);
  device->GetCloud().Upload();
  device->Poll();
  device.Restart();  // Renews the good copies.
  device.Close();
  device.folder.Write("mirtsuper.es3", "damaged");
  device.Restart();  // Sets the file aside.
  isListening = false;
  TakeLoggedErrors();

  int renames = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (!calls[i].starts_with("rename")) continue;
    ++renames;
    const std::string sync = "sync " + calls[i].substr(std::string("rename in ").size());
    const auto next = std::find_if(calls.begin() + i + 1, calls.end(), [](const std::string& call) {
      return call.starts_with("rename");
    });
    EXPECT_NE(std::find(calls.begin() + i + 1, next, sync), next) << calls[i] << " at " << i;
  }
  EXPECT_GE(renames, 6);
}

}  // namespace
}  // namespace mirt::platform
