/*
 * Gives the typed save and load calls their bodies: each passes its value on to the templates of
 * save.h, which choose the store. Only `LoadInt` has a path of its own.
 */
#include "core/persistence/save.h"

#include "platform/cloud.h"
#include "platform/platform.h"

namespace mirt::UtilsMirt {

using platform::Services;

bool CheckLoadExisted(std::string_view key) { return Services().GetSaveStore().Has(key); }

void SaveInt(std::string_view key, int value, bool isCloud, bool isCloudOnly) {
  SaveValue(key, value, isCloud, isCloudOnly);
}

void SaveBool(std::string_view key, bool value, bool isCloud, bool isCloudOnly) {
  SaveValue(key, value, isCloud, isCloudOnly);
}

void SaveString(std::string_view key, std::string_view value, bool isCloud, bool isCloudOnly) {
  SaveValue(key, std::string(value), isCloud, isCloudOnly);
}

int LoadInt(std::string_view key, int fallback, bool isCloud, bool isCloudOnly) {
  // This reads the cloud without comparing the counters and leaves the local store untouched. In
  // push mode `LoadValue` runs instead, which uploads the local value.
  if (isCloud && isCloudOnly && stores::StartedOnline() && !stores::IsPushing()) {
    return Services().GetCloud().GetInt(key, fallback);
  }
  return LoadValue(key, fallback, isCloud);
}

bool LoadBool(std::string_view key, bool fallback, bool isCloud) {
  return LoadValue(key, fallback, isCloud);
}

std::string LoadString(std::string_view key, std::string_view fallback) {
  return LoadValue(key, std::string(fallback));
}

}  // namespace mirt::UtilsMirt
