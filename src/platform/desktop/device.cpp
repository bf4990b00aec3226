/*
 * Describes the machine and its user from what the system reports, with a fallback where a source
 * may be missing.
 */
#include "platform/device.h"

#include <cstdlib>

#include <fmt/core.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/files.h"

namespace mirt::platform {

DeviceDescription DescribeDevice() {
  utsname system{};
  uname(&system);
  const std::string model = ReadFile("/sys/class/dmi/id/product_name").value_or(system.machine);
  // Only the first line of the model is kept; without a line break `find` gives `npos` and the
  // whole text stays.
  return {.system = fmt::format("{} {}", system.sysname, system.release),
          .name = system.nodename,
          .model = model.substr(0, model.find('\n'))};
}

std::string LoginName() {
  // The user database goes before the environment, and without either the name is empty.
  if (const passwd* user = getpwuid(getuid())) return user->pw_name;
  const char* name = std::getenv("USER");
  return name ? name : "";
}

std::string_view AppVersion() { return MIRT_VERSION; }

}  // namespace mirt::platform
