/*
 * Appends analytics events to a file in the state folder, one JSON object to a line. Send writes
 * only while collection is on, but notes every event in `requests`, a dropped one as such. Once
 * the file exceeds 256 KiB, roughly its newer half is kept.
 */
#include <cstdio>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/time/calendar.h"
#include "platform/desktop/disk.h"
#include "platform/desktop/services.h"
#include "platform/json_node.h"

namespace mirt::platform {
namespace {

constexpr std::streamoff kMaxFileBytes = 256 << 10;

class FileAnalytics final : public Analytics {
 public:
  explicit FileAnalytics(Context& context)
      : context_(context), path_(context.folders.state + "/analytics.jsonl") {}

  void StartCollection() override {
    context_.requests.Add("analytics", "start");
    // Opening the stream in Send creates a missing file, but not a missing folder.
    MakeFolders(context_.folders.state);
    isCollecting_ = true;
  }

  void StopCollection() override {
    context_.requests.Add("analytics", "stop");
    isCollecting_ = false;
  }

  void Send(std::string_view event, const Entries& parameters) override {
    const std::string values = EntriesToJson(parameters);
    context_.requests.Add("analytics", isCollecting_ ? "event" : "event-dropped",
                          fmt::format("{} {}", event, values));
    if (!isCollecting_) return;
    std::ofstream file(path_, std::ios::app);
    file << fmt::format(R"({{"time":{},"event":{},"parameters":{}}})", CalendarNow(),
                        QuoteJson(event), values)
         << '\n'
         << std::flush;
    if (!file) LogWarning("An analytics event cannot be written to {}", path_);
    // After an append the position is the file's size. After a failed write it is -1, so nothing
    // is trimmed.
    if (file.tellp() > kMaxFileBytes) DropOlderHalf();
  }

  void DeleteCollectedData() override {
    context_.requests.Add("analytics", "delete");
    // Removal also fails when there is no file, which is no error here.
    if (std::remove(path_.c_str()) != 0 && Exists(path_)) LogError("{} cannot be deleted.", path_);
  }

 private:
  void DropOlderHalf() {
    const std::string lines = ReadFile(path_).value_or("");
    // The search starts 128 KiB before the end and cuts after the first line break, so that no
    // partial line is kept. If none is found, the file is emptied.
    const std::size_t cut = lines.find('\n', lines.size() - kMaxFileBytes / 2);
    ReplaceFile(path_, cut == std::string::npos ? "" : lines.substr(cut + 1));
  }

  Context& context_;
  std::string path_;
  bool isCollecting_ = false;
};

}  // namespace

std::unique_ptr<Analytics> MakeAnalytics(Context& context) {
  return std::make_unique<FileAnalytics>(context);
}

}  // namespace mirt::platform
