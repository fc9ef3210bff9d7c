#include "GameModel/ports/qenLandmark.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/items/auction/qenAuctionDescription.h"
#include "GameModel/items/economy/qenEconUnrestTurnIn.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(LandmarkState, LM_UNKNOWN, LM_NORMAL, LM_PIRACY, LM_PVP, LM_CONTENTION, LM_RAIDED, LM_PROTECTED,
                    LM_MAX)

IG_IMPLEMENT_CLASS(qenLandmarkTemplate, GameModel, IG_CONCRETE)
void qenLandmarkTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position);
  IG_F(conquerable).def(false);
  IG_F(innerRangeM).def(-1.0f);
  IG_F(outerRangeMult).def(-1.0f);
  IG_F(hidden).def(false);
  IG_F(areaName).def("");
  IG_F(auctionNameKey).def("");
  IG_F(auctionDescName).def("");
  IG_F(econUnrestAttacker).def("DefaultAttacker");
  IG_F(econUnrestPirateAttacker).def("DefaultPirateAttacker");
  IG_F(econUnrestDefender).def("DefaultDefender");
}

int qenLandmarkTemplate::getAreaID() const {
  if (_areaId == kAreaUnknown) _areaId = isSet(_areaName) ? getLocalIdFromName(_areaName) : -1;
  return _areaId;
}

qenAuctionDescription* qenLandmarkTemplate::getAuctionDesc() const {
  if (!isSet(_auctionDescName)) return nullptr;
  if (!_auctionDesc) _auctionDesc = qenAuctionDescription::find(_auctionDescName);
  return static_cast<qenAuctionDescription*>(_auctionDesc.get());
}

qenEconUnrestTurnInList* qenLandmarkTemplate::getEconUnrestTurnInList(qenEnums::Nation turnInNation,
                                                                      qenEnums::Nation portNation) const {
  const igStringRef& name = turnInNation == portNation         ? _econUnrestDefender
                            : turnInNation == qenEnums::PIRATE ? _econUnrestPirateAttacker
                                                               : _econUnrestAttacker;
  return qenEconUnrestTurnInManager::findTurnInListByName(name.c_str());
}

namespace landmark {

bool holdsName(const std::vector<std::string>& names, const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  for (const std::string& held : names)
    if (qplat::_stricmp(held.c_str(), name) == 0) return true;
  return false;
}

}  // namespace landmark

bool qenLandmarkTemplate::hasResource(const char* name) const { return landmark::holdsName(_resources, name); }
bool qenLandmarkTemplate::hasQualifier(const char* name) const { return landmark::holdsName(_qualifiers, name); }

IG_IMPLEMENT_CLASS(qenLandmark, GameModel, IG_CONCRETE, IG_DEPENDS(qenLandmarkTemplate, qenEconUnrestLandmarkInfo))
void qenLandmark::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(template);
  IG_F(owner).def(qenEnums::ENGLAND);
  IG_F(attacker).def(qenEnums::UNKNOWN_NATION);
  IG_F(state).def(LM_NORMAL);
  IG_F(econUnrestInfo);
  IG_F(treasury);
}

void qenLandmark::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // The stockpiles are the servers' business: clients never see them.
  if (qenSharedMetaField* unrest = classData->getField(k_econUnrestInfo)) unrest->setSendInPackets(false);
}

qenLandmark* qenLandmark::findLandmark(const char* name) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  const std::string key = std::string("@qenLandmark:") + name;
  qenLandmark* port = qenLandmark::dynamicCast(getObjectFromKey(key.c_str()));
  if (port == nullptr || (port->getTemplate() && port->getTemplate()->getHidden())) return nullptr;
  return port;
}

int qenLandmark::getCurrentLandmarkID() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  const char* name = info ? info->getLandmarkName() : nullptr;
  if (name == nullptr || name[0] == '\0') return -1;
  return qenNamedStatic::getLocalIdFromName(name);
}

int qenLandmark::getCurrentRegionID() {
  const qenLandmarkTemplate* current = getCurrentLandmarkTemplate();
  return current ? current->getAreaID() : -1;
}

qenLandmarkTemplate* qenLandmark::findLandmarkTemplate(int localId) {
  if (g_pObjectManager == nullptr) return nullptr;
  const qenSharedMeta* classData = getClassSharedMeta(qenLandmarkTemplate::getClassMetaSafe());
  if (classData == nullptr) return nullptr;
  return qenLandmarkTemplate::dynamicCast(g_pObjectManager->find(makeId(classData->getDbId(), localId)).get());
}

}  // namespace Zez::Qen
