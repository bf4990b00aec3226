/*
 * Keeps a bounded queue of the services' requests and writes it out as JSON.
 */
#include "platform/request_log.h"

#include <fmt/core.h>

#include "platform/json_node.h"

namespace mirt::platform {

void RequestLog::Add(std::string_view service, std::string_view action, std::string_view detail) {
  constexpr std::size_t kMaxDetailBytes = 2000;
  // Dropping the oldest before adding keeps the queue at 500 entries or fewer.
  if (requests_.size() == kCapacity) requests_.pop_front();
  requests_.push_back({service, action, std::string(detail.substr(0, kMaxDetailBytes))});
}

std::string RequestLog::ToJson() const {
  std::string json = "[";
  for (const Request& request : requests_) {
    // Past the first entry the text is longer than its "[", so a comma is due.
    if (json.size() > 1) json += ',';
    // Only `detail` is escaped; the two literals must therefore hold no quotes or backslashes.
    json += fmt::format(R"({{"service":"{}","action":"{}","detail":{}}})", request.service,
                        request.action, QuoteJson(request.detail));
  }
  return json + ']';
}

}  // namespace mirt::platform
