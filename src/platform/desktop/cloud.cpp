#include <optional>
#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/database.h"
#include "platform/desktop/disk.h"
#include "platform/desktop/services.h"

namespace mirt::platform {
namespace {

constexpr int kLockPatienceMilliseconds = 250;

// A profile file holds these beside the game's entries. The id lasts as long as the profile; the
// revision changes with every upload.
constexpr std::string_view kId = "$id";
constexpr std::string_view kRevision = "$revision";
constexpr std::string_view kPath = "$path";
// The profile's format. A profile of a later format is left as it is, and a profile from before
// the number is of the first.
constexpr std::string_view kFormat = "$format";
constexpr int kProfileFormat = 1;

// Must differ between devices, so it cannot come from the game's seed.
std::string NewStamp() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
}

enum class Presence { Unreached, Missing, Present };

// What the thread of the cloud folder found. It is logged on the main thread.
struct Reading {
  Presence presence = Presence::Unreached;
  Entries entries;
  bool isUnreadable = false;
  // A later version of the game wrote it, so it counts as out of reach.
  bool isNewer = false;
  std::string setAsidePath;
};

struct Merging {
  // None while another device holds the profile.
  std::optional<Reading> reading;
  // What the profile holds now, when it was written.
  std::optional<Entries> written;
};

// What the device last accepted, which an upload must match.
struct Acceptance {
  std::string id;
  std::string path;
};

bool IsUnknown(const Reading& reading, const Acceptance& accepted, const std::string& path) {
  if (reading.presence != Presence::Present) return false;
  // A known profile may have been moved, or made anew in its old place after a loss.
  return As<std::string>(reading.entries, kId) != accepted.id && accepted.path != path;
}

bool IsOfNewerFormat(const Entries& entries) {
  const auto format = entries.find(kFormat);
  return format != entries.end() &&
         As<int>(&format->second).value_or(kProfileFormat + 1) > kProfileFormat;
}

Reading ReadProfileFile(const std::string& path) {
  if (!Exists(path)) return {.presence = Presence::Missing};
  const auto text = ReadFile(path);
  if (!text) return {.isUnreadable = true};
  auto entries = EntriesFromJson(*text);
  // Asked first, since a later format may lack what this one needs.
  if (entries && IsOfNewerFormat(*entries)) return {.isNewer = true};
  if (entries && As<std::string>(*entries, kId)) {
    return {.presence = Presence::Present, .entries = std::move(*entries)};
  }
  std::string newPath = SetAside(path);
  if (newPath.empty()) return {};
  return {.presence = Presence::Missing, .setAsidePath = std::move(newPath)};
}

// `fetched` is the device's copy, of which a missing profile is made anew.
Merging MergeIntoProfile(const std::string& path, const Entries& waiting, const Entries& fetched,
                         const Acceptance& accepted) {
  // Some shared folders have no locks; replacing the file is atomic all the same.
  const FileLock lock(path + ".lock", kLockPatienceMilliseconds);
  if (lock.IsHeldByAnother()) return {};
  Merging merging{.reading = ReadProfileFile(path)};
  const Reading& reading = *merging.reading;
  if (reading.presence == Presence::Unreached || IsUnknown(reading, accepted, path)) {
    return merging;
  }
  const Entries& base = reading.presence == Presence::Present ? reading.entries : fetched;
  Entries profile = waiting;
  profile[std::string(kRevision)] = NewStamp();
  profile.insert(base.begin(), base.end());
  profile.emplace(kId, NewStamp());
  profile[std::string(kFormat)] = kProfileFormat;
  if (ReplaceFile(path, EntriesToJson(profile))) merging.written = std::move(profile);
  return merging;
}

class FolderCloudStore final : public CloudStore, public Tracked {
 public:
  FolderCloudStore(Context& context, Database& saveFile)
      : context_(context),
        path_(context.CloudFile("profile-")),
        fetched_(saveFile.Section("cloud.fetched")),
        waiting_(saveFile.Section("cloud.waiting")),
        accepted_(saveFile.Section("cloud.accepted")) {}

  const Value* Find(std::string_view key) const override {
    const Value* value = waiting_.Find(key);
    return value ? value : FindFetched(key);
  }

  const Value* FindFetched(std::string_view key) const override {
    return presence_ == Presence::Missing ? nullptr : fetched_.Find(key);
  }

