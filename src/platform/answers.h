#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace mirt::platform {

// Holds the services' answers until the start of the next frame.
class AnswerQueue : public Tracked {
 public:
  template <class... Args, class... Values>
  void Post(Callback<Args...> callback, Values... values) {
    waiting_.push_back(
        [callback = std::move(callback), ... values = std::move(values)] { callback(values...); });
  }

  // What an answer asks for in its turn waits for the next call.
  void Deliver() {
    for (const auto& answer : std::exchange(waiting_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> waiting_;
};

// An answer that is owed. It is sent exactly once: by `Send`, or else with the fallback when the
// reply is destroyed, so that a panel that dies with its scene leaves nobody waiting.
template <class Arg>
class Reply {
 public:
  using Result = std::remove_cvref_t<Arg>;

  Reply(AnswerQueue& queue, Callback<Arg> callback, Result fallback)
      : queue_(queue), callback_(std::move(callback)), fallback_(std::move(fallback)) {}
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  ~Reply() { Send(std::move(fallback_)); }

  bool IsOwed() const { return queue_.Get() != nullptr; }

  void Send(Result result) {
    if (IsOwed()) std::exchange(queue_, nullptr)->Post(std::move(callback_), std::move(result));
  }

 private:
  Handle<AnswerQueue> queue_;
  Callback<Arg> callback_;
  Result fallback_;
};

}  // namespace mirt::platform
