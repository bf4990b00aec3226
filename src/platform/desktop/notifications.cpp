/*
 * Keeps reminders in a map and in a local store, and posts them through the shell once they are
 * due. The constructor loads what the store holds, Schedule adds to it, and each poll looks for
 * reminders whose time has come. Map and store are changed together, so that the next launch
 * starts from the same reminders.
 */
#include <charconv>
#include <map>

#include "engine/time/calendar.h"
#include "platform/desktop/services.h"

namespace mirt::platform {
namespace {

struct Reminder {
  std::string title;
  std::string text;
  Timestamp due = 0;
  int period = 0;  // 0 for once.
};

// The time is kept as text because it outgrows an int.
Document ToDocument(const Reminder& reminder) {
  return {EntriesToJson({{"title", reminder.title},
                         {"text", reminder.text},
                         {"due", std::to_string(reminder.due)},
                         {"period", reminder.period}})};
}

// Missing fields become empty text or 0. A due time that cannot be read stays 0, so the first poll
// finds it overdue.
Reminder ToReminder(const Value& value) {
  const Entries fields = EntriesFromJson(ValueToJson(value)).value_or(Entries{});
  Reminder reminder{.title = As<std::string>(fields, "title").value_or(""),
                    .text = As<std::string>(fields, "text").value_or(""),
                    .period = As<int>(fields, "period").value_or(0)};
  const std::string due = As<std::string>(fields, "due").value_or("");
  std::from_chars(due.data(), due.data() + due.size(), reminder.due);
  return reminder;
}

class DesktopNotifications final : public Notifications, public Tracked {
 public:
  DesktopNotifications(Context& context, LocalStore& schedule)
      : context_(context), schedule_(schedule) {
    for (const auto& [id, value] : schedule.All()) reminders_[id] = ToReminder(value);
    context.onPoll.Connect(*this, &DesktopNotifications::PostWhatIsDue);
  }

  void RequestPermission(Callback<bool> done) override {
    context_.requests.Add("notifications", "request-permission");
    // The user is not asked, and the answer is always yes.
    context_.answers.Post(std::move(done), true);
  }

  void Schedule(const Notification& notification, Callback<const std::string&> done) override {
    context_.requests.Add("notifications", "schedule", notification.id);
    // The check also keeps a repeating reminder from getting a period of 0, which would stand for
    // once.
    if (notification.afterSeconds <= 0 || notification.title.empty()) {
      context_.answers.Post(std::move(done), std::string("It needs a title and a time ahead."));
      return;
    }
    // Scheduling an id again replaces its earlier reminder.
    const Reminder& reminder = reminders_[notification.id] = {
        .title = notification.title,
        .text = notification.text,
        .due = CalendarNow() + notification.afterSeconds,
        .period = notification.repeats ? notification.afterSeconds : 0};
    schedule_.Set(notification.id, ToDocument(reminder));
    context_.answers.Post(std::move(done), std::string());
  }

  void RemoveDelivered() override {
    context_.requests.Add("notifications", "remove-delivered");
    context_.shell->RemoveNotices();
  }

 private:
  // What the first frame finds overdue fell due while the game was closed, and is passed over.
  void PostWhatIsDue() {
    // Set even when there are no reminders, so that only the very first poll counts as the launch.
    const bool wasRunning = std::exchange(isRunning_, true);
    if (reminders_.empty()) return;
    const Timestamp now = CalendarNow();
    for (auto next = reminders_.begin(); next != reminders_.end();) {
      // The iterator moves on before its entry may be erased, which would invalidate it.
      const auto entry = next++;
      auto& [id, reminder] = *entry;
      if (reminder.due > now) continue;
      if (wasRunning) {
        context_.requests.Add("notifications", "post", id);
        context_.shell->PostNotice(reminder.title, reminder.text);
      }
      if (reminder.period > 0) {
        // Goes to the first time after now that keeps the rhythm. With 100 due, a period of 60 and
        // now at 250, (150 / 60 + 1) * 60 is 180, which gives 280. Several missed periods lead to
        // one notice at most.
        reminder.due += ((now - reminder.due) / reminder.period + 1) * reminder.period;
        schedule_.Set(id, ToDocument(reminder));
      } else {
        // The store comes first because `id` refers into the entry that erase destroys.
        schedule_.Remove(id);
        reminders_.erase(entry);
      }
    }
  }

  Context& context_;
  LocalStore& schedule_;
  std::map<std::string, Reminder> reminders_;
  bool isRunning_ = false;
};

}  // namespace

std::unique_ptr<Notifications> MakeNotifications(Context& context, LocalStore& schedule) {
  return std::make_unique<DesktopNotifications>(context, schedule);
}

}  // namespace mirt::platform
