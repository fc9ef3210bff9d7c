#include "GameModel/missions/qenEORules.h"

#include <string>

#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/util/SharedTools.h"

namespace Zez::Qen {

namespace qenEORules {

void prefixBoth(const char* prefix, igStringRef& templateName, igStringRef& sideName) {
  if (!isSet(prefix)) return;
  templateName = (std::string(prefix) + (templateName.c_str() ? templateName.c_str() : "")).c_str();
  sideName = (std::string(prefix) + (sideName.c_str() ? sideName.c_str() : "")).c_str();
}

double registryValue(const qenRuleParameters* parameters, qenEnums::PROPREG_TYPE type, const igStringRef& name) {
  qenPropertyRegistry* registry = parameters ? parameters->getRegistry(type) : nullptr;
  if (registry == nullptr) return 0.0;
  return static_cast<double>(static_cast<float>(registry->getEntryValue(name.c_str())));
}

}  // namespace qenEORules

}  // namespace Zez::Qen
