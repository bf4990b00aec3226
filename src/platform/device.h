#pragma once

#include <string>
#include <string_view>

namespace mirt::platform {

struct DeviceDescription {
  std::string system;
  std::string name;
  std::string model;
};

DeviceDescription DescribeDevice();
// Empty when the system knows no name for the user.
std::string LoginName();
std::string_view AppVersion();

}  // namespace mirt::platform
