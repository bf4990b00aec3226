/*
 * Drives one playtest session through a script and has the screen checked at the stops named
 * there. The constructor prepares a temporary data folder, starts the session on it and sets the
 * language once the profile is loaded; the destructor hands over the session's errors and clears
 * the folder away. In between, Play sends its own two commands to Stop and Read and all others to
 * the session.
 */
#include "tour/tour.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/persistence/stored_keys.h"
#include "core/startup/initer_once.h"
#include "core/startup/profile_loading.h"
#include "core/state/gb.h"
#include "engine/assets/data_file.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/window/capture.h"
#include "playtest/sight.h"
#include "tour/looks.h"
#include "tour/proofreader.h"
#include "tour/sheets.h"

namespace mirt::tour {
namespace {

using playtest::Fail;

constexpr float kPatience = 30;
// How long a stop waits for what is on its way in or out to arrive.
constexpr float kSettlingSeconds = 2;

// Every link that a button needs in order to show. None of them is fetched.
constexpr std::string_view kSettings = R"({
  "playerName": "Marina",
  "privacyPolicyLink": "https://example.com/privacy",
  "lostDataLink": "https://example.com/help",
  "supportEmail": "support@example.com",
  "storePackageId": "game",
  "storePagePrefix": "https://example.com/store/",
  "otherGameLinks": ["https://example.com/1", "https://example.com/2", "https://example.com/3"],
  "moreGamesLink": "https://example.com/games",
  "asksForConsent": true
})";

}  // namespace

Tour::Tour(const playtest::Session::Options& options, std::string_view language,
           Proofreader& proofreader, Sheets* sheets)
    : folder_(std::filesystem::temp_directory_path() / "tour-XXXXXX"),
      proofreader_(proofreader),
      sheets_(sheets) {
  // mkdtemp writes the real name over the X's in place, so folder_ is right from here on.
  if (!mkdtemp(folder_.data())) Fail("cannot make {}", folder_);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the session starts.
  std::ofstream(folder_ + "/settings.json") << kSettings;
  playtest::Session::Options own = options;
  // The options are shared by all legs, so the data folder is set in a copy.
  own.game.platform.dataDir = folder_;
  session_.emplace(own);

  if (!session_->WaitUntil([] { return IniterOnce::instance->IsProfileLoaded(); }, kPatience))
    Fail("the profile was not loaded");
  ChooseLanguage(std::string(language));
  SaveField(GB.language);
}

Tour::~Tour() {
  // The errors belong to the session and have to be read before it is reset. The folder goes last,
  // as the session keeps its data there.
  for (const std::string& error : session_->Errors()) proofreader_.Complain(error);
  session_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Tour::Play(std::string_view script) {
  std::string lines(script);
  // This holds inside arguments too, so no command can contain a semicolon. "stop shop; read
  // prices" becomes two lines.
  std::ranges::replace(lines, ';', '\n');
  for (const std::string_view line : Split(lines, "\n")) {
    playtest::Arguments words(line);
    if (words.IsEmpty()) continue;
    const std::string command = words.Word();
    if (command == "stop") {
      Stop(words.Rest());
    } else if (command == "read") {
      Read(words.Rest());
    } else if (const json::Node answer = session_->Run(line); answer.Find("error")) {
      // Keeps a picture of where the script got stuck, before the failure ends the leg.
      if (sheets_) Stop("stranded");
      Fail("{}", platform::NodeToJson(answer));
    }
  }
}

void Tour::Read(std::string_view name) {
  session_->Step();  // For the layouts.
  // Running out of time is no fault: the screen is then read as it stands after two seconds.
  static_cast<void>(session_->WaitUntil([] { return !IsSettling(); }, kSettlingSeconds));
  proofreader_.ReadScreen(name);
  proofreader_.ReadMotion(name);
}

void Tour::Try(std::string_view label, std::string text) {
  Text* found = playtest::FindOne(label).object->Get<Text>();
  if (!found) Fail("{} is no label", label);
  found->SetText(std::move(text));
  // This reads the whole screen, not just the label, and the label serves as the name of the stop.
  proofreader_.ReadScreen(label);
}

void Tour::Stop(std::string_view name) {
  // Reading comes first because it waits for the screen to settle, and the picture should show it
  // settled.
  Read(name);
  if (!sheets_) return;
  const std::optional<Bitmap> picture = CaptureScreen();
  if (!picture) Fail("there is no OpenGL to draw with");
  sheets_->Add(name, *picture);
}

}  // namespace mirt::tour
