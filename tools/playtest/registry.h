#pragma once

#include <map>
#include <string_view>

namespace mirt::playtest {

// Lets a source file add an entry under a name by defining a constant, so that no list names them:
//
//   const Registered<Command> kWait("wait", Wait);
template <class Entry>
class Registered {
 public:
  Registered(std::string_view name, Entry entry) { Entries().emplace(name, entry); }

  static const Entry* Find(std::string_view name) {
    const auto found = Entries().find(name);
    return found != Entries().end() ? &found->second : nullptr;
  }

  static const std::map<std::string_view, Entry>& All() { return Entries(); }

 private:
  static std::map<std::string_view, Entry>& Entries() {
    static std::map<std::string_view, Entry> entries;
    return entries;
  }
};

}  // namespace mirt::playtest
