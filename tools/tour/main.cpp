/*
 * Runs the chosen legs of the tour one after another and turns their findings into the exit code.
 * A single Proofreader goes through the whole run, so a fault met in two legs is printed once, and
 * a text counts as unseen only if no leg showed it. Tour and Sheets, by contrast, are made anew
 * for each leg.
 */
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/screen_size.h"
#include "core/localization/localization.h"
#include "tour/proofreader.h"
#include "tour/sheets.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

struct Plan {
  playtest::Session::Options session{.framesPerSecond = 30};
  std::string language = "en";
  std::string folder;
  std::vector<std::string> legs;
  bool listsUnseen = false;
};

std::vector<std::string> AllLegs() {
  std::vector<std::string> names;
  for (const auto& [name, leg] : RegisteredLeg::All()) names.emplace_back(name);
  return names;
}

void Declare(CLI::App& app, Plan& plan) {
  app.add_option("--language", plan.language, "A language's code")
      ->check([](const std::string& code) { return HasLanguage(code) ? "" : "no such language"; });
  app.add_option_function<std::string>(
      "--size",
      [&](const std::string& text) {
        const auto size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", kScreenSizeRule);
        plan.session.game.engine.screenSize = *size;
      },
      "The screen, as WxH");
  app.add_option("--sheets", plan.folder, "The folder for the pictures (default: take none)");
  app.add_flag("--unseen", plan.listsUnseen, "List the keys of the texts that were never shown");
  app.add_option("legs", plan.legs, "The parts of the tour (default: all)")
      ->check(CLI::IsMember(AllLegs()));
}

void Walk(const Plan& plan, const std::string& leg, Proofreader& proofreader) {
  std::optional<Sheets> sheets;
  if (!plan.folder.empty()) sheets.emplace(plan.folder, leg);
  try {
    // The tour is destroyed before the handler below runs, so the errors of its session are
    // printed ahead of the failure that ended the leg.
    Tour tour(plan.session, plan.language, proofreader, sheets ? &*sheets : nullptr);
    (*RegisteredLeg::Find(leg))(tour);
    // A leg that fails gets no sheets, but the pictures it took until then stay in the folder. The
    // next leg still runs.
    if (sheets) sheets->LayOut();
  } catch (const playtest::Failure& failure) {
    proofreader.Complain(fmt::format("{}: {}", leg, failure.what()));
  }
}

int Main(int argc, char** argv) {
  CLI::App app("Visits every screen of MIRT BRASK and checks what it shows. See docs/testing.md.",
               "tour");
  // Legs named on the command line replace this default.
  Plan plan{.legs = AllLegs()};
  Declare(app, plan);
  CLI11_PARSE(app, argc, argv);

  Proofreader proofreader;
  for (const std::string& leg : plan.legs) Walk(plan, leg, proofreader);
  if (plan.listsUnseen) {
    for (const std::string& key : proofreader.UnseenKeys(plan.language))
      fmt::print("unseen: {}\n", key);
  }
  // Unseen keys are only listed and do not make the run fail.
  return proofreader.IsContent() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace mirt::tour

int main(int argc, char** argv) { return mirt::tour::Main(argc, argv); }
