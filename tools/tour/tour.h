#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/registry.h"
#include "playtest/session.h"

namespace mirt::tour {

class Proofreader;
class Sheets;

// One walk through a part of the game, on a profile of its own.
class Tour {
 public:
  // Without sheets no picture is taken.
  Tour(const playtest::Session::Options& options, std::string_view language,
       Proofreader& proofreader, Sheets* sheets);
  ~Tour();

  // Playtest's commands, parted by line ends or semicolons, and two more: `stop NAME` and
  // `read NAME`. Throws `Failure` at the first that fails.
  void Play(std::string_view script);
  template <class First, class... Rest>
  void Play(fmt::format_string<First, Rest...> script, First&& first, Rest&&... rest) {
    Play(fmt::vformat(script, fmt::make_format_args(first, rest...)));
  }

  // Proofreads the screen and takes its picture.
  void Stop(std::string_view name);
  // Only proofreads: for one more text in a box that has its picture already.
  void Read(std::string_view name);
  // Writes a text that is hard to bring about into the label that it would come in, and reads it.
  void Try(std::string_view label, std::string text);

  playtest::Session& GetSession() { return *session_; }

 private:
  std::string folder_;
  std::optional<playtest::Session> session_;
  Proofreader& proofreader_;
  Sheets* sheets_;
};

// Registered from a file of legs/. It begins on the splash of a first launch.
using Leg = void (*)(Tour& tour);
using RegisteredLeg = playtest::Registered<Leg>;

}  // namespace mirt::tour
