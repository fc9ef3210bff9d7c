#pragma once
// The avatar as avatar actions see it: what an action may ask of the body it runs on. The client
// implements it on its avatar appearance.
#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenAvatarActionInterface : public igObject {
  IG_DECLARE_CLASS(qenAvatarActionInterface, igObject)

 public:
  // Plays an animation once; false when it cannot be started.
  virtual bool startAnimation(const char* name, int priority) = 0;
  // Replaces the looping base animation.
  virtual bool setBaseAnimation(const char* name) = 0;
  virtual void addAttachment(const char* socket, const char* prop) = 0;
  virtual void removeAttachment(const char* socket) = 0;
  virtual bool isCurrentAnimationComplete() const = 0;
  virtual void startSound(const char* sound, bool warnOnMissing) = 0;
  virtual void stopSound(const char* sound, bool warnOnMissing) = 0;
  virtual void startLocatorParticle(const char* particle, const char* socket, const char* locator, float endTime) = 0;
  virtual void stopLocatorParticle(const char* particle, const char* socket) = 0;
  virtual void startLocatorScene(const char* scene, const char* socket, const char* locator, bool lit) = 0;
  // Locks or unlocks the appearance.
  virtual void setAppearanceState(qenEnums::AVATAR_APPEARANCE_STATE state) = 0;
};

}  // namespace Zez::Qen
