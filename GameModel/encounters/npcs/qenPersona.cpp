#include "GameModel/encounters/npcs/qenPersona.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenPersona::getStringKeyTypeMetaEnum() {
  static const int32_t values[] = {FIRSTNAME, LASTNAME,   NICKNAME, TITLE,       INTRO,
                                   ONGOING,   BACKGROUND, SHIPNAME, STRINGKEYMAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "StringKeyType", "FIRSTNAME, LASTNAME, NICKNAME, TITLE, INTRO, ONGOING, BACKGROUND, SHIPNAME, STRINGKEYMAX",
      values, static_cast<int32_t>(std::size(values)));
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenPersona, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenAvatarDesc, qenShipCustomizationNP, qenInfoServiceList,
                              qenAdHocSpawnList, qenFaction, qenResultList, qenPersonaGreetingList))
void qenPersona::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(citizenship).def(qenEnums::UNKNOWN_NATION);
  IG_F(factionName).def("");
  IG_F(shipSpawnTable).def("");
  IG_F(avatarSpawnTable).def("");
  IG_F(shipPackage).def("");
  IG_F(aiPersonalityShip).def("default");
  IG_F(aiPersonalityFort).def("fort");
  IG_F(aiPersonalityAvatar).def("avatar");
  IG_F(aiPersonalitySailingMap).def("sailingMap");
  IG_F(aiSkillFileOverrideShip).def("");
  IG_F(aiSkillFileOverrideFort).def("");
  IG_F(aiSkillFileOverrideAvatar).def("");
  IG_F(aiSkillFileOverrideSailingMap).def("");
  IG_F(randomName).def(false);
  IG_F(allowInteraction).def(false);
  IG_F(alwaysDetectable).def(false);
  IG_F(roles).construct();
  IG_F(missionSeeds).construct();
  IG_F(shops).construct();
  IG_F(avatarDesc).construct();
  IG_F(lootTable).def("");
  IG_F(shipCustomization).construct();
  IG_F(infoServices).construct();
  IG_F(adhocSpawns).construct();
  IG_F(gender).def(qenEnums::MALE);
  IG_F(randomMissionCount).def(0);
  IG_F(randomMissionSeeds).construct();
  IG_F(randomMissionChoices).construct();
  IG_F(honor).def(qenEnums::HONOR_NORMAL);
  IG_F(characterType).def(qenEnums::CT_HUMAN);
  IG_F(age).def(35);
  IG_F(locus).def("");
  IG_F(personaAdjectives).construct();
  IG_F(faction).transient();
  IG_F(career).def(qenEnums::CAREER_NAVY);
  IG_F(level).def(-1);
  IG_F(defaultStationType).def("");
  IG_F(animationSuffix).def("");
  IG_F(particleSuffix).def("");
  IG_F(audioSuffix).def("");
  IG_F(boardingEncounter).def("");
  IG_F(boardingCaptain).def("");
  IG_F(boardingParty).def("");
  IG_F(flagStrings).construct();
  IG_F(spawnResults).construct();
  IG_F(interactResults).construct();
  IG_F(pieceTagsAll).construct();
  IG_F(pieceTagsOne).construct();
  IG_F(greetingOverrides).construct();
  IG_F(emoteTablePrefix).def("");
  IG_F(allowFollowers).def(true);
}

namespace persona {

const char* keySuffix(qenPersona::StringKeyType type) {
  switch (type) {
    case qenPersona::FIRSTNAME:
      return "_FirstName";
    case qenPersona::LASTNAME:
      return "_LastName";
    case qenPersona::NICKNAME:
      return "_Nickname";
    case qenPersona::TITLE:
      return "_Title";
    case qenPersona::INTRO:
      return "_GreetIntro";
    case qenPersona::ONGOING:
      return "_GreetOngoing";
    case qenPersona::BACKGROUND:
      return "_Background";
    case qenPersona::SHIPNAME:
      return "_ShipName";
    case qenPersona::STRINGKEYMAX:
      break;
  }
  return "Unknown";
}

}  // namespace persona

igStringRef qenPersona::getStringKeyHelper(const char* personaName, StringKeyType type) {
  char key[kKeyBufferSize];
  std::snprintf(key, sizeof(key), "personas^%s%s", personaName ? personaName : "", persona::keySuffix(type));
  return igStringRef(key);
}

igStringRef qenPersona::getStringFileKeyHelper(const char* personaName, StringKeyType type) {
  char key[kKeyBufferSize];
  std::snprintf(key, sizeof(key), "%s%s", personaName ? personaName : "", persona::keySuffix(type));
  return igStringRef(key);
}

// --- locus ----------------------------------------------------------------------------------------

namespace persona {

// The locus up to its first '|' plus `suffix`; a locus without one comes back whole.
igStringRef locusKey(const char* locus, const char* suffix) {
  if (locus == nullptr || locus[0] == '\0') return igStringRef("");
  const char* bar = std::strchr(locus, '|');
  if (bar == nullptr) return igStringRef(locus);
  return igStringRef((std::string(locus, bar) + suffix).c_str());
}

}  // namespace persona

igStringRef qenPersona::getLocationDesc() const { return persona::locusKey(_locus.c_str(), ""); }
igStringRef qenPersona::getPort() const { return persona::locusKey(_locus.c_str(), "_PORT"); }
igStringRef qenPersona::getIsland() const { return persona::locusKey(_locus.c_str(), "_ISLAND"); }

// --- texts ----------------------------------------------------------------------------------------

void qenPersona::fillStringArgListHelper(qenStringKeyDesc* desc, const char* personaName) {
  if (desc == nullptr) return;
  desc->addNames(getStringKeyHelper(personaName, FIRSTNAME).c_str(), getStringKeyHelper(personaName, LASTNAME).c_str(),
                 true);
}

void qenPersona::fillStringArgList(qenStringKeyDesc* desc) const {
  if (desc == nullptr) return;
  fillStringArgListHelper(desc, getName());
  desc->addStringKey("TITLE", getTitle().c_str());
  desc->addStringKey("NICKNAME", getNickName().c_str());
  desc->addStringKey("LOCATION_DESC", getLocationDesc().c_str());
  desc->addStringKey("PORT", getPort().c_str());
  desc->addStringKey("ISLAND", getIsland().c_str());
  desc->addStringKey("SHIP", getShipName().c_str());
  desc->addStringKey("FACTION", _factionName.c_str());
  desc->addStringKey("CAREER", qenEnums::getEnumName("CAREER", _career));
  desc->addFormattedString("LEVEL", "%d", _level);
}

}  // namespace Zez::Qen
