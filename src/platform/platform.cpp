/*
 * Opens the data folder's files, builds the services on top of them and drives both through each
 * frame until closing. `Open` locks the folder, opens the two databases, gathers settings and
 * folders into one `Context` and hands that to every service. From then on `Poll` brings the
 * answers in at the start of a frame and `Commit` writes both databases at its end. Closing first
 * lets the cloud finish, then commits once more and renews the good copies. `Services` reaches the
 * platform through a global pointer that the constructor sets.
 */
#include "platform/platform.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "platform/desktop/database.h"
#include "platform/desktop/disk.h"
#include "platform/desktop/services.h"

namespace mirt::platform {
namespace {

constexpr std::string_view kSaveFile = "/mirtsuper.es3";
constexpr std::string_view kPreferencesFile = "/preferences.db";
// Counted in calls of `Commit`, which the game makes once a frame.
constexpr int kFramesBetweenRetries = 60;
// What is asked of the cloud as the game closes may take this long, and is left behind after.
constexpr std::chrono::milliseconds kClosingPatience{500};

Platform* current = nullptr;

// `path` is set even when no file is there, since a relative cloud folder is resolved against it.
// A missing default file quietly gives the defaults, but a file named in the options is read
// regardless, so that its absence is logged.
Settings FindSettings(const Options& options, const Folders& folders, std::string& path) {
  path = options.settingsFile.empty() ? folders.config + "/settings.json" : options.settingsFile;
  return options.settingsFile.empty() && !Exists(path) ? Settings{} : ReadSettings(path);
}

// A folder that the player names is never created: it may be a drive that is not mounted.
std::string ChooseCloudFolder(const Options& options, const Context& context,
                              const std::filesystem::path& settingsFile) {
  // The option is taken as it stands, before the settings are looked at.
  if (!options.cloudDir.empty()) return options.cloudDir;
  if (!context.settings.cloudFolder.empty()) {
    // A relative name is taken from the settings file's own folder: "sync" beside
    // /home/a/settings.json gives /home/a/sync. An absolute one replaces that folder altogether,
    // as `operator/` of paths does.
    return settingsFile.parent_path() / context.settings.cloudFolder;
  }
  // This default lies in the game's own data folder, so it may be created.
  std::string folder = context.folders.data + "/cloud";
  MakeFolders(folder);
  return folder;
}

// The order matters: the cloud folder and the player's name are chosen from the settings, and
// `CloudFolder` is built from the folder chosen here. `context.folders` must have been filled
// before.
void Prepare(Context& context, const Options& options) {
  std::string settingsFile;
  context.settings = FindSettings(options, context.folders, settingsFile);
  context.folders.cloud = ChooseCloudFolder(options, context, settingsFile);
  context.playerName =
      context.settings.playerName.empty() ? LoginName() : context.settings.playerName;
  context.isScripted = options.isScripted;
  context.outside = options.outside;
  context.shell = options.isScripted ? MakeSilentShell() : MakeDesktopShell();
  context.cloudFolder = std::make_unique<CloudFolder>(context.folders.cloud, options.isScripted);
}

}  // namespace

// Members are destroyed in reverse order, so the services go before the databases, the lock and
// the context that they were built from. Keep `context` first, `lock` ahead of the databases and
// `web` ahead of `remoteSettings`.
struct Platform::Parts {
  Context context;
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<Database> saveFile;
  std::unique_ptr<Database> preferencesFile;
  std::unique_ptr<CloudStore> cloud;
  std::unique_ptr<GameService> gameService;
  std::unique_ptr<Advertising> advertising;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Sharing> sharing;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Links> links;
  std::unique_ptr<Web> web;
  std::unique_ptr<RemoteSettings> remoteSettings;
  bool isSaveFailing = false;
  bool isCloudFinished = false;
  int framesUntilRetry = 0;

  // The lock comes before the databases, so that a second process gives up before it opens either.
  // When the save file does not open, the preferences are not tried and stay null, so the one test
  // at the end covers both.
  bool OpenFiles(std::string& error) {
    const std::string& folder = context.folders.data;
    MakeFolders(folder);
    lock = std::make_unique<FileLock>(folder + "/lock");
    if (!lock->IsHeld()) {
      error = lock->IsHeldByAnother()
                  ? "The game is already running."
                  : fmt::format("The folder {} cannot be used: {}", folder, lock->Error());
      return false;
    }
    saveFile = Database::Open(folder + std::string(kSaveFile), error);
    if (saveFile) preferencesFile = Database::Open(folder + std::string(kPreferencesFile), error);
    return preferencesFile != nullptr;
  }

  // Needs both databases open and the context prepared. The services keep their data in named
  // sections of the preferences file. That of the scores includes the player's name, as in
  // "scores.Ann", so another name has scores of its own. `web` must exist before the remote
  // settings, which are given it.
  void StartServices() {
    cloud = MakeCloudStore(context, *saveFile);
    gameService =
        MakeGameService(context, preferencesFile->Section("scores." + context.playerName));
    advertising = MakeAdvertising(context);
    consent = MakeConsent(context, preferencesFile->Section("consent"));
    analytics = MakeAnalytics(context);
    sharing = MakeSharing(context);
    notifications = MakeNotifications(context, preferencesFile->Section("notifications"));
    links = MakeLinks(context);
    web = MakeWeb(context);
    remoteSettings = MakeRemoteSettings(context, *web);
  }

