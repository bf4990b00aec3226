#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirt {

// A file on a share whose server has gone away: a named pipe that nobody writes, so that opening it
// to read blocks.
class HangingFile {
 public:
  explicit HangingFile(std::string path) : path_(std::move(path)) { mkfifo(path_.c_str(), 0600); }
  HangingFile(const HangingFile&) = delete;
  HangingFile& operator=(const HangingFile&) = delete;
  ~HangingFile() { Answer("{}"); }

  // The server comes back: whoever waits reads `content`, and so does anyone after.
  void Answer(std::string_view content) {
    if (isAnswered_) return;
    isAnswered_ = true;
    const std::string sound = path_ + ".sound";
    std::ofstream(sound, std::ios::binary) << content;
    const int pipe = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    std::filesystem::rename(sound, path_);
    if (pipe < 0) return;
    (void)!write(pipe, content.data(), content.size());
    close(pipe);
  }

 private:
  std::string path_;
  bool isAnswered_ = false;
};

}  // namespace mirt
