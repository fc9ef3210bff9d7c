#include "GameModel/character/qenCharacter.h"

#include <initializer_list>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacterInfo.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCharacter, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenCaptainInfo, qenCombatant, qenGarage, qenDrydock, qenSharedPrefList,
                              qenZonePropertyRegistry, qenFlagSet, qenPlayerStats, qenObjectListener, qenAvatarDesc,
                              qenFactionStandingList, qenSkillContainer, qenCooldownTracker, qenGameEffectContainer,
                              qenCharPortPresenceList, qenLootBox, qenRewardBox, qenAuctionPickupList, qenContainer,
                              qenPackedStringSet, qenSharedIntList, qenStringRefList))
void qenCharacter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pid).def(-1);
  IG_F(captainInfo).construct().transient();
  IG_F(startingNation).def(qenEnums::UNKNOWN_NATION);
  IG_F(creationTime).def(uint64_t{0});
  IG_F(combatant);
  IG_F(garage).construct();
  IG_F(drydock).construct();
  IG_F(prefs).construct();
  IG_F(lastLogoutTime).def(int64_t{0});
  IG_F(properties).construct();
  IG_F(rmtProperties).construct();
  IG_F(housingProperties).construct();
  IG_F(accountProperties).construct();
  IG_F(flagSet).construct();
  IG_F(playerStats).construct();
  IG_F(lastDailyMissionReset).def(int64_t{0});
  IG_F(landmarkName).def("");
  IG_F(roomName).def("");
  IG_F(zoneName).def("");
  IG_F(zoneInst).def(-1);
  IG_F(zoneX).def(0.0f);
  IG_F(zoneY).def(0.0f);
  IG_F(zoneZ).def(0.0f);
  IG_F(yRotation).def(0.0f);
  IG_F(loc);
  IG_F(underwayID).def(int64_t{-1});
  IG_F(returnPlacerName).def("");
  IG_F(returnRoomName).def("");
  IG_F(returnZoneName).def("");
  IG_F(returnZoneInst).def(-1);
  IG_F(returnYRotation).def(0.0f);
  IG_F(returnLoc);
  IG_F(returnUnderwayID).def(int64_t{-1});
  IG_F(shipMoney).def(int64_t{0});
  IG_F(reservedMoney).def(int64_t{0}).transient();
  IG_F(clientID).def(-1).transient();
  IG_F(connectionID).def(int16_t{-1}).transient();
  IG_F(objectListener).transient();
  IG_F(aiData).def("");
  IG_F(dbName).def("");
  IG_F(dbFirstName).def("");
  IG_F(dbLastName).def("");
  IG_F(dbNation).def(qenEnums::ENGLAND);
  IG_F(dbCharStatus).def(qenEnums::DB_CHAR_DELETED);
  IG_F(declensionId).def(-1);
  IG_F(gender).def(qenEnums::MALE);
  IG_F(avatarDesc).construct();
  IG_F(factionStandings).construct();
  IG_F(baseAttackMod).def(0);
  IG_F(sailAttackMod).def(0);
  IG_F(crewAttackMod).def(0);
  IG_F(hullAttackMod).def(0);
  IG_F(avatarSkillPoints).def(0);
  IG_F(shipSkillPoints).def(0);
  IG_F(skills).construct();
  IG_F(cooldowns).construct();
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(XP).def(0);
  IG_F(level).def(1);
  IG_F(generalXPMult).def(1.0f);
  IG_F(dbRewardMult).def(1.0f);
  IG_F(outfittingInsuranceMult).def(1.0f);
  IG_F(lootRerollProbMod).def(0.0f);
  IG_F(masterEffects).construct().transient();
  IG_F(portPresenceList).construct();
  IG_F(otherCharSlots).def(0);
  IG_F(acctMaxStructureSlots).def(5);
  IG_F(maxStructureSlots).def(4);
  IG_F(lootBox).construct();
  IG_F(rewardBox).construct();
  IG_F(auctionPickups).construct();
  IG_F(taxRateMult).def(1.0f);
  IG_F(fpKillMult).def(1.0f);
  IG_F(fpRewardMult).def(1.0f);
  IG_F(fpKillMod).def(0.0f);
  IG_F(fpLossKillMult).def(1.0f);
  IG_F(recipes).construct();
  IG_F(personalContainer).construct();
  IG_F(tempSlotContainer).construct();
  IG_F(hiddenContainer).construct();
  IG_F(accolades).construct();
  IG_F(rmtInventory).construct();
  IG_F(avatarConstantsType).def("Player");
  IG_F(prevSurveyTime).def(int64_t{0});
  IG_F(skillCapabilities).construct();
  IG_F(mpListIdToIdLastRuleChecked).construct();
  IG_F(capturedDeed).def("");
  IG_F(leakPointer);
  IG_F(nextContainerID).def(1000);
  IG_F(lastReportTraitorTime).def(int64_t{0});
  IG_F(lastReportedAsTraitorTime).def(int64_t{0});
  IG_F(playerFactionRepLossCount).def(0.0f);
  IG_F(playerFactionMaxRepLostTime).def(int64_t{0});
  IG_F(lastPlayerFactionRepLevel).def(qenEnums::FR_UNKNOWN);
  IG_F(nationalFactionFunctor);
  IG_F(landmarkGoverned).def("");
  IG_F(newCharacter).def(false);
  IG_F(societyFeatures).construct().transient();
}

