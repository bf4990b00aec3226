/*
 * Builds the paths for config, data, state and pictures, either from one given folder or from
 * GLib's user directories, and leaves `cloud` empty.
 */
#include "platform/desktop/folders.h"

#include <glib.h>

namespace mirt::platform {

Folders FindFolders(const std::string& dataDir) {
  if (!dataDir.empty()) {
    return {
        .config = dataDir, .data = dataDir, .state = dataDir, .pictures = dataDir + "/pictures"};
  }
  const auto inside = [](const char* folder) { return std::string(folder) + "/mirt-brask"; };
  const std::string data = inside(g_get_user_data_dir());
  // GLib returns null when no pictures folder is set up; pictures then go below the data folder.
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return {.config = inside(g_get_user_config_dir()),
          .data = data,
          .state = inside(g_get_user_state_dir()),
          .pictures = pictures ? inside(pictures) : data + "/pictures"};
}

}  // namespace mirt::platform
