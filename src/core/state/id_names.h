#pragma once

#include <optional>
#include <string_view>

#include "core/state/ids.h"

namespace mirt {

// The member's name as it is spelt in the code, or "None".
std::string_view NameOf(E_FishId id);
std::string_view NameOf(E_PetId id);
std::string_view NameOf(E_BossId id);
std::string_view NameOf(E_MoneyId id);
std::string_view NameOf(E_FoodQuality id);

template <class Id>
std::optional<Id> IdNamed(IdRange<Id> ids, std::string_view name) {
  for (Id id : ids) {
    if (NameOf(id) == name) return id;
  }
  return std::nullopt;
}

}  // namespace mirt