namespace character {

const char* text(const char* s) { return s ? s : ""; }
bool isEmpty(const char* s) { return s == nullptr || *s == '\0'; }

// First and last name joined by one blank, without leading and trailing white space.
std::string joinedName(const char* first, const char* last) {
  const std::string joined = std::string(text(first)) + " " + text(last);
  const char* blanks = " \t\r\n";
  const size_t start = joined.find_first_not_of(blanks);
  if (start == std::string::npos) return std::string();
  const size_t end = joined.find_last_not_of(blanks);
  return joined.substr(start, end - start + 1);
}

}  // namespace character

// --- plain setters with more than a copy ---------------------------------------------------------

void qenCharacter::setLeakPointer(qenCharacterLeaker* holder) { _leakPointer = holder; }

void qenCharacter::setNationalFactionFunctor(qenNationalFactionFunctorBase* functor) {
  if (functor == _nationalFactionFunctor) return;
  delete _nationalFactionFunctor;
  _nationalFactionFunctor = functor;
}

// --- identity and names ----------------------------------------------------------------------------

igSmartPointer<qenCharacter> qenCharacter::findCharacter(int64_t id) {
  if (g_pObjectManager == nullptr) return nullptr;
  igSmartPointer<qenSharedObject> found = g_pObjectManager->find(id);
  if (!found || !found->isOfType(getClassMetaSafe())) return nullptr;
  return igSmartPointer<qenCharacter>(static_cast<qenCharacter*>(found.get()));
}

const char* qenCharacter::getFirstName() const {
  return character::text(_captainInfo ? _captainInfo->getFirstName() : _dbFirstName.c_str());
}

const char* qenCharacter::getLastName() const {
  return character::text(_captainInfo ? _captainInfo->getLastName() : _dbLastName.c_str());
}

const char* qenCharacter::getTitle() const { return _captainInfo ? character::text(_captainInfo->getTitle()) : ""; }

const char* qenCharacter::getNickname() const {
  return _captainInfo ? character::text(_captainInfo->getNickname()) : "";
}

const char* qenCharacter::getMarkedUpFirstName() const {
  return _captainInfo ? character::text(_captainInfo->getMarkedUpFirstName()) : "";
}

const char* qenCharacter::getMarkedUpFullName() const {
  return _captainInfo ? character::text(_captainInfo->getMarkedUpFullName(true)) : "";
}

int qenCharacter::getNameId() const {
  if (!_captainInfo) return -1;
  return getCharacterLocalIdFromName(_captainInfo->getDisplayName());
}

igStringRef qenCharacter::getDisplayName() const {
  if (_captainInfo && !character::isEmpty(_captainInfo->getDisplayName())) return _captainInfo->getDisplayName();
  if (!character::isEmpty(_dbName.c_str())) return _dbName;
  return "UNKNOWN";
}

void qenCharacter::publishCaptainInfo() {
  _captainInfo->markDirty();
  _captainInfo->makeClean(false);
}

void qenCharacter::setName(const char* first, const char* last) {
  if (_captainInfo) {
    _captainInfo->setFirstName(character::text(first));
    _captainInfo->setLastName(character::text(last));
    _captainInfo->setCaptainID(getId());
  }
  _dbFirstName = character::text(first);
  _dbLastName = character::text(last);
  const std::string full = character::joinedName(first, last);
  _dbName = full.c_str();
  if (_captainInfo) {
    _captainInfo->setFullName(full.c_str());
    publishCaptainInfo();
  }
}

qenEnums::Nation qenCharacter::getNation() const { return _captainInfo ? _captainInfo->getNation() : _dbNation; }

void qenCharacter::setNation(qenEnums::Nation nation) {
  _dbNation = nation;
  if (_captainInfo) {
    _captainInfo->setNation(nation);
    publishCaptainInfo();
  }
}

void qenCharacter::setCareer(qenEnums::CAREER career) {
  _career = career;
  markDirty();
  if (_captainInfo) {
    _captainInfo->setCareer(career);
    publishCaptainInfo();
  }
}

void qenCharacter::assignNewLevel(int32_t level) {
  _level = level;
  markDirty();
  if (_captainInfo) {
    _captainInfo->setLevel(level);
    _captainInfo->markDirty();
  }
}

