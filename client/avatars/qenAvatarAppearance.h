#pragma once
// The visible body of one avatar. Its levels of detail, animation and lighting come with the
// client's avatars; so far it is the type the avatar renderers are handed.
#include "client/avatars/qenAvatarActionProcessor.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarAppearance : public qenAvatarActionProcessor {
  IG_DECLARE_CLASS(qenAvatarAppearance, qenAvatarActionProcessor)

 public:
  // Until the body exists nothing plays: animations cannot start and none is in progress.
  bool startAnimation(const char*, int) override { return false; }
  bool setBaseAnimation(const char*) override { return false; }
  void addAttachment(const char*, const char*) override {}
  void removeAttachment(const char*) override {}
  bool isCurrentAnimationComplete() const override { return true; }
  void startSound(const char*, bool) override {}
  void stopSound(const char*, bool) override {}
  void startLocatorParticle(const char*, const char*, const char*, float) override {}
  void stopLocatorParticle(const char*, const char*) override {}
  void startLocatorScene(const char*, const char*, const char*, bool) override {}
  void setAppearanceState(qenEnums::AVATAR_APPEARANCE_STATE) override {}
};

}  // namespace Zez::Qen
