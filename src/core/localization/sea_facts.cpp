/*
 * Looks up sea facts, whose keys count from 1: index 0 reads "sea_fact_1".
 */
#include "core/localization/sea_facts.h"

#include "core/localization/localization.h"

namespace mirt {

std::string SeaFact(int index) { return Translate("sea_fact_" + std::to_string(index + 1)); }

}  // namespace mirt
