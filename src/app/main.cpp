/*
 * Turns the command line into RunOptions and hands them to RunInWindow(), whose result becomes the
 * exit code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/run.h"
#include "app/screen_size.h"

int main(int argc, char** argv) {
  mirt::RunOptions options;
  options.game.engine.seed = std::random_device()();

  CLI::App app("MIRT BRASK: feed your fish, collect their coins and keep the monsters off.",
               "mirt-brask");
  app.set_version_flag("--version", "mirt-brask " MIRT_VERSION);
  app.add_option_function<std::string>(
         "--size",
         [&](const std::string& text) {
           // Without the option, size stays empty and RunInWindow() picks its default. A throw
           // from this callback surfaces in CLI11_PARSE.
           options.size = mirt::ParseScreenSize(text);
           if (!options.size) throw CLI::ValidationError("--size", mirt::kScreenSizeRule);
         },
         "The window's size, which fixes the screen's shape (default 1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.isFullscreen, "Start in full screen; F11 switches");
  app.add_option("--data-dir", options.game.platform.dataDir, "Keep every file in this folder")
      ->type_name("DIR");
  // The macro returns from main by itself after --help, --version or a bad value, so no window
  // opens then.
  CLI11_PARSE(app, argc, argv);

  return mirt::RunInWindow(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
