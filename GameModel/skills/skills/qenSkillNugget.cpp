#include "GameModel/skills/skills/qenSkillNugget.h"

#include <map>
#include <string>

#include "GameModel/character/qenAdvancement.h"
#include "GameModel/skills/qenSkillType.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillNugget, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSkillNugget)

bool qenSkillNugget::checkCooldownCategories(const qenNamedStaticList* skills) {
  std::map<uint32_t, std::string> seen;
  for (int32_t i = 0; skills != nullptr && i < skills->getCount(); ++i) {
    const auto* skill = qenSkillType::dynamicCast(skills->get(i));
    if (skill == nullptr) continue;
    const char* category = skill->_cooldownCategory.c_str() ? skill->_cooldownCategory.c_str() : "";
    const auto [entry, added] = seen.emplace(skill->_cooldownCategoryHash, category);
    // Names are compared exactly: two spellings of one hash would share a cooldown by accident.
    if (!added && entry->second != category) {
      NETBASE_LOG(LogSevError, Log::Skills,
                  "Two skills found with the same cooldown category hash (%d) but with different string (%s and %s) ",
                  static_cast<int>(skill->_cooldownCategoryHash), entry->second.c_str(), category);
      return false;
    }
  }
  return true;
}

bool qenSkillNugget::buildNuggetFromXML(igRegistry* registry) {
  const bool result = qenNoSendNamedStaticRemoteNugget::buildNuggetFromXML(registry);
  if (!result) return false;
  if (g_pObjectManager == nullptr) return result;
  qenNamedStaticList* skills = getStaticList();
  if (!g_pObjectManager->isServer()) {
    // A client keeps no result lists: the servers apply them.
    for (int32_t i = 0; i < skills->getCount(); ++i)
      if (auto* skill = qenSkillType::dynamicCast(skills->get(i))) skill->removeResults();
  }
  skills->addAllToDatabase();
  if (!checkCooldownCategories(skills)) return false;
  return result;
}

bool qenSkillNugget::initFromNugget(igRegistry* registry) {
  if (!qenNoSendNamedStaticRemoteNugget::initFromNugget(registry)) return false;
  if (qenAdvancementManager::sm_instance) qenAdvancementManager::sm_instance->setSkills(getStaticList());
  return true;
}

bool qenSkillNugget::postBuildInitFromNugget(igRegistry*) {
  if (getStaticList() == nullptr) return false;
  markDoNotSend();
  if (qenAdvancementManager::sm_instance) qenAdvancementManager::sm_instance->setSkills(getStaticList());
  return true;
}

}  // namespace Zez::Qen
