#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace mirt::platform {

struct Request {
  std::string_view service;
  std::string_view action;
  std::string detail;
};

// The latest requests that the game has made of the services, oldest first.
class RequestLog {
 public:
  static constexpr std::size_t kCapacity = 500;

  // `service` and `action` must be literals.
  void Add(std::string_view service, std::string_view action, std::string_view detail = {});

  const std::deque<Request>& All() const { return requests_; }
  // An array of objects with "service", "action" and "detail".
  std::string ToJson() const;

 private:
  std::deque<Request> requests_;
};

}  // namespace mirt::platform