void qenCharacter::assignNewXP(int32_t xp) {
  _XP = xp;
  markDirty();
}

void qenCharacter::setOrganizationInfo(qenEnums::OrgType slot, int64_t id, const char* name, bool leader,
                                       int roleIndex) {
  if (!_captainInfo) return;
  _captainInfo->setOrgID(slot, id);
  _captainInfo->setOrgName(slot, character::text(name));
  _captainInfo->setOrgLeader(slot, leader);
  _captainInfo->setOrgRoleIndex(slot, roleIndex);
  publishCaptainInfo();
}

void qenCharacter::setLandmarkGoverned(const char* name) {
  _landmarkGoverned = character::text(name);
  markDirty();
  if (_captainInfo) {
    _captainInfo->setLandmarkGoverned(character::text(name));
    publishCaptainInfo();
  }
}

bool qenCharacter::representFaction(qenFaction* faction) {
  if (!_captainInfo) return false;
  _captainInfo->setRepresentedFaction(faction);
  markDirty();
  return true;
}

void qenCharacter::setDescLocalization(qenStringKeyDesc* desc) const {
  if (_captainInfo) _captainInfo->setDescLocalization(desc);
}

void qenCharacter::copyAvatarDesc(qenAvatarDesc* source) {
  if (source == nullptr) return;
  igSmartPointer<qenAvatarDesc> copy = qenAvatarDesc::_instantiateRef();
  copy->clone(source);
  // The descriptor's packed form does not carry the gender.
  copy->setGender(_gender);
  _avatarDesc = copy;
  if (_captainInfo) {
    _captainInfo->_avatarDesc = source;
    _captainInfo->markDirty();
  }
  markDirty();
}

void qenCharacter::setSocietyFeatures(qenStringRefList* features) {
  if (features == _societyFeatures.get()) return;
  if (features != nullptr && _societyFeatures && features->getCount() == _societyFeatures->getCount()) {
    bool same = true;
    for (int32_t i = 0; same && i < features->getCount(); ++i)
      same = features->getRef(i).c_str() == _societyFeatures->getRef(i).c_str();
    if (same) return;
  }
  _societyFeatures = features;
  markDirty();
}

void qenCharacter::updateLoc(const char* room, const char* zone, int32_t zoneInst, const igVec3f& loc) {
  _roomName = character::text(room);
  _zoneName = character::text(zone);
  _zoneInst = zoneInst;
  _loc = loc;
  markDirty();
}

void qenCharacter::setPrevSurveyTime(int64_t time) {
  _prevSurveyTime = time != 0 ? time : GetSecondsSinceEpoch();
  markDirty();
}

void qenCharacter::setAccountProperties(const qenBuffer* blob) {
  if (!_accountProperties) _accountProperties = qenZonePropertyRegistry::_instantiateRef();
  if (blob == nullptr || blob->getCount() <= 0) {
    NETBASE_LOG(LogSevError, Log::SharedObject,
                "qenCharacter::setAccountProperties() - Null or zero-length account properties blob (character = %d).",
                _id);
    return;
  }
  CPackedData data(blob->getArray(), blob->getCount());
  data.ReadHeader();
  // A database image always carries its checksum: one without is refused like one that fails.
  if (!data.hasMD5Checksum() || !data.ValidateMD5Checksum()) {
    NETBASE_LOG(LogSevError, Log::SharedObject,
                "qenCharacter::setAccountProperties() - Malformed account properties blob (character = %d). Failed "
                "Checksum.",
                _id);
    return;
  }
  igSmartPointer<qenSharedObject> image = qenSharedObject::createFromDatabase(&data, true, false);
  auto* registry = image ? qenPropertyRegistry::dynamicCast(image.get()) : nullptr;
  if (registry == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject,
                "qenCharacter::setAccountProperties() - Account properties blob holds no property registry "
                "(character = %d).",
                _id);
    return;
  }
  _accountProperties->copy(registry);
}

igSmartPointer<qenRuleParameters> qenCharacter::buildRuleParam() {
  igSmartPointer<qenRuleParameters> parameters = qenRuleParametersCache::createContext();
  if (parameters) parameters->setCharacter(this);
  return parameters;
}

// --- records ----------------------------------------------------------------------------------------

void qenCharacter::populateServerCharInfo(qenServerCharacterInfo* info) {
  if (info == nullptr) return;
  info->setFirstName(getFirstName());
  info->setLastName(getLastName());
  info->setCharacterID(getId());
  if (_captainInfo) {
    info->setNation(_captainInfo->getNation());
    info->setLevel(_captainInfo->getLevel());
    info->setCareer(_captainInfo->getCareer());
    info->setGender(_captainInfo->getGender());
    info->setHonor(_captainInfo->getHonor());
    info->setAge(_captainInfo->getAge());
  } else {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "qenCharacter::populateServerCharInfo: %s has no captain info",
                getDisplayName().c_str());
  }
  info->setCreationTime(static_cast<int64_t>(_creationTime));
  info->setDeclensionId(_declensionId);
  info->setLocation(_landmarkName.c_str());
  info->setStructureSlotsUsed(getSlotUsedCount());
}

