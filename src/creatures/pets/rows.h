#pragma once

#include <algorithm>

#include "core/state/ids.h"

namespace mirt {

// Whether a table has one row for each identifier, in order, so that it can be indexed.
template <class Id, class Table>
constexpr bool HasRowForEach(IdRange<Id> ids, const Table& rows) {
  int index = 0;
  return std::ssize(rows) == ids.size() &&
         std::ranges::all_of(rows, [&](const auto& row) { return row.id == ids[index++]; });
}

}  // namespace mirt
