#include "GameModel/captain/qenCaptainInfo.h"

#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/ports/governance/qenGovernanceConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCaptainInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenAccoladeType, qenFaction, qenAvatarDesc))
void qenCaptainInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(firstName).def("");
  IG_F(lastName).def("");
  IG_F(title).def("");
  IG_F(nickname).def("");
  IG_F(fullName).def(nullptr).transient();
  IG_F(personaName).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(declensionId).def(0);
  IG_F(accolade);
  IG_F(markedUpFirstName).transient();
  IG_F(markedUpFullName).transient();
  IG_F(representedFaction);
  IG_F(factionName).def("");
  IG_F(factionTitle).def("");
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(level).def(1);
  IG_F(captainID).def(int64_t{-1});
  IG_F(sideId).def(0u);
  IG_F(orgIDs).def(int64_t{-1});
  IG_F(orgNames).def("");
  IG_F(orgLeader).def(false);
  IG_F(orgRoleIndex).def(-1);
  IG_F(avatarDesc).construct();
  IG_F(gender).def(qenEnums::MALE);
  IG_F(age).def(30);
  IG_F(characterType).def(qenEnums::CT_OBJECT);
  IG_F(honor).def(qenEnums::HONOR_NORMAL);
  IG_F(landmarkGoverned).def("");
  IG_F(ownerId).def(int64_t{-1});
}

