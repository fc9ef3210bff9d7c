#pragma once
// Ports as the world side and the rules read them: the port record with its owner, attacker,
// contention state and treasury, and its static definition with its position, hot-spot ranges,
// resources and qualifiers. The port subsystem adds the rest of both records.
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/economy/qenEconUnrestLandmarkInfo.h"
#include "ModelBase/purse/qenPurse.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenAuctionDescription;
class qenEconUnrestTurnInList;

enum LandmarkState : int32_t {
  LM_UNKNOWN = -1,
  LM_NORMAL = 0,
  LM_PIRACY = 1,
  LM_PVP = 2,
  LM_CONTENTION = 3,
  LM_RAIDED = 4,
  LM_PROTECTED = 5,
  LM_MAX = 6
};
igMetaEnum* getLandmarkStateMetaEnum();
IG_META_ENUM_OF(LandmarkState, getLandmarkStateMetaEnum)

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLandmarkTemplate : public qenNamedStatic {
  IG_DECLARE_CLASS(qenLandmarkTemplate, qenNamedStatic)

 public:
  IG_FIELD(igVec3f, position);
  IG_FIELD(bool, conquerable);             // the port can change hands
  IG_FIELD(float, innerRangeM);            // inner hot-spot radius, metres
  IG_FIELD(float, outerRangeMult);         // the outer hot spot's radius over the inner one
  IG_FIELD(bool, hidden);                  // a hidden port is not found by name
  IG_FIELD(igStringRef, areaName);         // the region the port lies in
  IG_FIELD(igStringRef, auctionNameKey);   // text key of the auction house's name; may be empty
  IG_FIELD(igStringRef, auctionDescName);  // the house's description; empty without a house
  // The names of the unrest turn-in lists of attacking nations, of pirate attackers and of the
  // owner.
  IG_FIELD(igStringRef, econUnrestAttacker);
  IG_FIELD(igStringRef, econUnrestPirateAttacker);
  IG_FIELD(igStringRef, econUnrestDefender);

  IG_GETSET(position, Position)
  IG_GETSET(conquerable, Conquerable)
  IG_GETSET(innerRangeM, InnerRangeM)
  IG_GETSET(outerRangeMult, OuterRangeMult)
  IG_GETSET(hidden, Hidden)
  IG_GETSET(areaName, AreaName)
  IG_GETSET(auctionNameKey, AuctionNameKey)
  IG_GETSET(auctionDescName, AuctionDescName)

  // The local id of the area's name, worked out on first use; -1 when no area is named.
  int getAreaID() const;
  // The auction house's description: null without a name or while no description of that name
  // is loaded; kept once found.
  qenAuctionDescription* getAuctionDesc() const;

  IG_GETSET(econUnrestAttacker, EconUnrestAttacker)
  IG_GETSET(econUnrestPirateAttacker, EconUnrestPirateAttacker)
  IG_GETSET(econUnrestDefender, EconUnrestDefender)

  // The turn-in list that `turnInNation` uses at a port of `portNation`: the owner's list when
  // the two are one, the pirates' for PIRATE, the attackers' otherwise; null when the turn-in
  // data set has no list of that name.
  qenEconUnrestTurnInList* getEconUnrestTurnInList(qenEnums::Nation turnInNation, qenEnums::Nation portNation) const;

  // The port's resource names ("PUBLIC_DOCK" …), its qualifier words ("Capital" among them) and
  // the nation that owns it by default: plain members until the port subsystem registers them.
  const std::vector<std::string>& getResources() const { return _resources; }
  void setResources(std::vector<std::string> resources) { _resources = std::move(resources); }
  const std::vector<std::string>& getQualifiers() const { return _qualifiers; }
  void setQualifiers(std::vector<std::string> qualifiers) { _qualifiers = std::move(qualifiers); }
  // False for an unset name; letter case is ignored.
  bool hasResource(const char* name) const;
  bool hasQualifier(const char* name) const;
  qenEnums::Nation getDefaultOwner() const { return _defaultOwner; }
  void setDefaultOwner(qenEnums::Nation nation) { _defaultOwner = nation; }

 private:
  std::vector<std::string> _resources;
  std::vector<std::string> _qualifiers;
  qenEnums::Nation _defaultOwner = qenEnums::UNKNOWN_NATION;
  mutable int _areaId = kAreaUnknown;
  mutable igSmartPointer<qenSharedObject> _auctionDesc;
  static constexpr int kAreaUnknown = -2;  // not worked out yet
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLandmark : public qenSharedObject {
  IG_DECLARE_CLASS(qenLandmark, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenLandmarkTemplate>, template);
  IG_FIELD(qenEnums::Nation, owner);
  IG_FIELD(qenEnums::Nation, attacker);
  IG_FIELD(LandmarkState, state);
  IG_FIELD(igSmartPointer<qenEconUnrestLandmarkInfo>, econUnrestInfo);  // stored, never sent
  IG_FIELD(igSmartPointer<qenPurse>, treasury);                         // possibly absent

  IG_GETSET(template, Template)
  IG_GETSET(owner, Owner)
  IG_GETSET(attacker, Attacker)
  IG_GETSET(state, State)
  qenEconUnrestLandmarkInfo* getEconUnrestInfo() const { return _econUnrestInfo.get(); }
  IG_GETSET(treasury, Treasury)

  // The port of that name ("@qenLandmark:" and the name as its key); none for an unset name,
  // an unknown one or a port whose template is hidden.
  static qenLandmark* findLandmark(const char* name);
  // The local id of the port named by the room manager's encounter information; -1 when that
  // name is unset or there is no such information.
  static int getCurrentLandmarkID();
  // The template of that local id, through the object manager; none when absent.
  static qenLandmarkTemplate* findLandmarkTemplate(int localId);
  static qenLandmarkTemplate* getCurrentLandmarkTemplate() { return findLandmarkTemplate(getCurrentLandmarkID()); }

  void fillFieldList(qenSharedMeta* classData) override;
  // The area id of the current port's template; -1 without a current port or area.
  static int getCurrentRegionID();
};

}  // namespace Zez::Qen
