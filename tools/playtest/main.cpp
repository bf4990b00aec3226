/*
 * Runs a script of commands against a session, one line at a time, and prints one JSON answer for
 * each. Run owns the session and the state that must outlive it. A restart replaces the whole
 * process by itself: the state travels in an environment variable, and standard input stays open,
 * so the new process goes on with the next line. The exit code tells whether any answer held an
 * error or any error stayed in the log.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "app/screen_size.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "playtest/session.h"

namespace mirt::playtest {
namespace {

constexpr const char* kHandoverVariable = "MIRT_PLAYTEST_HANDOVER";

// What a run keeps when `restart` replaces its process.
struct Handover {
  bool hasFailed = false;
  Timestamp clock = 0;
  platform::Outside outside;
  std::string temporaryFolder;

  // The folder comes last because FromText takes the rest of the line for it, spaces included.
  std::string ToText() const {
    return fmt::format("{:d} {} {:d} {} {}", hasFailed, clock, outside.isNetworkOn,
                       static_cast<int>(outside.ads), temporaryFolder);
  }

  static Handover FromText(const char* text) {
    Handover handover;
    int ads = 0;
    std::istringstream stream(text);
    // The same order as in ToText; a change to one needs the same change in the other.
    stream >> handover.hasFailed >> handover.clock >> handover.outside.isNetworkOn >> ads >>
        std::ws;
    std::getline(stream, handover.temporaryFolder);
    handover.outside.ads = static_cast<platform::AdScript>(ads);
    return handover;
  }
};

Timestamp ParseClock(const std::string& text) {
  LocalTime time;
  // Five fields are enough, so the seconds may be left out.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &time.year, &time.month, &time.day, &time.hour,
                  &time.minute, &time.second) < 5) {
    throw CLI::ValidationError("--clock", "expected a time like 2027-01-31T09:00");
  }
  return FromLocalTime(time);
}

// The options write through these references while the command line is parsed, after this function
// has returned, so both objects must live until then.
void Declare(CLI::App& app, Session::Options& options, std::string& script) {
  app.add_option("--data-dir", options.game.platform.dataDir,
                 "Holds every file (default: a temporary folder)");
  app.add_option("--cloud-dir", options.game.platform.cloudDir, "The cloud folder");
  app.add_option("--settings", options.game.platform.settingsFile, "A settings.json");
  app.add_option("--seed", options.game.engine.seed, "Of the random streams");
  app.add_option("--fps", options.framesPerSecond, "Frames for each second")
      ->check(CLI::Range(10, 1000));
  app.add_option_function<std::string>(
      "--size",
      [&](const std::string& text) {
        const auto size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", kScreenSizeRule);
        options.game.engine.screenSize = *size;
      },
      "The screen, as WxH");
  app.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
      "The local time at launch");
  app.add_option("script", script, "The commands (default: standard input)")
      ->check(CLI::ExistingFile);
}

// Unbuffered, so that the process after a restart goes on from exactly here.
std::optional<std::string> ReadLine() {
  std::string line;
  char character = 0;
  while (read(STDIN_FILENO, &character, 1) == 1) {
    if (character == '\n') return line;
    line += character;
  }
  // A last line without a newline still counts. An empty line in between is returned as an empty
  // string, so only the end of the input ends the script.
  return line.empty() ? std::nullopt : std::optional(line);
}

void Print(const json::Node& answer) {
  std::puts(platform::NodeToJson(answer).c_str());
  // Whoever reads through a pipe gets each answer at once, and execv would discard what was still
  // buffered.
  std::fflush(stdout);
}

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so the path is only valid after this call.
  if (!mkdtemp(path.data())) Fail("cannot make {}", path);
  return path;
}

class Run {
 public:
  // Either begins a run or takes up the one that was handed over. In the second case the clock,
  // the outside and the folder come from the handover, not from the command line, which is the
  // same as at first launch.
  Run(Session::Options options, char** argv) : argv_(argv) {
    const char* handedOver = std::getenv(kHandoverVariable);
    handover_ = handedOver ? Handover::FromText(handedOver) : Handover{.clock = options.clock};
    platform::Options& platform = options.game.platform;
    if (platform.dataDir.empty()) {
      // Made only once in a run; a process after a restart finds the game's files in the folder
      // that it was handed.
      if (!handedOver) handover_.temporaryFolder = MakeTemporaryFolder();
      platform.dataDir = handover_.temporaryFolder;
    }
    platform.outside = handover_.outside;
    options.clock = handover_.clock;
    session_.emplace(options);
    // The answer to `restart` itself, which the process that read the command could no longer
    // give.
    if (handedOver) Print(Answer().Add("ok", true).Node());
  }

  // Whether all went well.
  bool Play() {
    while (const auto line = ReadLine()) Obey(*line);
    // The session uses the folder for its data, so it ends before the folder is removed.
    Close();
    std::error_code ignored;
    if (!handover_.temporaryFolder.empty())
      std::filesystem::remove_all(handover_.temporaryFolder, ignored);
    return !handover_.hasFailed;
  }

 private:
  void Obey(const std::string& line) {
    // These words only serve to spot blank lines, comments and `restart`; the session gets the
    // line whole.
    Arguments words(line);
    if (words.IsEmpty()) return;
    const std::string command = words.Word();
    if (command.starts_with('#')) return;
    if (command == "restart") {
      const std::string manner = words.IsEmpty() ? "" : words.Rest();
      // Restart does not return. With any other manner the line goes to the session like every
      // other command.
      if (manner.empty() || manner == "kill") Restart(manner == "kill");
    }
    const json::Node answer = session_->Run(line);
    handover_.hasFailed |= answer.Find("error") != nullptr;
    Print(answer);
  }

  void Close() {
    session_->GetEngine().Quit();
    // Asked before the reset, which destroys the session together with its list. Whatever is
    // logged during the reset is collected after it.
    handover_.hasFailed |= !session_->Errors().empty();
    session_.reset();
    handover_.hasFailed |= !TakeLoggedErrors().empty();
  }

  [[noreturn]] void Restart(bool isKill) {
    handover_.clock = CalendarNow();
    handover_.outside = platform::Services().GetOutside();
    // Counted here as well, because a kill skips Close and these errors would be lost with the
    // process.
    handover_.hasFailed |= !session_->Errors().empty();
    // A kill leaves out Quit and the session's destructor, so the game gets no chance to finish
    // its work.
    if (!isKill) Close();
    setenv(kHandoverVariable, handover_.ToText().c_str(), 1);
    // Open files would otherwise pass through execv and pile up with each restart. Standard input
    // must stay, as it holds the place in the script.
    closefrom(STDERR_FILENO + 1);
    // Returns only when it fails.
    execv("/proc/self/exe", argv_);
    Panic("playtest cannot start itself again");
  }

  char** argv_;
  Handover handover_;
  std::optional<Session> session_;
};

int Main(int argc, char** argv) {
  CLI::App app("Plays MIRT BRASK from a script, with no window. See docs/testing.md.", "playtest");
  Session::Options options;
  std::string script;
  Declare(app, options, script);
  CLI11_PARSE(app, argc, argv);

  try {
    // After a restart standard input already is the script, just past the `restart` line. Opening
    // it again would begin at the top and restart without end.
    const bool opensScript = !script.empty() && !std::getenv(kHandoverVariable);
    // A failed open gives -1, which dup2 refuses, so one test covers both. The copy does not
    // inherit O_CLOEXEC and so survives a restart.
    if (opensScript && dup2(open(script.c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO) < 0)
      Fail("cannot read {}", script);
    return Run(options, argv).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const Failure& failure) {
    LogError("{}", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace mirt::playtest

int main(int argc, char** argv) { return mirt::playtest::Main(argc, argv); }
