/*
 * Gives one asset a temporary folder that lives as long as the object, and starts other programs
 * whose output is gathered in a log there. Failures end in an exception that begins with the name
 * of the source.
 */
#include "bake/audio/workshop.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/folder.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {

Workshop::Workshop(std::string source)
    : source_(std::move(source)),
      folder_(std::filesystem::temp_directory_path() / "mirt-bake-XXXXXX") {
  // `mkdtemp` writes the real name over the six X's in place, so `folder_` is the final path only
  // after this call.
  if (!mkdtemp(folder_.data())) Fail("no temporary folder can be made");
}

Workshop::~Workshop() {
  // With an error code the removal reports instead of throwing, which matters when the destructor
  // runs during another exception.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::Path(std::string_view name) const {
  return fmt::format("{}/{}", folder_, name);
}

std::string Workshop::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string log = Path("log.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  // This must follow the opening of the log, since it copies the descriptor that standard output
  // has by then.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) Fail(command[0] + " cannot be started: is it installed?");

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string printed = LoadBytes(log);
  if (!succeeded) Fail(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}

void Workshop::Fail(std::string_view message) const {
  throw DataError(fmt::format("{}: {}", source_, message));
}

}  // namespace mirt::bake
