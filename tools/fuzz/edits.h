#pragma once

#include <string>
#include <string_view>

#include "core/persistence/json.h"

namespace mirt {
class Random;
}

// Random bytes are hardly ever JSON, let alone a profile. So an input that starts with a slash is
// a list of edits to a sound document, one a line:
//
//   /ksFishAdventure/0/fishId -1                 replaces a value
//   /ksFishAdventure/*/mEntitySaved/x 1e30       does so in every element
//   /ksLevelMax                                  removes one
//
// A path also leads into a text that holds a record, as the cloud's entries do.
namespace mirt::fuzz {

// The edited document, or the input itself when it is no list of edits.
std::string DocumentFrom(std::string_view input, json::Node original);

// A line that puts an awkward value somewhere in the document.
std::string InventEdit(const json::Node& original, Random& random);

}  // namespace mirt::fuzz
