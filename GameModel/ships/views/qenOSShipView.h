#pragma once
// A ship on the open-sea sailing map: a ship view that keeps the group strength of its player's
// group members in range up to date, so that open-sea encounters can weigh the sides.
#include <cstdint>

#include "GameModel/ships/views/qenShipView.h"

namespace Zez::Qen {

class qenOSShipView : public qenShipView {
  IG_DECLARE_CLASS(qenOSShipView, qenShipView)

 public:
  IG_FIELD(int32_t, groupStrength);

  int getGroupStrength() const override { return _groupStrength; }

  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_SAILINGMAP; }
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  // A player's ship recounts its group on entry and exit; an NPC's does not.
  void enterRoom(const NavPosition& position) override;
  void exitRoom() override;
  void postLevelChanged() override;
  void postAddToGroup() override;
  void preRemoveFromGroup() override;
  void postRemoveFromGroup() override;

 private:
  // The summed contribution of the group members in range, this ship included and `excluded` left
  // out.
  void updateGroupStrength(const qenOSShipView* excluded);
  // Each other member in range recounts, without this ship when it is leaving.
  void updateGroupMembersGroupStrength(bool leaving);
  igSmartPointer<qenZoneObjectList> groupInRange(bool includeSelf);
};

}  // namespace Zez::Qen