  std::vector<std::string> FetchedKeys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : fetched_.All()) {
      if (key != kId && key != kRevision && key != kFormat && FindFetched(key)) {
        keys.push_back(key);
      }
    }
    return keys;
  }

  void Set(std::string_view key, Value value) override { waiting_.Set(key, std::move(value)); }
  bool IsReachable() const override { return !isNewer_ && context_.IsCloudReachable(); }
  bool IsSynchronizing() const override { return unanswered_ > 0; }

  CloudStanding Standing() const override {
    if (presence_ == Presence::Unreached) return CloudStanding::Unreached;
    if (presence_ == Presence::Missing) return CloudStanding::Missing;
    if (!IsAsAccepted(kId) && accepted_.GetString(kPath) != path_) return CloudStanding::Unknown;
    return IsAsAccepted(kRevision) ? CloudStanding::Current : CloudStanding::Changed;
  }

  void Fetch(Callback<bool> done) override {
    context_.requests.Add("cloud", "fetch");
    Ask<Reading>([path = path_] { return ReadProfileFile(path); }, std::move(done),
                 [this](const std::optional<Reading>& reading) {
                   if (reading) return Take(*reading);
                   presence_ = Presence::Unreached;
                   return false;
                 });
  }

  void Upload(Callback<bool> done) override {
    context_.requests.Add("cloud", "upload");
    const Acceptance accepted{accepted_.GetString(kId), accepted_.GetString(kPath)};
    Entries waiting = waiting_.All();
    Ask<Merging>([path = path_, waiting, fetched = fetched_.All(),
                  accepted] { return MergeIntoProfile(path, waiting, fetched, accepted); },
                 std::move(done),
                 [this, waiting](const std::optional<Merging>& merging) {
                   if (!merging || !merging->reading) return false;
                   Take(*merging->reading);
                   if (!merging->written) return false;
                   Keep(*merging->written);
                   // What was written again meanwhile goes with the next upload.
                   for (const auto& [key, value] : waiting) {
                     if (const Value* now = waiting_.Find(key); now && *now == value) {
                       waiting_.Remove(key);
                     }
                   }
                   presence_ = Presence::Present;
                   Accept();
                   return true;
                 });
  }

  void Accept() override {
    if (presence_ != Presence::Present) return;
    accepted_.Set(kId, fetched_.GetString(kId));
    accepted_.Set(kRevision, fetched_.GetString(kRevision));
    accepted_.Set(kPath, path_);
  }

  void WithdrawWaitingWrites() override {
    // What is left of a missing profile is the base of the next, which must not lack these.
    if (presence_ == Presence::Missing) {
      for (const auto& [key, value] : waiting_.All()) fetched_.Set(key, value);
    }
    waiting_.Clear();
  }

 private:
  bool IsAsAccepted(std::string_view key) const {
    return fetched_.GetString(key) == accepted_.GetString(key);
  }

  // Runs `work` on the cloud folder's thread, then `take` with what it found, or with none when
  // the folder is out of reach or gave no answer in time. `take` tells whether the request
  // succeeded.
  template <class Result, class Work, class Take>
  void Ask(Work work, Callback<bool> done, Take take) {
    ++unanswered_;
    if (!context_.CanAskCloud()) return Announce(take(std::nullopt), std::move(done));
    const auto handBack = [this, done = std::move(done), take](std::optional<Result> result) {
      Announce(take(result), done);
    };
    context_.cloudFolder->Run<Result>(std::move(work), {*this, handBack});
  }

  void Announce(bool isSuccess, Callback<bool> done) {
    const Action announce(*this, [this, isSuccess, done = std::move(done)] {
      --unanswered_;
      done(isSuccess);
      onSynchronized.Emit(isSuccess);
    });
    context_.answers.Post(announce);
  }

  // Whether the profile could be reached.
  bool Take(const Reading& reading) {
    presence_ = reading.presence;
    if (reading.isUnreadable) LogWarning("The cloud profile {} cannot be read.", path_);
    if (reading.isNewer && !isNewer_) {
      LogWarning(
          "The cloud profile {} is of a newer version of the game, so the game plays "
          "offline and leaves it as it is.",
          path_);
    }
    isNewer_ = reading.isNewer;
    if (!reading.setAsidePath.empty()) {
      LogError("The cloud profile is damaged and has been set aside as {}", reading.setAsidePath);
    }
    if (presence_ == Presence::Present) Keep(reading.entries);
    return presence_ != Presence::Unreached;
  }

  // Touches only what differs, which keeps the frame's transaction small.
  void Keep(const Entries& entries) {
    std::vector<std::string> gone;
    for (const auto& entry : fetched_.All()) {
      if (!entries.contains(entry.first)) gone.push_back(entry.first);
    }
    for (const std::string& key : gone) fetched_.Remove(key);
    for (const auto& [key, value] : entries) fetched_.Set(key, value);
  }

  Context& context_;
  std::string path_;
  LocalStore& fetched_;
  LocalStore& waiting_;
  LocalStore& accepted_;
  Presence presence_ = Presence::Unreached;
  bool isNewer_ = false;
  int unanswered_ = 0;
};

}  // namespace

std::unique_ptr<CloudStore> MakeCloudStore(Context& context, Database& saveFile) {
  return std::make_unique<FolderCloudStore>(context, saveFile);
}

}  // namespace mirt::platform
