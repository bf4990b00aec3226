#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A character here is what a reader takes for one: a letter with its accents, a flag, a family
// emoji. Every function accepts any bytes, and what it returns is valid.
namespace mirt::utf8 {

// Each broken or zero byte becomes the replacement character.
std::string Repaired(std::string_view text);

std::string UpperCase(std::string_view text);

int CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);
std::string WithoutLastCharacter(std::string_view text);

// The byte at which each character of a valid text starts.
std::vector<std::size_t> CharacterStarts(const std::string& text);

}  // namespace mirt::utf8
