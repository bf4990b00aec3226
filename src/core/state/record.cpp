/*
 * Cuts a comma-separated list of field names into single names, one per call, and shortens the
 * caller's view as it goes.
 */
#include "core/state/record.h"

#include <algorithm>

namespace mirt {

std::string_view TakeFieldName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  // After the last name the search finds nothing, and the minimum then empties the list instead of
  // cutting past its end.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

}  // namespace mirt
