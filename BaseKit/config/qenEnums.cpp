#include "BaseKit/config/qenEnums.h"

#include <cctype>
#include <iterator>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenObjectHelpers.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen::qenEnums {

QEN_ENUM_DEFINE_META(ProcessType)

QEN_ENUM_DEFINE_META(MessageExpiration)

QEN_ENUM_DEFINE_META(PacketType)

QEN_ENUM_DEFINE_META(ClusterStatus)

QEN_ENUM_DEFINE_META(LOGIN_MODE)

QEN_ENUM_DEFINE_META(QENLANGUAGE)

QEN_ENUM_DEFINE_META(CharDBStatus)

QEN_ENUM_DEFINE_META(ChatStatus)

QEN_ENUM_DEFINE_META(OrgType)

QEN_ENUM_DEFINE_META(MAIL_DESTINATION)

QEN_ENUM_DEFINE_META(LOGOUT_CONTROL)

QEN_ENUM_DEFINE_META(Comparison)

QEN_ENUM_DEFINE_META(EXECUTION_STAGE)

QEN_ENUM_DEFINE_META(CONTEXT_REFERENCE)

QEN_ENUM_DEFINE_META(DistanceUnits)

QEN_ENUM_DEFINE_META(RadarRotation)

QEN_ENUM_DEFINE_META(AdhocAutoJoin)

QEN_ENUM_DEFINE_META(PlayerArtType)

QEN_ENUM_DEFINE_META(PlayerArtStatus)

QEN_ENUM_DEFINE_META(DebugLineType)

QEN_ENUM_DEFINE_META(SOUND_TYPE)

QEN_ENUM_DEFINE_META(IMAGE_MAPPING)

QEN_ENUM_DEFINE_META(ZONE_TYPE)

QEN_ENUM_DEFINE_META(SPAWN_TYPE)

QEN_ENUM_DEFINE_META(WAYPOINT_TYPE)

QEN_ENUM_DEFINE_META(ACTIVATION_TYPE)

QEN_ENUM_DEFINE_META(TIMEOFDAY)

QEN_ENUM_DEFINE_META(EXITRESTRICTION)

QEN_ENUM_DEFINE_META(BAILACTION)

QEN_ENUM_DEFINE_META(INTERACTION_TYPE)

QEN_ENUM_DEFINE_META(MISSIONOFFER_SOURCE)

QEN_ENUM_DEFINE_META(PROPREG_TYPE)

QEN_ENUM_DEFINE_META(XP_SOURCE)

QEN_ENUM_DEFINE_META(CURRENCY_TYPE)

QEN_ENUM_DEFINE_META(InventoryCategory)

QEN_ENUM_DEFINE_META(INV_DESTINATION)

QEN_ENUM_DEFINE_META(CONTAINER_OP)

QEN_ENUM_DEFINE_META(CONTAINER_ACCESS)

QEN_ENUM_DEFINE_META(SHOP_TYPE)

QEN_ENUM_DEFINE_META(EQUIP_LOCATION)

QEN_ENUM_DEFINE_META(OutfitSize)

QEN_ENUM_DEFINE_META(OutfitType)

QEN_ENUM_DEFINE_META(Nation)

QEN_ENUM_DEFINE_META(FACTION_REP)

QEN_ENUM_DEFINE_META(Occupation)

QEN_ENUM_DEFINE_META(CAREER)

QEN_ENUM_DEFINE_META(PVPState)

QEN_ENUM_DEFINE_META(BATTLE_STAGE)

QEN_ENUM_DEFINE_META(BATTLE_RESOLUTION)

QEN_ENUM_DEFINE_META(BATTLE_TIMER)

QEN_ENUM_DEFINE_META(BATTLE_EVENT)

QEN_ENUM_DEFINE_META(BATTLEDEPARTURE_TYPE)

QEN_ENUM_DEFINE_META(CHARACTER_GOVERNING_STATUS)

QEN_ENUM_DEFINE_META(IFF_COLOR_TYPE)

// --- helpers ----------------------------------------------------------------------------------