namespace captainInfo {

const char* text(const char* s) { return s ? s : ""; }

// Leading and trailing white space removed.
std::string trimmed(const std::string& s) {
  const char* blanks = " \t\r\n";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  const size_t last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

}  // namespace captainInfo

// --- organisations ------------------------------------------------------------------------------

int32_t qenCaptainInfo::orgSlot(qenEnums::OrgType type) {
  if (type >= qenEnums::ORG_GROUP && type < qenEnums::ORG_TYPE_MAX) return type;
  NETBASE_LOG(LogSevError, Log::ZoneObject, "qenCaptainInfo: organisation type %d is out of range",
              static_cast<int>(type));
  return -1;
}

int64_t qenCaptainInfo::getOrgID(qenEnums::OrgType type) const {
  const int32_t slot = orgSlot(type);
  return slot < 0 ? -1 : _orgIDs[slot];
}

const char* qenCaptainInfo::getOrgName(qenEnums::OrgType type) const {
  const int32_t slot = orgSlot(type);
  return slot < 0 ? "" : captainInfo::text(_orgNames[slot].c_str());
}

bool qenCaptainInfo::getOrgLeader(qenEnums::OrgType type) const {
  const int32_t slot = orgSlot(type);
  return slot >= 0 && _orgLeader[slot];
}

int32_t qenCaptainInfo::getOrgRoleIndex(qenEnums::OrgType type) const {
  const int32_t slot = orgSlot(type);
  return slot < 0 ? -1 : _orgRoleIndex[slot];
}

void qenCaptainInfo::setOrgID(qenEnums::OrgType type, int64_t id) {
  const int32_t slot = orgSlot(type);
  if (slot >= 0) _orgIDs[slot] = id;
}

void qenCaptainInfo::setOrgName(qenEnums::OrgType type, const char* name) {
  const int32_t slot = orgSlot(type);
  if (slot >= 0) _orgNames[slot] = name;
}

void qenCaptainInfo::setOrgLeader(qenEnums::OrgType type, bool leader) {
  const int32_t slot = orgSlot(type);
  if (slot >= 0) _orgLeader[slot] = leader;
}

void qenCaptainInfo::setOrgRoleIndex(qenEnums::OrgType type, int32_t index) {
  const int32_t slot = orgSlot(type);
  if (slot >= 0) _orgRoleIndex[slot] = index;
}

void qenCaptainInfo::resetOrgInfo() {
  for (int32_t slot = 0; slot < qenEnums::ORG_TYPE_MAX; ++slot) {
    _orgIDs[slot] = -1;
    _orgNames[slot] = "";
    _orgLeader[slot] = false;
    _orgRoleIndex[slot] = -1;
  }
}

void qenCaptainInfo::userResetFields(bool flag) {
  qenSharedObject::userResetFields(flag);
  resetOrgInfo();
}

// --- names --------------------------------------------------------------------------------------

const char* qenCaptainInfo::getDisplayName() const {
  const char* full = _fullName.c_str();
  return full && *full ? full : captainInfo::text(_personaName.c_str());
}

void qenCaptainInfo::initNames() {
  std::string displayLastName = captainInfo::text(_lastName.c_str());
  const char* persona = _personaName.c_str();
  if (persona && *persona && !(_firstName.c_str() && *_firstName.c_str()) &&
      !(_lastName.c_str() && *_lastName.c_str())) {
    const igStringRef firstKey = qenPersona::getStringKeyHelper(persona, qenPersona::FIRSTNAME);
    const igStringRef lastKey = qenPersona::getStringKeyHelper(persona, qenPersona::LASTNAME);
    // The manager answers in one shared buffer: each text is copied before the next request.
    _firstName = qenStringKeyManager::lookup(firstKey.c_str());
    _lastName = qenStringKeyManager::lookup(lastKey.c_str());
    displayLastName = captainInfo::text(qenStringKeyManager::evalKey(lastKey.c_str()));
  }
  _fullName = captainInfo::trimmed(std::string(captainInfo::text(_firstName.c_str())) + " " + displayLastName).c_str();
}

const char* qenCaptainInfo::getMarkedUpFirstName() {
  return qenStringKeyManager::markupCharacterNameField(_markedUpFirstName, captainInfo::text(_firstName.c_str()),
                                                       _gender, _declensionId, _honor, _age);
}

const char* qenCaptainInfo::getMarkedUpFullName(bool useCache) {
  if (useCache && _markedUpFullName.c_str() && *_markedUpFullName.c_str()) return _markedUpFullName.c_str();
  if (!useCache) {
    _markedUpFirstName = "";
    _markedUpFullName = "";
  }
  const std::string first = captainInfo::text(getMarkedUpFirstName());
  return qenStringKeyManager::constructMarkedUpFullName(_markedUpFullName, first.c_str(),
                                                        captainInfo::text(_lastName.c_str()));
}

void qenCaptainInfo::populateNameDesc(qenStringKeyDesc* desc) const {
  if (desc == nullptr) return;
  const char* full = _fullName.c_str();
  const char* persona = _personaName.c_str();
  if (full && *full) {
    // The caches belong to the name, not to the captain's visible state.
    const std::string marked = captainInfo::text(const_cast<qenCaptainInfo*>(this)->getMarkedUpFullName(true));
    desc->setFormat(marked.c_str(), false, false);
  } else if (persona && *persona) {
    desc->setFormat("persona_first_last", true, false);
    desc->addStringKey("FIRSTNAME", qenPersona::getStringKeyHelper(persona, qenPersona::FIRSTNAME).c_str());
    desc->addStringKey("LASTNAME", qenPersona::getStringKeyHelper(persona, qenPersona::LASTNAME).c_str());
  } else {
    NETBASE_LOG(LogSevAssert, Log::ZoneObject, "qenCaptainInfo::populateNameDesc: No full name or persona name");
    desc->setFormat("", false, false);
  }
}

igSmartPointer<qenStringKeyDesc> qenCaptainInfo::buildNameDesc() const {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  populateNameDesc(desc.get());
  return desc;
}

void qenCaptainInfo::setDescLocalization(qenStringKeyDesc* desc) const {
  if (desc) desc->setLocalization(1, _gender, _characterType, _honor, _age);
}

void qenCaptainInfo::setRepresentedFaction(qenFaction* faction) {
  _representedFaction = faction;
  if (faction) {
    _factionName = captainInfo::text(faction->getShortName());
  } else {
    _factionName = "";
    _factionTitle = "";
  }
  markDirty();
}

Error qenCaptainInfo::canReceiveInfluence(const qenCaptainInfo* other, bool forOther,
                                          const qenInfluenceConfig* config) const {
  if (config == nullptr) {
    const qenGovernanceConfig* governance = qenGovernanceConfig::getInstance();
    config = governance ? governance->getInfluenceConfig() : nullptr;
    if (config == nullptr) return Error::Generic;
  }
  if (_level < config->getMinLevelForInfluenceFromPledge())
    return forOther ? Error::TheirLevelTooLow : Error::LevelTooLow;
  if (other && other->_nation != _nation) return Error::WrongNation;
  return Error::None;
}

// --- replication --------------------------------------------------------------------------------

void qenCaptainInfo::postCreate() {
  initNames();
  if (_avatarDesc) _avatarDesc->setGender(_gender);
}

void qenCaptainInfo::postUpdate() {
  qenSharedObject::postUpdate();
  initNames();
}

void qenCaptainInfo::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
  if (packet == nullptr) return;
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->pack(packet);
  packet->PutString(_orgNames[qenEnums::ORG_GROUP].c_str());
  packet->PutString(_orgNames[qenEnums::ORG_SOCIETY].c_str());
}

bool qenCaptainInfo::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenSharedObject::preParsePacket(packet, type);
  if (packet == nullptr) return false;
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->unpack(packet, accepted);
  if (!accepted) return false;
  const std::string group = packet->GetString();
  const std::string society = packet->GetString();
  _orgNames[qenEnums::ORG_GROUP] = group.c_str();
  _orgNames[qenEnums::ORG_SOCIETY] = society.c_str();
  return accepted;
}

void qenCaptainInfo::fillFieldList(qenSharedMeta* classData) {
  if (classData != nullptr) {
    classData->removeField(k_fullName);
    classData->removeField(k_markedUpFirstName);
    classData->removeField(k_markedUpFullName);
    classData->setFieldAsChild(k_accolade, false);
    if (qenSharedMetaField* accolade = classData->getField(k_accolade)) accolade->setPermitMissing(true);
  }
  qenSharedObject::fillFieldList(classData);
}

}  // namespace Zez::Qen