  // The first error, or empty.
  std::string WriteFiles() {
    // Both files are committed before either error is looked at, so a failure of the first does
    // not hold back the second.
    const std::string saveError = saveFile->Commit();
    const std::string preferencesError = preferencesFile->Commit();
    return saveError.empty() ? preferencesError : saveError;
  }
};

// The settings are read and the cloud folder is made only once the lock is held. On failure
// `parts` goes out of scope, which lets go of whatever had been opened.
std::unique_ptr<Platform> Platform::Open(const Options& options, std::string& error) {
  auto parts = std::make_unique<Parts>();
  parts->context.folders = FindFolders(options.dataDir);
  if (!parts->OpenFiles(error)) return nullptr;
  Prepare(parts->context, options);
  parts->StartServices();
  return std::unique_ptr<Platform>(new Platform(std::move(parts)));
}

Platform::Platform(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) { current = this; }

Platform::~Platform() {
  // This comes before the last write, so that whatever the answers put into the stores is still
  // committed.
  FinishCloud();
  if (const std::string error = parts_->WriteFiles(); !error.empty()) {
    LogError("The latest progress could not be saved: {}", error);
  } else {
    // Reached only when both commits succeeded, so a failed write leaves the earlier good copies
    // as they were.
    parts_->saveFile->RenewGoodCopy();
    parts_->preferencesFile->RenewGoodCopy();
  }
  // A platform opened after this one has taken the pointer over and must keep it.
  if (current == this) current = nullptr;
}

void Platform::FinishCloud() {
  // The flag is set before the work, so the destructor's call does nothing when the game has
  // already called this.
  if (std::exchange(parts_->isCloudFinished, true)) return;
  // What the game asked of the cloud as it closed: its profile, and a score just submitted. An
  // upload follows its fetch, so an answer may ask for more.
  CloudFolder& cloudFolder = *parts_->context.cloudFolder;
  const auto deadline = std::chrono::steady_clock::now() + kClosingPatience;
  // Both are asked, because the store may still be synchronizing while the folder is idle, between
  // a fetch and its upload. Delivering the fetch's answer is what lets the next request start.
  while ((parts_->cloud->IsSynchronizing() || cloudFolder.IsBusy()) &&
         std::chrono::steady_clock::now() < deadline) {
    // Waits only when there is work to wait for, and gives up when the folder is not idle by the
    // deadline.
    if (cloudFolder.IsBusy() && !cloudFolder.AwaitIdle(deadline)) break;
    cloudFolder.Poll();
    parts_->context.answers.Deliver();
  }
}

// Answers are delivered last, so those that the two steps before have made ready reach the game in
// the same frame.
void Platform::Poll() {
  parts_->context.onPoll.Emit();
  parts_->context.cloudFolder->Poll();
  parts_->context.answers.Deliver();
}

void Platform::Commit() {
  // While saving fails, the disk is tried on every 60th call: the count starts at 60, 59 calls
  // return here and the next brings it to 0. While all is well the count is not touched and each
  // call writes.
  if (parts_->isSaveFailing && --parts_->framesUntilRetry > 0) return;
  const std::string error = parts_->WriteFiles();
  parts_->framesUntilRetry = kFramesBetweenRetries;
  // Equal states mean no news: still failing with an error, or still well without one. Only a
  // change gets past this line, so each signal is sent once for a run of failures, however many
  // retries it takes.
  if (parts_->isSaveFailing != error.empty()) return;

  parts_->isSaveFailing = !error.empty();
  if (parts_->isSaveFailing) {
    LogError("Progress cannot be saved, and will be tried again: {}", error);
    onSaveFailed.Emit(error);
  } else {
    LogInfo("Progress has been saved again.");
    onSaveRecovered.Emit();
  }
}

LocalStore& Platform::GetSaveStore() { return parts_->saveFile->Section("save"); }
// The game's own section, beside those that the services use in the same file.
LocalStore& Platform::GetPreferences() { return parts_->preferencesFile->Section("game"); }
CloudStore& Platform::GetCloud() { return *parts_->cloud; }
GameService& Platform::GetGameService() { return *parts_->gameService; }
Advertising& Platform::GetAdvertising() { return *parts_->advertising; }
Consent& Platform::GetConsent() { return *parts_->consent; }
Analytics& Platform::GetAnalytics() { return *parts_->analytics; }
Sharing& Platform::GetSharing() { return *parts_->sharing; }
Notifications& Platform::GetNotifications() { return *parts_->notifications; }
Links& Platform::GetLinks() { return *parts_->links; }
Web& Platform::GetWeb() { return *parts_->web; }
RemoteSettings& Platform::GetRemoteSettings() { return *parts_->remoteSettings; }

const Settings& Platform::GetSettings() const { return parts_->context.settings; }
const std::string& Platform::GetDataFolder() const { return parts_->context.folders.data; }
StoreHealth Platform::GetSaveHealth() const { return parts_->saveFile->Health(); }
void Platform::SetPanels(Panels* panels) { parts_->context.panels = panels; }
Outside& Platform::GetOutside() { return parts_->context.outside; }
const RequestLog& Platform::GetRequests() const { return parts_->context.requests; }

// Callers need not test the result: without an open platform this panics.
Platform& Services() {
  if (!current) Panic("No platform is open.");
  return *current;
}

}  // namespace mirt::platform
