#pragma once
// The identity of the captain behind a controlled object, replicated with it: names plain and
// marked up, nation, career, level, the represented faction, group and society, the chosen
// accolade and the appearance. An NPC captain with only a persona name takes its names from
// the persona's string keys.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/ports/factions/qenFaction.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenInfluenceConfig;
class qenStringKeyDesc;

class qenCaptainInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenCaptainInfo, qenSharedObject)

 public:
  IG_FIELD(igStringRef, firstName);
  IG_FIELD(igStringRef, lastName);
  IG_FIELD(igStringRef, title);
  IG_FIELD(igStringRef, nickname);
  // First and last name, built locally; never sent.
  IG_FIELD(igStringRef, fullName);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(int32_t, declensionId);
  IG_FIELD(igSmartPointer<qenAccoladeType>, accolade);
  IG_FIELD(igStringRef, markedUpFirstName);
  IG_FIELD(igStringRef, markedUpFullName);
  IG_FIELD(igSmartPointer<qenFaction>, representedFaction);
  IG_FIELD(igStringRef, factionName);
  IG_FIELD(igStringRef, factionTitle);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(int32_t, level);
  IG_FIELD(int64_t, captainID);
  IG_FIELD(uint32_t, sideId);
  // Indexed by OrgType: the group, then the society.
  IG_FIELD_ARRAY(int64_t, orgIDs, 2);
  IG_FIELD_ARRAY(igStringRef, orgNames, 2);
  IG_FIELD_ARRAY(bool, orgLeader, 2);
  IG_FIELD_ARRAY(int32_t, orgRoleIndex, 2);
  IG_FIELD(igSmartPointer<qenAvatarDesc>, avatarDesc);
  IG_FIELD(qenEnums::GENDER, gender);
  IG_FIELD(int32_t, age);
  IG_FIELD(qenEnums::CHARACTER_TYPE, characterType);
  IG_FIELD(qenEnums::HONOR, honor);
  IG_FIELD(igStringRef, landmarkGoverned);
  IG_FIELD(int64_t, ownerId);

  IG_GETSET(firstName, FirstName)
  IG_GETSET(lastName, LastName)
  IG_GETSET(title, Title)
  IG_GETSET(nickname, Nickname)
  IG_GETSET(fullName, FullName)
  IG_GETSET(personaName, PersonaName)
  IG_GETSET(nation, Nation)
  IG_GETSET(declensionId, DeclensionId)
  IG_GETSET(career, Career)
  IG_GETSET(level, Level)
  IG_GETSET(captainID, CaptainID)
  IG_GETSET(sideId, SideId)
  IG_GETSET(gender, Gender)
  IG_GETSET(age, Age)
  IG_GETSET(characterType, CharacterType)
  IG_GETSET(honor, Honor)
  IG_GETSET(landmarkGoverned, LandmarkGoverned)
  IG_GETSET(ownerId, OwnerId)
  IG_GET(factionName, FactionName)
  IG_GET(factionTitle, FactionTitle)
  IG_GET(accolade, Accolade)
  IG_GET(representedFaction, RepresentedFaction)
  IG_GET(avatarDesc, AvatarDesc)

  // One organisation slot; an index outside ORG_GROUP..ORG_SOCIETY is logged and reads -1, ""
  // or false (writes change nothing).
  int64_t getOrgID(qenEnums::OrgType type) const;
  const char* getOrgName(qenEnums::OrgType type) const;
  bool getOrgLeader(qenEnums::OrgType type) const;
  int32_t getOrgRoleIndex(qenEnums::OrgType type) const;
  void setOrgID(qenEnums::OrgType type, int64_t id);
  void setOrgName(qenEnums::OrgType type, const char* name);
  void setOrgLeader(qenEnums::OrgType type, bool leader);
  void setOrgRoleIndex(qenEnums::OrgType type, int32_t index);
  int64_t getGroupID() const { return getOrgID(qenEnums::ORG_GROUP); }
  void resetOrgInfo();

  // The full name when there is one, else the persona name.
  const char* getDisplayName() const;
  const char* getMarkedUpFirstName();
  // With `useCache` a filled cache is returned as it is; without, both caches are rebuilt.
  const char* getMarkedUpFullName(bool useCache);
  // Rebuilds the full name (and a persona captain's missing first and last names).
  void initNames();
  void populateNameDesc(qenStringKeyDesc* desc) const;
  igSmartPointer<qenStringKeyDesc> buildNameDesc() const;
  void setDescLocalization(qenStringKeyDesc* desc) const;
  // Takes the faction's short name (the title stays); without one both are emptied.
  void setRepresentedFaction(qenFaction* faction);
  // Whether this captain may receive pledged influence (from `other` when given).
  Error canReceiveInfluence(const qenCaptainInfo* other, bool forOther, const qenInfluenceConfig* config) const;

  void userResetFields(bool flag) override;
  void postCreate() override;
  void postUpdate() override;
  // Every packet carries, before the fields, the descriptor and the two organisation names.
  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;
  const char* getName() const override { return _fullName.c_str(); }

 private:
  // The slot of an organisation type, or -1 (logged) for one outside the two slots.
  static int32_t orgSlot(qenEnums::OrgType type);
};

}  // namespace Zez::Qen
