#pragma once

#include <optional>
#include <string>

namespace mirt {

// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace mirt
