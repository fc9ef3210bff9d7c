#include "GameModel/ships/views/qenFortView.h"

#include <cmath>
#include <string>

#include "GameModel/physics/qenNxScene.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFortView, GameModel, IG_CONCRETE, IG_DEPENDS(qenNxZoneActor))
void qenFortView::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position);
  IG_F(direction);
  IG_F(physicsActor).construct();
}

namespace fortView {

// The physics file beside the graphics file: its extension replaced by ".pys".
std::string physicsFileOf(const char* graphicsFile) {
  std::string name = graphicsFile ? graphicsFile : "";
  const size_t dot = name.find_last_of('.');
  const size_t folder = name.find_last_of("\\/");
  if (dot != std::string::npos && (folder == std::string::npos || dot > folder)) name.erase(dot);
  return name + ".pys";
}

}  // namespace fortView

bool qenFortView::isFortView(const char* combatantName) {
  if (combatantName == nullptr || *combatantName == '\0') return false;
  qenShipTypeConstants* type = qenCombatant::getConstantsByName(combatantName);
  const qenStaticCombatantConstants* statics = type ? type->getStaticConstants() : nullptr;
  return statics != nullptr && statics->getArchetype() == qenEnums::ARCH_FORT;
}

void qenFortView::setDirectionRadians(float radians) {
  _direction.x = std::sin(radians);
  _direction.z = std::cos(radians);
  markDirty();
}

void qenFortView::enterRoom(const NavPosition& position) {
  _position = position.position;
  setDirectionRadians(position.heading);
  // The placement goes out with the view's own update.
  makeClean(false);
  initPhysics(position.room, true);
  qenCombatantView::enterRoom(position);
}

void qenFortView::pulse(float elapsedSeconds, unsigned char intervalId) {
  if (qenBlockingEffect::isBlockingEffect(*this, "Updates")) return;
  qenCombatantView::pulse(elapsedSeconds, intervalId);
}

void qenFortView::initPhysics(const qenRoom* constRoom, bool) {
  qenRoom* room = const_cast<qenRoom*>(constRoom);
  if (room == nullptr || !_physicsActor) return;
  if (!room->getPhysicsInfo()) room->initPhysics();
  qenNxScene* scene = room->getPhysicsInfo();
  if (scene == nullptr) return;
  _physicsActor->setZoneObject(this);
  qenMyCombatantConstants* constants = getMyCombatantConstants();
  qenStaticCombatantConstants* statics = constants ? constants->getStaticConstants() : nullptr;
  if (statics != nullptr && scene->addCollideableHull(_physicsActor, statics->getPhysicsHandle(false))) {
    const std::string name = std::string(getDisplayName()) + " collision actor";
    _physicsActor->setDebugName(name.c_str());
    _physicsActor->init(getObjectToWorldTransform(), igVec3f{}, 0.0f);
    return;
  }
  NETBASE_LOG(LogSevError, Log::Physics, "couldn't add the collision hull for fort object of type %s, check file %s",
              constants && constants->getName() ? constants->getName() : "",
              fortView::physicsFileOf(statics ? statics->getGraphicsFileName() : "").c_str());
}

}  // namespace Zez::Qen
