#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mirt {

// The texts of one language by their keys.
using Catalog = std::map<std::string, std::string, std::less<>>;

// Reads a gettext .po file, without its header and its untranslated entries. Throws `DataError`.
Catalog ParseCatalog(std::string_view text, std::string_view fileName);

}  // namespace mirt
