#pragma once
// The zone object that stands where an ad hoc battle is fought. Ships see it from far away and
// reach the battle through it; on the server that owns it, it runs the battle's start timer and,
// for battles between players, the joinable period, and tells the mission server when each ends.
#include <cstdint>
#include <functional>

#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenContextObj;
class qenCombatConfig;

class qenBattleMarker : public qenZoneObject {
  IG_DECLARE_CLASS(qenBattleMarker, qenZoneObject)

 public:
  // Gives the connection through which the marker announces its timers.
  using ContextSupplier = std::function<qenContextObj*()>;

  // Slack on the start duration within which an expiry still counts as the start timer.
  static constexpr float kStartTimerSlackSeconds = 5.0f;

  IG_FIELD(igSmartPointer<qenAdHocInfo>, adHocInfo);
  IG_FIELD(igVec3f, position);
  IG_FIELD(int64_t, createTime);  // global clock, nanoseconds
  IG_FIELD_REDECLARE(bool, inhibitClicks);

  qenAdHocInfo* getAdHocInfo() const { return _adHocInfo.get(); }
  void setAdHocInfo(qenAdHocInfo* info) { _adHocInfo = info; }
  IG_SET(position, Position)
  IG_GETSET(createTime, CreateTime)

  // Binds the marker to its battle and starts the start timer when the battle's start period is
  // not over yet.
  virtual void init(qenAdHocInfo* adHocInfo, ContextSupplier contextSupplier);

  void timerExpired(float elapsedSeconds) override;
  const char* getName() const override { return "Battle_in_progress"; }
  igVec3f getPosition() const override { return _position; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override { return qenEnums::INTERACTION_AI_PASSIVE; }
  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_NONE; }
  // Non-player characters never see the marker; everyone else from the configured distance.
  float getDetectRange(qenZoneObject* observer) override;
  float getDisregardRange(qenZoneObject* observer) override;
  float getExitRange(qenZoneObject*) override { return 0.0f; }
  float getSpawnRange() const override { return 100.0f; }
  // Stands at the navigation position's point at sea level.
  void enterRoom(const NavPosition& position) override;
  const char* getMapIconName() const override { return "mapicon_battle_marker"; }
  float getDirectionRadians() const override { return 0.0f; }

 private:
  void startTimerExpired(qenContextObj* context, const qenCombatConfig& config, float elapsedSeconds);

  ContextSupplier _contextSupplier;
  // Once the start was announced, any later expiry ends the joinable period, however short.
  bool _startHandled = false;
};

class qenBattleMarkerList : public igTObjectList<qenBattleMarker> {
  IG_DECLARE_CLASS(qenBattleMarkerList, igTObjectList<qenBattleMarker>)
};

}  // namespace Zez::Qen
