#include "GameModel/ships/views/qenCombatantView.h"

#include "GameModel/ships/combat/qenDamageSummary.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* getCombatantLifeStateMetaEnum() {
  static const int32_t values[] = {FLOATING, DOOMED, BOARDED, SINKING, SUNK};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("CombatantLifeState", "FLOATING, DOOMED, BOARDED, SINKING, SUNK", values, 5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCombatantView, GameModel, IG_ABSTRACT, IG_DEPENDS(qenBatteryList, qenCrew))

void qenCombatantView::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(batteries).construct();
  IG_F(crew).construct();
  IG_F(deed);
}

void qenCombatantView::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenControlledZoneObject::fillFieldList(classData);
  // The deed is static data found by name: its id travels, never the object.
  classData->setFieldAsChild(k_deed, false);
}

qenBattery* qenCombatantView::getBattery(int32_t index) const {
  if (!_batteries || index < 0 || index >= _batteries->getCount()) return nullptr;
  return _batteries->get(index);
}

IG_IMPLEMENT_CLASS(qenShipView, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenShipView)

IG_IMPLEMENT_CLASS(qenOSShipView, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenOSShipView)

void qenCombatantView::incrementPVPState(qenEnums::PVPState state) {
  if (state < qenEnums::PVP_PIRATE_PLUS || state >= qenEnums::PVP_MAX) return;
  ++m_pvpStateCounts[state];
  markDirty();
}

void qenCombatantView::decrementPVPState(qenEnums::PVPState state) {
  if (state < qenEnums::PVP_PIRATE_PLUS || state >= qenEnums::PVP_MAX || m_pvpStateCounts[state] == 0) return;
  --m_pvpStateCounts[state];
  markDirty();
}

int qenCombatantView::getPVPStateCount(qenEnums::PVPState state) const {
  return state >= qenEnums::PVP_PIRATE_PLUS && state < qenEnums::PVP_MAX ? m_pvpStateCounts[state] : 0;
}

void qenCombatantView::beginDoom(float) { m_doomed = true; }

void qenCombatantView::addStructureDamageEntry(int64_t attackerId, float amount) {
  if (!isNPC()) return;
  if (auto* summary = qenCombatantDamageSummary::dynamicCast(getDamageSummary()))
    summary->addStructureDamageEntry(attackerId, amount);
}

int qenCombatantView::healCrew(float amount) { return _crew ? _crew->healCrew(amount) : 0; }

int qenCombatantView::injureCrew(float amount) { return _crew ? _crew->injureCrew(amount) : 0; }

}  // namespace Zez::Qen
