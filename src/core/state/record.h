#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace mirt {

// Records that a live object and a saved list both point at.
template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;

// Removes the first name from a list such as "x, y, z" and returns it.
std::string_view TakeFieldName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitFields(std::string_view names, Visitor& visit, Fields&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

template <class T>
concept IsRecord = requires(const T& record) { T::CheckFieldCount(record); };

}  // namespace mirt

// Makes a struct a record: it gains equality, and `ForEachField(visit)`, which calls
// `visit(name, field)` for each field. The names and their order are the stored format. A list
// that misses a field does not compile.
#define MIRT_FIELDS(Record, ...)                           \
  template <class Visitor>                                 \
  void ForEachField(Visitor&& visit) {                     \
    ::mirt::VisitFields(#__VA_ARGS__, visit, __VA_ARGS__); \
  }                                                        \
  template <class Visitor>                                 \
  void ForEachField(Visitor&& visit) const {               \
    ::mirt::VisitFields(#__VA_ARGS__, visit, __VA_ARGS__); \
  }                                                        \
  static void CheckFieldCount(const Record& record) {      \
    [[maybe_unused]] const auto& [__VA_ARGS__] = record;   \
  }                                                        \
  bool operator==(const Record&) const = default
