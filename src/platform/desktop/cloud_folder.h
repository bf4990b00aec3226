#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/callback.h"

namespace mirt::platform {

// The cloud folder's file work, done on a thread of its own: on a share whose server has gone away
// a call can block for good, and it must not take the game with it. What the work finds is handed
// back on the main thread, by `Poll`, so that the services know nothing of the thread.
class CloudFolder {
 public:
  // Work that takes longer is given up. Until it ends, the folder counts as out of reach.
  static constexpr double kPatienceSeconds = 10;

  // A script's frame waits this long for the work to end, so that a run does not depend on how
  // busy the machine is; work that takes longer is taken to hang.
  static constexpr std::chrono::milliseconds kScriptedWait{2000};

  CloudFolder(std::string path, bool isScripted);
  CloudFolder(const CloudFolder&) = delete;
  CloudFolder& operator=(const CloudFolder&) = delete;
  // Never waits for work that is under way: the thread is left to end by itself.
  ~CloudFolder();

  const std::string& Path() const { return path_; }
  // Work that was given up still runs. Asking for more would only wait behind it.
  bool IsStuck() const { return isStuck_; }
  // The folder was there at the last look.
  bool IsFolderSeen() const { return isFolderSeen_; }
  // Some work has not been handed back.
  bool IsBusy() const { return !asked_.empty(); }

  // `work` runs on the thread and may only use what it holds; `done` follows on the main thread
  // with what the work gave, or with none when the folder was not there or the work was given up.
  template <class Result>
  void Run(std::function<Result()> work, Callback<std::optional<Result>> done) {
    auto result = std::make_shared<std::optional<Result>>();
    Ask([work = std::move(work), result] { *result = work(); },
        [done = std::move(done), result](bool isDone) {
          done(isDone ? std::move(*result) : std::nullopt);
        });
  }

  // Hands back the work that has ended, and gives up on the work that is late.
  void Poll();
  // Waits for the work asked for so far, but not past `deadline`. True when all of it has ended.
  bool AwaitIdle(std::chrono::steady_clock::time_point deadline);

 private:
  struct Job;
  struct Shared;
  struct Asked {
    std::shared_ptr<Job> job;
    std::function<void(bool)> handBack;
    double deadline = 0;
  };

  void Ask(std::function<void()> work, std::function<void(bool)> handBack);
  void WaitForScript();

  std::string path_;
  bool isScripted_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  std::vector<Asked> asked_;
  // Given up, but still under way.
  std::vector<std::shared_ptr<Job>> lost_;
  bool isFolderSeen_ = true;
  // Why the folder cannot be used is said once a launch.
  bool isUnusableTold_ = false;
  bool isStuck_ = false;
};

}  // namespace mirt::platform
