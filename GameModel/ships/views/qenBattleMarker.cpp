#include "GameModel/ships/views/qenBattleMarker.h"

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBattleMarker, GameModel, IG_CONCRETE, IG_DEPENDS(qenAdHocInfo))
void qenBattleMarker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(adHocInfo);
  IG_F(position);
  IG_F(createTime).def(0);
  f.redeclare("_inhibitClicks", k_inhibitClicks).def(true);
}

IG_IMPLEMENT_CLASS(qenBattleMarkerList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattleMarker))
IG_NO_FIELDS(qenBattleMarkerList)

namespace battleMarker {

// The running combat configuration, or one with the default values while none is installed.
igSmartPointer<qenCombatConfig> combatConfig() {
  if (qenCombatConfig* running = g_pCombatConfig.get()) return running;
  return qenCombatConfig::_instantiateRef();
}

float visibleRange(const qenCombatConfig& config) { return config.getBattleMarkerVisibilityM() * 100.0f; }

}  // namespace battleMarker

void qenBattleMarker::init(qenAdHocInfo* adHocInfo, ContextSupplier contextSupplier) {
  _adHocInfo = adHocInfo;
  _createTime = getGlobalTimeAsLong();
  _contextSupplier = std::move(contextSupplier);
  _startHandled = false;
  if (adHocInfo == nullptr) return;
  const igSmartPointer<qenCombatConfig> config = battleMarker::combatConfig();
  const int64_t remaining =
      config->getBattleStartTimerDuration() - (GetSecondsSinceEpoch() - adHocInfo->getStartTime());
  if (remaining > 0) {
    qenPulseManager::registerForTimer(this, static_cast<float>(getGlobalTime()), static_cast<float>(remaining));
  }
}

void qenBattleMarker::timerExpired(float elapsedSeconds) {
  qenContextObj* context = _contextSupplier ? _contextSupplier() : nullptr;
  const igSmartPointer<qenCombatConfig> config = battleMarker::combatConfig();
  const float startLimit = static_cast<float>(config->getBattleStartTimerDuration()) + kStartTimerSlackSeconds;
  if (!_startHandled && elapsedSeconds < startLimit) {
    startTimerExpired(context, *config, elapsedSeconds);
  } else if (_adHocInfo) {
    JoinablePeriodExpired{context}(_adHocInfo.get());
  }
}

void qenBattleMarker::startTimerExpired(qenContextObj* context, const qenCombatConfig& config, float elapsedSeconds) {
  _startHandled = true;
  if (!_adHocInfo) return;
  _adHocInfo->setFinalGSLimit();
  _adHocInfo->makeClean(false);
  BattleStartTimerExpired{context}(_adHocInfo.get());
  if (!_adHocInfo->isPvP() || _adHocInfo->get1v1()) return;
  // Counted from init: the start timer already took the whole seconds that elapsed.
  const int64_t delay = config.getBattleMarkerJoinableDuration() - static_cast<int64_t>(elapsedSeconds);
  if (delay > 0) {
    qenPulseManager::registerForTimer(this, static_cast<float>(getGlobalTime()), static_cast<float>(delay));
  }
}

float qenBattleMarker::getDetectRange(qenZoneObject* observer) {
  if (observer != nullptr && observer->isNPC()) return 0.0f;
  return battleMarker::visibleRange(*battleMarker::combatConfig());
}

float qenBattleMarker::getDisregardRange(qenZoneObject*) {
  return battleMarker::visibleRange(*battleMarker::combatConfig()) + 100.0f;
}

void qenBattleMarker::enterRoom(const NavPosition& position) {
  igVec3f point = position.room ? position.room->getPosFromNav(position.navPosition) : igVec3f{};
  point.y = 0.0f;
  _position = point;
  qenZoneObject::enterRoom(position);
}

}  // namespace Zez::Qen
