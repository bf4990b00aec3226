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

// Must differ between devices, so it cannot come from the game's seed.
std::string NewStamp() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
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
      if (key != kId && key != kRevision && FindFetched(key)) keys.push_back(key);
    }
    return keys;
  }

  void Set(std::string_view key, Value value) override { waiting_.Set(key, std::move(value)); }
  bool IsReachable() const override { return context_.IsCloudReachable(); }

  CloudStanding Standing() const override {
    if (presence_ == Presence::Unreached) return CloudStanding::Unreached;
    if (presence_ == Presence::Missing) return CloudStanding::Missing;
    // A known profile may have been moved, or made anew in its old place after a loss.
    if (!IsAsAccepted(kId) && accepted_.GetString(kPath) != path_) return CloudStanding::Unknown;
    return IsAsAccepted(kRevision) ? CloudStanding::Current : CloudStanding::Changed;
  }

  void Fetch() override {
    context_.requests.Add("cloud", "fetch");
    Announce(ReadProfile());
  }

  void Upload() override {
    context_.requests.Add("cloud", "upload");
    Announce(IsReachable() && MergeIntoProfile());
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
  enum class Presence { Unreached, Missing, Present };

  bool IsAsAccepted(std::string_view key) const {
    return fetched_.GetString(key) == accepted_.GetString(key);
  }

  void Announce(bool isSuccess) {
    const Action announce(*this, [this, isSuccess] { onSynchronized.Emit(isSuccess); });
    context_.answers.Post(announce);
  }

  bool ReadProfile() {
    presence_ = IsReachable() ? ReadProfileFile() : Presence::Unreached;
    return presence_ != Presence::Unreached;
  }

  Presence ReadProfileFile() {
    if (!Exists(path_)) return Presence::Missing;
    const auto text = ReadFile(path_);
    if (!text) {
      LogWarning("The cloud profile {} cannot be read.", path_);
      return Presence::Unreached;
    }
    if (const auto entries = EntriesFromJson(*text); entries && As<std::string>(*entries, kId)) {
      Keep(*entries);
      return Presence::Present;
    }
    const std::string newPath = SetAside(path_);
    if (newPath.empty()) return Presence::Unreached;
    LogError("The cloud profile is damaged and has been set aside as {}", newPath);
    return Presence::Missing;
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

  bool MergeIntoProfile() {
    // Some shared folders have no locks; replacing the file is atomic all the same.
    const FileLock lock(path_ + ".lock", kLockPatienceMilliseconds);
    if (lock.IsHeldByAnother() || !ReadProfile() || Standing() == CloudStanding::Unknown) {
      return false;
    }
    Entries profile = waiting_.All();
    profile[std::string(kRevision)] = NewStamp();
    profile.insert(fetched_.All().begin(), fetched_.All().end());
    profile.emplace(kId, NewStamp());
    if (!ReplaceFile(path_, EntriesToJson(profile))) return false;

    Keep(profile);
    waiting_.Clear();
    presence_ = Presence::Present;
    Accept();
    return true;
  }

  Context& context_;
  std::string path_;
  LocalStore& fetched_;
  LocalStore& waiting_;
  LocalStore& accepted_;
  Presence presence_ = Presence::Unreached;
};

}  // namespace

std::unique_ptr<CloudStore> MakeCloudStore(Context& context, Database& saveFile) {
  return std::make_unique<FolderCloudStore>(context, saveFile);
}

}  // namespace mirt::platform
