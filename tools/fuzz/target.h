#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/session.h"

namespace mirt::fuzz {

using playtest::Fail;
using playtest::Registered;

// One way in which data from outside reaches the game, with a data folder of its own.
class Target {
 public:
  Target();
  virtual ~Target();

  // Throws `playtest::Failure` when the game mishandles the input.
  virtual void Run(std::string_view input) = 0;
  // The sound document that an input may edit (see edits.h). Null where an input is only bytes.
  virtual const json::Node* Original() const { return nullptr; }

 protected:
  // Launched at its first use, with `options` as they are by then.
  playtest::Session& GetSession();
  // Runs playtest's commands, one a line. One that fails ends the run.
  void Play(std::string_view script);
  // Fails on any logged error that does not contain `excused`.
  void CloseGame(std::optional<std::string_view> excused = std::nullopt);
  void EmptyFolder();
  const std::string& Folder() const { return options.game.platform.dataDir; }

  playtest::Session::Options options;

 private:
  std::optional<playtest::Session> session_;
};

// Registered under the name of its folder in corpus/.
using MakeTarget = std::unique_ptr<Target> (*)();

template <class T>
std::unique_ptr<Target> Make() {
  return std::make_unique<T>();
}

}  // namespace mirt::fuzz
