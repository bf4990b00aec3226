#pragma once

#include <string_view>

#include "core/state/id_names.h"
#include "engine/base/math.h"
#include "playtest/failure.h"

namespace mirt::playtest {

// What `spawn KIND.NAME X Y` runs, registered under its KIND.
struct Spawner {
  void (*spawn)(std::string_view name, Vec2 position);
};

// Fails the command when none of `ids` has that name.
template <class Id>
Id RequireId(IdRange<Id> ids, std::string_view name) {
  const std::optional<Id> id = IdNamed(ids, name);
  if (!id) Fail("nothing of that kind is called \"{}\"", name);
  return *id;
}

}  // namespace mirt::playtest
