#include "GameModel/ships/combatant/qenCombatant.h"

#include <cctype>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace combatant {
bool sameIgnoringCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a && *b; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  }
  return *a == *b;
}

std::string upper(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

igSmartPointer<qenShipTypeConstantsList>& catalogue() {
  static igSmartPointer<qenShipTypeConstantsList> list;
  return list;
}

bool isEmpty(const char* s) { return s == nullptr || *s == '\0'; }
}  // namespace combatant

IG_IMPLEMENT_CLASS(qenCombatant, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenShipTypeConstantsList, qenMyCombatantConstants, qenContainer, qenShipCustomization,
                              qenInventoryTypeList, qenSharedUCharList, qenCombatantDeed, qenCannonShotType))
void qenCombatant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantName);
  IG_F(myCombatantConstants).construct();
  IG_F(constantsName);
  IG_F(inventory).construct();
  IG_F(containerID).def(-1);
  IG_F(captain);
  IG_F(captainId).def(int64_t{-1});
  IG_F(incorporeal).def(false);
  IG_F(collisionID).def(0);
  IG_F(collisionVertex).def(0);
  IG_F(dbPos).def(igVec2f{0.0F, 0.0F});
  IG_F(dbDirection).def(igVec2f{0.0F, 1.0F});
  IG_F(shipCustomization).construct();
  IG_F(garageLocation);
  IG_F(deedName);
  IG_F(lives).def(1);
  IG_F(surrenderItemList).construct();
  IG_F(surrenderItemPercent).def(0.0F);
  IG_F(destroyItemList).construct();
  IG_F(loadedShotTypeIDs).construct();
  IG_F(deed);
  IG_F(startupAmmoType);
  IG_F(isFallbackShip).def(false);
  IG_F(state).def(FLOATING);
}

void qenCombatant::fillFieldList(qenSharedMeta* classData) {
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // Run-time state and caches: neither sent nor stored.
  for (const igMetaField* local :
       {static_cast<const igMetaField*>(k_captain), static_cast<const igMetaField*>(k_myCombatantConstants),
        static_cast<const igMetaField*>(k_collisionID), static_cast<const igMetaField*>(k_collisionVertex),
        static_cast<const igMetaField*>(k_incorporeal), static_cast<const igMetaField*>(k_surrenderItemList),
        static_cast<const igMetaField*>(k_surrenderItemPercent), static_cast<const igMetaField*>(k_destroyItemList),
        static_cast<const igMetaField*>(k_state)})
    classData->removeField(local);
  // Kept for the server's records only.
  for (const igMetaField* serverOnly :
       {static_cast<const igMetaField*>(k_dbPos), static_cast<const igMetaField*>(k_dbDirection),
        static_cast<const igMetaField*>(k_loadedShotTypeIDs), static_cast<const igMetaField*>(k_startupAmmoType),
        static_cast<const igMetaField*>(k_isFallbackShip), static_cast<const igMetaField*>(k_containerID)}) {
    classData->setFieldLevel(serverOnly, false, true);
    if (qenSharedMetaField* field = classData->getField(serverOnly)) field->setSendInPackets(false);
  }
  // The deed is a named item type: sent by id, found again from its name after loading.
  classData->setFieldAsChild(k_deed, false);
  if (qenSharedMetaField* deed = classData->getField(k_deed)) deed->setStoreInDb(false);
  classData->setFieldAsChild(k_startupAmmoType, false);
  if (qenSharedMetaField* ammo = classData->getField(k_startupAmmoType)) ammo->setPermitMissing(true);
}

void qenCombatant::setDeed(qenCombatantDeed* deed) { _deed = deed; }

void qenCombatant::setGarageLocation(const char* location, qenCharacter*) {
  _garageLocation = location ? location : "";
  markDirty();
}

void qenCombatant::adjustLives(int delta) {
  _lives += delta;
  markDirty();
}

bool qenCombatant::matchesGarageLocation(const char* location) const {
  if (_garageLocation.isEmpty()) return true;
  return location != nullptr && qplat::_stricmp(_garageLocation.c_str(), location) == 0;
}

const char* qenCombatant::getShipTypeName() const {
  if (_constantsName.isEmpty()) return "";
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    const qenShipTypeConstants* type = getConstantsByIndex(i);
    const char* name = type ? type->getName() : nullptr;
    if (name && qplat::_stricmp(name, _constantsName.c_str()) == 0) return name;
  }
  return "";
}

bool qenCombatant::transferSecuredCargo(qenCombatant* target, qenContextObj* context, const char* reason) {
  if (target == nullptr || !_inventory) return target != nullptr;
  qenContainer* destination = target->getInventory();
  const CContainerFlogHelper audit(reason);
  bool allMoved = true;
  for (int i = _inventory->getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = _inventory->getItem(i);
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type == nullptr || !type->_secured) continue;
    const int32_t amount = unit->getCount();
    bool moved = destination != nullptr && _inventory->removeItem(audit, unit.get());
    if (moved && !destination->addItem(audit, unit.get(), amount)) {
      _inventory->addItem(audit, unit.get(), amount);  // back where it was
      moved = false;
    }
    if (!moved) {
      NETBASE_LOG(LogSevError, Log::Combat, "Failed to move %d secured %s's to new ship", amount,
                  type->getName() ? type->getName() : "");
      allMoved = false;
      continue;
    }
    if (context) {
      igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
      desc->addFormattedString("AMOUNT", "%d", amount);
      desc->addStringLiteral("SHIPNAME", target->_combatantName.c_str() ? target->_combatantName.c_str() : "");
      desc->addStringKey("CARGOTYPE", type->getNameKey());
      desc->addFormattedStringKey("SHIPTYPE", "shipnames^%s", target->_constantsName.c_str());
      ShowClientNotification{context}("Secured_Cargo_Moved", desc.get(), nullptr);
    }
  }
  return allMoved;
}

int32_t qenCombatant::getConstantsCount() {
  const auto& list = combatant::catalogue();
  return list ? list->getCount() : 0;
}

qenShipTypeConstants* qenCombatant::getConstantsByIndex(int32_t index) {
  const auto& list = combatant::catalogue();
  if (!list || index < 0 || index >= list->getCount()) return nullptr;
  return list->get(index);
}

qenShipTypeConstants* qenCombatant::getConstantsByName(const char* name) {
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = getConstantsByIndex(i);
    if (combatant::sameIgnoringCase(entry->getName(), name)) return entry;
  }
  return nullptr;
}

int32_t qenCombatant::getShipTypeFromName(const char* friendlyName) {
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    if (combatant::sameIgnoringCase(getConstantsByIndex(i)->getShipTypeFriendlyName(), friendlyName)) return i;
  }
  return -1;
}

int32_t qenCombatant::getShipTypeFromFileName(const char* path) {
  const std::string haystack = combatant::upper(path);
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = getConstantsByIndex(i);
    // An empty name occurs in every path; it names no model, so it matches none.
    for (const char* name : {entry->getGraphicsFileName(), entry->getLowResGraphicsFileName()}) {
      const std::string needle = combatant::upper(name);
      if (!needle.empty() && haystack.find(needle) != std::string::npos) return i;
    }
  }
  return -1;
}

void qenCombatant::setConstantsList(qenShipTypeConstantsList* list) { combatant::catalogue() = list; }

void qenCombatant::cleanupShipData() {
  auto& list = combatant::catalogue();
  if (list) list->removeAll();
  list = nullptr;
}

}  // namespace Zez::Qen
