#include "GameModel/rules/qenWorldResults.h"

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/world/qenLocus.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace worldResults {

igStringRef ref(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

bool isSet(const qenString& part) {
  const char* value = static_cast<const char*>(part);
  return value != nullptr && value[0] != '\0';
}

}  // namespace worldResults

IG_IMPLEMENT_CLASS(qenResActivatePlacer, GameModel, IG_CONCRETE)
void qenResActivatePlacer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placer).def("");
}

igStringRef qenResActivatePlacer::getDescription() {
  return worldResults::ref(qenString::format("Activate placer %s", worldResults::text(_placer)));
}

IG_IMPLEMENT_CLASS(qenResActivateAndMovePlacer, GameModel, IG_CONCRETE)
void qenResActivateAndMovePlacer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placer).def("");
  IG_F(offset).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(rotation).def(0.0f);
}

igStringRef qenResActivateAndMovePlacer::getDescription() {
  return worldResults::ref(
      qenString::format("Activate and move %s to the participant's position", worldResults::text(_placer)));
}

IG_IMPLEMENT_CLASS(qenResSetGoalPlacer, GameModel, IG_CONCRETE)
void qenResSetGoalPlacer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(goalPlacer).def("");
}

igStringRef qenResSetGoalPlacer::getDescription() {
  return worldResults::ref(qenString::format("Goal Placer or Patrol Route: %s", worldResults::text(_goalPlacer)));
}

IG_IMPLEMENT_CLASS(qenResUseExit, GameModel, IG_CONCRETE)
void qenResUseExit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(exitName).def(nullptr);
}

Error qenResUseExit::validate(const qenRuleParameters*) {
  NETBASE_LOG(LogSevAssert, Log::Encounter, "Class qenResUseExit should not call validate()");
  return ErrorCode::None;
}

Error qenResUseExit::apply(qenRuleParameters*) {
  NETBASE_LOG(LogSevAssert, Log::Encounter, "Class qenResUseExit should not call apply()");
  return ErrorCode::None;
}

igStringRef qenResUseExit::getDescription() {
  return worldResults::ref(qenString::format("Use exit %s", worldResults::text(_exitName)));
}

IG_IMPLEMENT_CLASS(qenResSetDefaultStationType, GameModel, IG_CONCRETE)
void qenResSetDefaultStationType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stationType).def("");
}

Error qenResSetDefaultStationType::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getIsAI() ? ErrorCode::None : ErrorCode::NotAI;
}

igStringRef qenResSetDefaultStationType::getDescription() {
  return worldResults::ref(
      qenString::format("Switch AI's default station type to %s", worldResults::text(_stationType)));
}

IG_IMPLEMENT_CLASS(qenResSetPlayerFallback, GameModel, IG_CONCRETE)
void qenResSetPlayerFallback::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(locus).def("");
}

Error qenResSetPlayerFallback::validate(const qenRuleParameters*) {
  qenString zone;
  qenString room;
  qenString placer;
  qenLocus::parseLocus(_locus.c_str(), zone, room, placer);
  if (!worldResults::isSet(zone) || !worldResults::isSet(room) || !worldResults::isSet(placer))
    return ErrorCode::RequirementInvalid;
  const qenEnums::ZONE_TYPE type = qenEnums::determineZoneType(static_cast<const char*>(zone));
  return type == qenEnums::ZONE_PERSISTENT || type == qenEnums::ZONE_TEMPLATE ? ErrorCode::None
                                                                              : ErrorCode::RequirementInvalid;
}

igStringRef qenResSetPlayerFallback::getDescription() {
  return describeWithTail(
      static_cast<const char*>(qenString::format("Fallback locus: %s", worldResults::text(_locus))));
}

}  // namespace Zez::Qen
