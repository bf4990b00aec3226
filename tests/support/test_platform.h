#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "platform/options.h"
#include "platform/platform.h"

namespace mirt {

class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / "mirt-test-XXXXXX") {
    if (!mkdtemp(path_.data())) Panic("There is no temporary folder.");
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + '/' + std::string(name); }

  void Write(std::string_view name, std::string_view content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
  }

 private:
  std::string path_;
};

// One device: the real services, scripted, on a folder of their own.
class TestPlatform {
 public:
  TempFolder folder;

  // With no `cloudDir` the device has a cloud folder to itself.
  explicit TestPlatform(std::string cloudDir = {})
      : options_{.dataDir = folder.Path(), .cloudDir = std::move(cloudDir), .isScripted = true} {
    Restart();
  }

  platform::Platform* operator->() const { return platform_.get(); }

  void Close() { platform_.reset(); }

  // Also makes this the device that `platform::Services` gives.
  void Restart() {
    Close();
    std::string error;
    platform_ = platform::Platform::Open(options_, error);
    if (!platform_) Panic(error);
  }

  void RestartWithSettings(std::string_view json) {
    folder.Write("settings.json", json);
    Restart();
  }

 private:
  platform::Options options_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace mirt
