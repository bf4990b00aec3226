/*
 * Appends 64 KB blocks to one string, so the size need not be known ahead.
 */
#include "engine/base/files.h"

#include <cstdio>
#include <memory>

namespace mirt {

std::optional<std::string> ReadFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
  if (!file) return std::nullopt;
  std::string content;
  char block[1 << 16];
  while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
    content.append(block, size);
  }
  // fread gives 0 both at the end and on an error; ferror tells them apart.
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

}  // namespace mirt
