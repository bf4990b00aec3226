/*
 * Runs work on the cloud folder in a thread of its own, so that a slow folder does not hold up the
 * main thread. Ask queues a job with a deadline, Work runs the jobs one at a time, and Poll hands
 * back their results or gives up on those that are late. One mutex guards the queue, the running
 * job and the results, and one condition variable reports changes both ways.
 */
#include "platform/desktop/cloud_folder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "platform/desktop/disk.h"

namespace mirt::platform {

struct CloudFolder::Job {
  std::function<void()> work;
  // These are guarded by the mutex.
  bool isOver = false;
  // Why the folder was not there, when it was not.
  std::string whyNotFolder;
  // Set once a scripted wait has run out on this job, so that later polls do not wait for it
  // again.
  bool isSlow = false;
};

// What the thread shares with the main thread. The thread keeps it alive while it runs.
struct CloudFolder::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Job>> waiting;
  std::shared_ptr<Job> running;
  bool isClosing = false;

  bool IsIdle() const { return !running && waiting.empty(); }

  void Work(const std::string& path) {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return isClosing || !waiting.empty(); });
      if (isClosing) return;
      // Taken off the queue and marked as running under one lock, so Poll finds an unfinished job
      // in one place or the other.
      const std::shared_ptr<Job> job = running = std::move(waiting.front());
      waiting.pop_front();
      // The folder may block for long, and the main thread must be able to ask, poll and close
      // meanwhile.
      lock.unlock();
      std::string whyNotFolder = WhyNotFolder(path);
      try {
        if (whyNotFolder.empty()) job->work();
      } catch (const std::exception& problem) {
        // Nothing but the folder's answer can go wrong here.
        whyNotFolder = problem.what();
      } catch (...) {
        whyNotFolder = "its files cannot be read";
      }
      lock.lock();
      job->isOver = true;
      job->whyNotFolder = std::move(whyNotFolder);
      running = nullptr;
      changed.notify_all();
    }
  }
};

// The thread captures copies of the path and the shared pointer, not `this`, because it may
// outlive this object.
CloudFolder::CloudFolder(std::string path, bool isScripted)
    : path_(std::move(path)),
      isScripted_(isScripted),
      shared_(std::make_shared<Shared>()),
      thread_([path = path_, shared = shared_] { shared->Work(path); }) {
  // A first look, so that the folder's reach is known from the start. A script waits for it.
  Ask([] {}, [](bool) {});
  if (isScripted_) Poll();
}

CloudFolder::~CloudFolder() {
  bool isIdle = false;
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->isClosing = true;
    shared_->waiting.clear();
    // Read under the lock that sets `isClosing`, so no job can start afterwards. An idle thread
    // ends at once and can be joined; a busy one could block the exit, so it is detached and ends
    // after its job.
    isIdle = !shared_->running;
  }
  shared_->changed.notify_all();
  if (isIdle) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void CloudFolder::Ask(std::function<void()> work, std::function<void(bool)> handBack) {
  // Held twice: by `asked_` for the answer and deadline, and by the queue for the work.
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  asked_.push_back({job, std::move(handBack), RealTime() + kPatienceSeconds});
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->waiting.push_back(std::move(job));
  }
  shared_->changed.notify_all();
}

void CloudFolder::Poll() {
  if (isScripted_) WaitForScript();
  std::vector<std::pair<std::function<void(bool)>, bool>> answers;
  {
    const std::lock_guard lock(shared_->mutex);
    std::erase_if(lost_, [](const auto& job) { return job->isOver; });
    std::erase_if(asked_, [&](Asked& asked) {
      Job& job = *asked.job;
      // Checked before the deadline, so a finished job still counts when the poll comes late.
      if (job.isOver) {
        isFolderSeen_ = job.whyNotFolder.empty();
        if (!isFolderSeen_ && !isUnusableTold_) {
          LogWarning("The cloud folder {} cannot be used, so the game plays offline: {}", path_,
                     job.whyNotFolder);
          isUnusableTold_ = true;
        }
        answers.emplace_back(std::move(asked.handBack), isFolderSeen_);
        return true;
      }
      if (RealTime() < asked.deadline) return false;
      // A running job cannot be stopped, so it stays in `lost_`, and the folder counts as stuck,
      // until it ends. A job still waiting is simply removed and never runs.
      if (shared_->running == asked.job) {
        if (lost_.empty()) LogWarning("The cloud folder {} does not answer.", path_);
        lost_.push_back(asked.job);
      } else {
        std::erase(shared_->waiting, asked.job);
      }
      answers.emplace_back(std::move(asked.handBack), false);
      return true;
    });
    isStuck_ = !lost_.empty();
  }
  // Outside the lock, since an answer may ask for more.
  for (const auto& [handBack, isDone] : answers) handBack(isDone);
}

bool CloudFolder::AwaitIdle(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(shared_->mutex);
  return shared_->changed.wait_until(lock, deadline, [this] { return shared_->IsIdle(); });
}

// Gives the jobs up to `kScriptedWait` to finish, so that a script usually gets its answers in the
// same Poll.
void CloudFolder::WaitForScript() {
  std::unique_lock lock(shared_->mutex);
  const auto isSettled = [this] {
    return shared_->IsIdle() || (shared_->running && shared_->running->isSlow);
  };
  if (!shared_->changed.wait_for(lock, kScriptedWait, isSettled) && shared_->running) {
    shared_->running->isSlow = true;
  }
}

}  // namespace mirt::platform
