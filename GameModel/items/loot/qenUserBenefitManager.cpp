#include "GameModel/items/loot/qenUserBenefitManager.h"

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUserBenefitManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenUserBenefitDescList))
void qenUserBenefitManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(benefitList).construct();
}

igSmartPointer<qenUserBenefitManager> qenUserBenefitManager::s_instance;

namespace userBenefitManager {

constexpr const char* kFile = "data\\shared\\userBenefits.xml";

}  // namespace userBenefitManager

qenUserBenefitDesc* qenUserBenefitManager::findDesc(int id) {
  const qenUserBenefitManager* manager = s_instance.get();
  return manager != nullptr && manager->_benefitList ? manager->_benefitList->findDesc(id) : nullptr;
}

qenClaimableItemDesc* qenUserBenefitManager::findClaimableDesc(int id) {
  qenUserBenefitDesc* desc = findDesc(id);
  return desc != nullptr && desc->isClaimable() ? qenClaimableItemDesc::dynamicCast(desc) : nullptr;
}

bool qenUserBenefitManager::buildNuggetFromXML(igRegistry*) {
  const std::string path = GetFullPath(userBenefitManager::kFile);
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  if (qenUserBenefitDescList* list = qenUserBenefitDescList::dynamicCast(read.get())) {
    _benefitList = list;
    return true;
  }
  _benefitList = qenUserBenefitDescList::_instantiateRef();
  NETBASE_LOG(LogSevError, Log::UserBenefits, "Unable to read field type file %s", userBenefitManager::kFile);
  return false;
}

bool qenUserBenefitManager::initFromNugget(igRegistry*) {
  s_instance = this;
  return true;
}

bool qenUserBenefitManager::finalInit(igRegistry*) {
  bool allResolved = true;
  for (int i = 0; _benefitList && i < _benefitList->getCount(); ++i) {
    qenUserBenefitDesc* desc = qenUserBenefitDesc::dynamicCast(_benefitList->igObjectList::get(i));
    if (desc != nullptr && !desc->postReadInit()) allResolved = false;
  }
  return allResolved;
}

void qenUserBenefitManager::cleanup() { s_instance = nullptr; }

}  // namespace Zez::Qen