const char* getEnumName(const char* enumName, int32_t value) {
  getNationMetaEnum();
  getGENDERMetaEnum();
  getCAREERMetaEnum();
  getSHIP_COLORMetaEnum();
  getSAIL_COLORMetaEnum();
  igMetaEnum* metaEnum = findMetaEnum(enumName);
  return metaEnum ? metaEnum->getEnumName(value) : nullptr;
}

bool isAiInteraction(INTERACTION_TYPE type) { return type == INTERACTION_AI || type == INTERACTION_AI_PASSIVE; }

ZONE_TYPE determineZoneType(const char* zoneName) {
  if (zoneName == nullptr) return ZONE_UNKNOWN;
  switch (std::toupper(static_cast<unsigned char>(zoneName[0]))) {
    case 'A':
      return ZONE_ADHOC;
    case 'B':
      return ZONE_LANDMARKBATTLE;
    case 'M':
      return ZONE_MISSION;
    case 'P':
      return ZONE_PERSISTENT;
    case 'R':
      return ZONE_SINGLEROOM;
    case 'S':
      return ZONE_SKIRMISH;
    case 'T':
      return ZONE_TEMPLATE;
    default:
      return ZONE_UNKNOWN;
  }
}

struct EquipLocationRow {
  OutfitSize size;
  OutfitType type;
  bool shipSlot;
};
// Indexed by location + 1, from LOC_UNKNOWN to LOC_AVATAR_FOLLOW. The avatar's worn locations
// after it have no outfit: they answer as general, non-ship slots.
constexpr EquipLocationRow kEquipLocationRows[] = {
    {OUTFIT_GENERAL, OT_GENERAL, true},  // LOC_UNKNOWN
    {OUTFIT_GENERAL, OT_GUNS, true},     // LOC_GUNS
    {OUTFIT_GENERAL, OT_SAILS, true},    // LOC_SAILS
    {OUTFIT_GENERAL, OT_GENERAL, true},  // LOC_MASTS
    {OUTFIT_GENERAL, OT_HULL, true},     // LOC_HULL
    {OUTFIT_GENERAL, OT_GENERAL, true},  // LOC_DECK
    {OUTFIT_GENERAL, OT_GENERAL, true},  // LOC_RUDDER
    {OUTFIT_GENERAL, OT_GENERAL, true},  // LOC_GENERAL
    {SMALL, OT_HULL, true},
    {MEDIUM, OT_HULL, true},
    {LARGE, OT_HULL, true},
    {VERY_LARGE, OT_HULL, true},
    {HUGE, OT_HULL, true},  // LOC_HULL_SM .. LOC_HULL_XL
    {SMALL, OT_SAILS, true},
    {MEDIUM, OT_SAILS, true},
    {LARGE, OT_SAILS, true},
    {VERY_LARGE, OT_SAILS, true},
    {HUGE, OT_SAILS, true},  // LOC_SAILS_SM .. LOC_SAILS_XL
    {SMALL, OT_GUNS, true},
    {MEDIUM, OT_GUNS, true},
    {LARGE, OT_GUNS, true},
    {VERY_LARGE, OT_GUNS, true},
    {HUGE, OT_GUNS, true},                // LOC_GUNS_SM .. LOC_GUNS_XL
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_MAINHAND
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_OFFHAND
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_THROWN
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_TEMP
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_GENERAL
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_PET
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_FOLLOW
};
static_assert(std::size(kEquipLocationRows) == LOC_AVATAR_FOLLOW + 2);

EquipLocationRow equipLocationRow(EQUIP_LOCATION location) {
  const int32_t index = static_cast<int32_t>(location) + 1;
  if (index < 0 || index >= static_cast<int32_t>(std::size(kEquipLocationRows)))
    return {OUTFIT_GENERAL, OT_GENERAL, false};
  return kEquipLocationRows[index];
}

OutfitSize mapEquipLocationToOutfitSize(EQUIP_LOCATION location) { return equipLocationRow(location).size; }

OutfitType mapEquipLocationToOutfitType(EQUIP_LOCATION location) { return equipLocationRow(location).type; }

bool isShipSlot(EQUIP_LOCATION location) { return equipLocationRow(location).shipSlot; }

}  // namespace Zez::Qen::qenEnums
