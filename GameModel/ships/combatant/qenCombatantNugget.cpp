#include "GameModel/ships/combatant/qenCombatantNugget.h"

#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igReport.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatantNugget, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenShipTypeConstantsList, qenShipColorCategoryList))
void qenCombatantNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipConstantList).construct();
  IG_F(shipColorList).construct();
}

bool qenCombatantNugget::buildNuggetFromXML(igRegistry*) { return initializeShipData(); }

bool qenCombatantNugget::initFromNugget(igRegistry*) {
  publish();
  for (int i = 0; i < _shipConstantList->getCount(); ++i) {
    qenShipTypeConstants* type = _shipConstantList->get(i);
    if (qenStaticCombatantConstants* constants = type ? type->getStaticConstants() : nullptr)
      constants->initNonPersistentFields();
  }
  return true;
}

bool qenCombatantNugget::postBuildInitFromNugget(igRegistry*) {
  publish();
  return true;
}

void qenCombatantNugget::cleanup() { qenCombatant::cleanupShipData(); }

void qenCombatantNugget::publish() {
  setShipColorList(_shipColorList.get());
  qenCombatant::setConstantsList(_shipConstantList.get());
}

bool qenCombatantNugget::initializeShipData() {
  const PerfLogCounter timing("qenCombatantNugget::initializeShipData()", Log::ManagerPerf, 0);
  if (qenShipHitLocation::getCount() == 0) {
    igReport(kReportError, "Must init qenShipHitNugget before qenCombatantNugget");
    return false;
  }
  if (qenCannonTypeManager::getInstance() == nullptr) {
    igReport(kReportError, "Must init qenCannonTypeNugget before qenCombatantNugget");
    return false;
  }
  _shipConstantList = qenShipTypeConstantsList::_instantiateRef();
  igSmartPointer<igRegistry> colours = createInsensitiveRegistry();
  if (!colours->load(GetRemoteFullPath(qenShipColorCategoryList::kFileName).c_str())) {
    igReport(kReportError, "Failed loading file \"%s\".", "General\\ShipColors.ini");
    return false;
  }
  _shipColorList = qenShipColorCategoryList::_instantiateRef();
  _shipColorList->readFromRegistry(colours.get());
  return _shipConstantList->initialize();
}

}  // namespace Zez::Qen
