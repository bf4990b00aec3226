#pragma once

#include <string>
#include <string_view>

namespace mirt::platform {

class Links {
 public:
  virtual ~Links() = default;

  // False when the link is not one that `CanOpen` allows, or nothing on the device takes it.
  virtual bool Open(std::string_view link) = 0;
  // Opens the settings' review link. False when there is none.
  virtual bool RequestStoreReview() = 0;
};

// Whether the link is http or https.
bool IsWebLink(std::string_view link);
// Whether it is http, https, mailto or market. A button whose link fails this is hidden.
bool CanOpen(std::string_view link);

// Percent-encodes all but letters, digits and `-._~`. A space becomes "%20".
std::string EscapeForLink(std::string_view text);

}  // namespace mirt::platform