void qenCharacter::populateCharInfo(qenCharacterInfo* info) {
  if (info == nullptr) return;
  if (_captainInfo) info->setAvatarDesc(_captainInfo->getAvatarDesc());
  info->setGender(_gender);
  populateServerCharInfo(info);
}

void qenCharacter::populateCharNameInfo(qenCharacterNameInfo* info) const {
  if (info == nullptr) return;
  info->setDbName(_dbName.c_str());
  info->setMarkedUpFullName(getMarkedUpFullName());
}

// --- shared-object slots ------------------------------------------------------------------------------

void qenCharacter::userRelease() {
  NETBASE_LOG(LogSevInfo, Log::ObjectCleanup, "Releasing %s's character", getDisplayName().c_str());
  delete _nationalFactionFunctor;
  _nationalFactionFunctor = nullptr;
  qenSharedObject::userRelease();
}

void qenCharacter::preAddToDatabase() {
  qenSharedObject::preAddToDatabase();
  _lastLogoutTime = GetSecondsSinceEpoch();
}

void qenCharacter::preWriteToDatabase(bool flag) {
  const std::string first = getFirstName();
  const std::string last = getLastName();
  _dbName = character::joinedName(first.c_str(), last.c_str()).c_str();
  _dbFirstName = first.c_str();
  _dbLastName = last.c_str();
  if (_captainInfo) _dbNation = _captainInfo->getNation();
  _lastLogoutTime = GetSecondsSinceEpoch();
  qenSharedObject::preWriteToDatabase(flag);
}

void qenCharacter::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
  if (packet == nullptr) return;
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->pack(packet);
  if (type == qenEnums::PACKET_DATABASE) return;
  if (!_skillCapabilities) _skillCapabilities = qenPackedStringSet::_instantiateRef();
  _skillCapabilities->pack(packet);
  if (!_societyFeatures) _societyFeatures = qenStringRefList::_instantiateRef();
  _societyFeatures->pack(packet);
}

bool qenCharacter::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenSharedObject::preParsePacket(packet, type);
  if (packet == nullptr) return accepted;
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->unpack(packet, true);
  if (type == qenEnums::PACKET_DATABASE) return accepted;
  if (!_skillCapabilities) _skillCapabilities = qenPackedStringSet::_instantiateRef();
  _skillCapabilities->unpack(packet);
  igSmartPointer<qenStringRefList> features = qenStringRefList::_instantiateRef();
  features->unpack(packet);
  _societyFeatures = features;
  return accepted;
}

void qenCharacter::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->setFieldLevel(k_captainInfo, false, false);
  classData->setFieldLevel(k_dbName, false, true);
  using Fields = std::initializer_list<const igMetaField*>;
  for (const igMetaField* notStored :
       Fields{k_reservedMoney, k_otherCharSlots, k_acctMaxStructureSlots, k_maxStructureSlots, k_lootBox, k_taxRateMult,
              k_fpKillMult, k_fpKillMod, k_fpLossKillMult, k_tempSlotContainer, k_hiddenContainer})
    if (qenSharedMetaField* descriptor = classData->getField(notStored)) descriptor->setStoreInDb(false);
  for (const igMetaField* notSent : Fields{k_playerStats, k_masterEffects, k_mpListIdToIdLastRuleChecked,
                                           k_capturedDeed, k_lastPlayerFactionRepLevel})
    if (qenSharedMetaField* descriptor = classData->getField(notSent)) descriptor->setSendInPackets(false);
  classData->removeField(k_leakPointer);
}

void qenCharacter::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  // The captain info and the character's own effects stand as objects of their own.
  if (_captainInfo) _captainInfo->setParent(nullptr);
  if (_masterEffects) _masterEffects->setParent(nullptr);
  createContainerPermissions();
  addHiddenInventory();
  validateRewards();
  validateContainerIDs();
  if (_portPresenceList) _portPresenceList->initPermissions(_id);
}

// Persistable like the character: a non-player character is stored as a character is.
IG_IMPLEMENT_CLASS(qenNPCCharacter, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenNPCCharacter)

IG_IMPLEMENT_CLASS(qenCharacterUnsharedList, GameModel, IG_CONCRETE | IG_ELEMENT(qenCharacter))
IG_NO_FIELDS(qenCharacterUnsharedList)

IG_IMPLEMENT_CLASS(qenCharacterLeaker, GameModel, IG_CONCRETE, IG_DEPENDS(qenCharacter))
void qenCharacterLeaker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(character);
}

}  // namespace Zez::Qen
