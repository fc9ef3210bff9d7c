#include "GameModel/missions/qenMissionCharacter.h"

#include <cstdint>
#include <utility>

#include "BaseKit/text/qenString.h"
#include "GameModel/ports/governance/qenGovernanceConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionCharacter, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenPropertyRegistry, qenZoneAliasList, qenMissionContainer, qenCast, qenPatronList,
                              qenSharedIntList, qenMissionStats, qenPurse))
void qenMissionCharacter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionRegistry).construct();
  IG_F(conquestRegistry).construct();
  IG_F(zoneAliasList).construct();
  IG_F(missionContainer).construct();
  IG_F(cast).construct();
  IG_F(nationalCast);
  IG_F(creationTime).def(uint64_t{0});
  IG_F(patronList).construct();
  IG_F(mpListIdToIdLastRuleChecked).construct();
  IG_F(missionDifficulty).def(0);
  IG_F(generalContentionPoints).def(0);
  IG_F(dbCharStatus).def(qenEnums::DB_CHAR_DELETED);
  IG_F(missionStats).construct();
  IG_F(portBattlesFought).def(0);
  IG_F(influencePurse).construct();
  IG_F(lastInfluenceTradeTime).def(int64_t{0});
  IG_F(biddingForGovernorshipOfLandmark).def(-1);
}

namespace missionCharacter {

constexpr const char* kIndent = "\t\t";

const char* text(const char* value) { return value != nullptr ? value : ""; }

const char* yesNo(bool value) { return value ? "Yes" : "No"; }

void appendEmpty(qenStringBuffer& out) { out.appendPrintf("%s<Empty>\n", kIndent); }

void appendRegistry(qenStringBuffer& out, const char* title, const qenPropertyRegistry* registry) {
  out.append(title);
  if (registry == nullptr || registry->getCount() == 0) {
    appendEmpty(out);
    return;
  }
  char date[32];
  for (int i = 0; i < registry->getCount(); ++i) {
    const qenProperty* property = registry->get(i);
    if (property == nullptr) continue;
    out.appendPrintf("%sName: %s, ", kIndent, text(property->getPropertyName()));
    out.appendPrintf("Value: %d, ", property->getPropertyValue());
    out.appendPrintf("Date: %s\n", formatReportTime(property->getDate(), date));
  }
}

void appendAlias(qenStringBuffer& out, const qenZoneAlias& alias) {
  const char* in = kIndent;
  const char* type = qenEnums::getZONE_TYPEMetaEnum()->getEnumName(qenEnums::determineZoneType(alias.getEncounter()));
  out.appendPrintf("%s--------------\n", in);
  out.appendPrintf("%s\tAlias Name: %s\n", in, text(alias.getAliasName()));
  out.appendPrintf("%s\tAlias Type: %s\n", in, text(type));
  out.appendPrintf("%s\tAlias Location: %s\n", in, text(alias.getLocus()));
  out.appendPrintf("%s\tZone Encounter: %s\n", in, text(alias.getEncounter()));
  out.appendPrintf("%s\tZone ID: %d\n", in, alias.getEncounterInst());
  out.appendPrintf("%s\tPrev Zone ID: %d\n", in, alias.getPrevEncounterInst());
  out.appendPrintf("%s\tTracking Name: %s\n", in, text(alias.getTrackingName()));
  out.appendPrintf("%s\tMission Name ID: %d\n", in, static_cast<int32_t>(alias.getMissionNameID()));
  out.appendPrintf("%s\tIs Public: %s\n", in, yesNo(alias.getPublic()));
  out.appendPrintf("%s\tIs Peristent: %s\n", in, yesNo(alias.getPersistent()));
  out.appendPrintf("%s\tEntered Instance: %s\n", in, yesNo(alias.getEnteredInst()));
}

}  // namespace missionCharacter

// --- casts --------------------------------------------------------------------------------------------

qenCastMember* qenMissionCharacter::findCastMemberByRole(const char* role) {
  qenCastMember* found = _cast ? _cast->findCastMemberByRole(role) : nullptr;
  if (found == nullptr && _nationalCast) found = _nationalCast->findCastMemberByRole(role);
  return found;
}

const qenCastMember* qenMissionCharacter::findCastMemberByRole(const char* role) const {
  const qenCastMember* found = _cast ? std::as_const(*_cast).findCastMemberByRole(role) : nullptr;
  if (found == nullptr && _nationalCast) found = std::as_const(*_nationalCast).findCastMemberByRole(role);
  return found;
}

qenCastMember* qenMissionCharacter::findCastMemberByRoleSlow(const char* roleName) const {
  qenCastMember* found = _cast ? _cast->findCastMemberSlow(roleName) : nullptr;
  if (found == nullptr && _nationalCast) found = _nationalCast->findCastMemberSlow(roleName);
  return found;
}

qenCastMember* qenMissionCharacter::findCastMemberByPersona(const char* personaName) const {
  qenCastMember* found = _cast ? _cast->findCastMemberByPersona(personaName) : nullptr;
  if (found == nullptr && _nationalCast) found = _nationalCast->findCastMemberByPersona(personaName);
  return found;
}

qenPersona* qenMissionCharacter::findPersonaByRole(const char* roleName) const {
  const qenCastMember* member = findCastMemberByRoleSlow(roleName);
  return member != nullptr ? member->getPersona() : nullptr;
}

// --- patrons -----------------------------------------------------------------------------------------

void qenMissionCharacter::addPatron(qenPersona* persona) {
  if (persona == nullptr || !_patronList) return;
  _patronList->appendUnique(persona, false);
}

void qenMissionCharacter::addPatron(qenCastMember* member) {
  if (member != nullptr && member->getIsPatron()) addPatron(member->getPersona());
}

void qenMissionCharacter::removePatron(qenPersona* persona) {
  if (_patronList) _patronList->remove(persona, false);
}

// --- load-rule progress ---------------------------------------------------------------------------------

int qenMissionCharacter::getIdListCount() const {
  return _mpListIdToIdLastRuleChecked ? _mpListIdToIdLastRuleChecked->getCount() : 0;
}

int qenMissionCharacter::getIdLastRuleChecked(int index, bool fill) {
  if (index < getIdListCount()) return index < 0 ? 0 : _mpListIdToIdLastRuleChecked->get(index);
  const int32_t value = fill ? -2 : -1;
  if (_mpListIdToIdLastRuleChecked) _mpListIdToIdLastRuleChecked->setCount(index + 1, value);
  return value;
}

void qenMissionCharacter::setIdLastRuleChecked(int index, int ruleId) {
  if (!_mpListIdToIdLastRuleChecked) return;
  if (index >= getIdListCount()) _mpListIdToIdLastRuleChecked->setCount(index + 1, -1);
  if (index >= 0 && index < getIdListCount()) _mpListIdToIdLastRuleChecked->set(index, ruleId);
}

// --- influence trades ----------------------------------------------------------------------------------

Error qenMissionCharacter::canTradeInfluence() const {
  const qenGovernanceConfig* governance = qenGovernanceConfig::getInstance();
  const qenInfluenceConfig* influence = governance != nullptr ? governance->getInfluenceConfig() : nullptr;
  if (influence == nullptr) return ErrorCode::Generic;
  const int64_t cooldown = static_cast<int64_t>(influence->getPledgeCooldownHours()) * 3600;
  if (GetSecondsSinceEpoch() - _lastInfluenceTradeTime >= cooldown) return ErrorCode::None;
  return ErrorCode::CooldownTimeNotOver;
}

void qenMissionCharacter::restartTradeInfluenceCooldown() {
  _lastInfluenceTradeTime = GetSecondsSinceEpoch();
  markDirty();
}

void qenMissionCharacter::resetTradeInfluenceCooldown() {
  _lastInfluenceTradeTime = 0;
  markDirty();
}

void qenMissionCharacter::setDoNotSendFlags() {
  for (qenSharedObject* part :
       {static_cast<qenSharedObject*>(_missionRegistry.get()), static_cast<qenSharedObject*>(_zoneAliasList.get()),
        static_cast<qenSharedObject*>(_missionContainer.get())})
    if (part != nullptr) part->setFlag(SO_DoNotSend, true);
}

// --- database ------------------------------------------------------------------------------------------

void qenMissionCharacter::preAddToDatabase() {
  qenSharedObject::preAddToDatabase();
  if (_missionContainer) _missionContainer->setParent(nullptr);
}

void qenMissionCharacter::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  for (igMetaField* field : {static_cast<igMetaField*>(k_patronList), static_cast<igMetaField*>(k_nationalCast)})
    if (qenSharedMetaField* d = classData->getField(field)) d->setStoreInDb(false);
  for (igMetaField* field :
       {static_cast<igMetaField*>(k_missionRegistry), static_cast<igMetaField*>(k_zoneAliasList),
        static_cast<igMetaField*>(k_missionContainer), static_cast<igMetaField*>(k_mpListIdToIdLastRuleChecked)})
    if (qenSharedMetaField* d = classData->getField(field)) d->setSendInPackets(false);
}

void qenMissionCharacter::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  if (_missionContainer) _missionContainer->setParent(nullptr);
  if (!_zoneAliasList) return;
  int i = 0;
  while (i < _zoneAliasList->getCount()) {
    // get() logs an element of another class and reads it as empty.
    qenZoneAlias* alias = _zoneAliasList->get(i);
    if (alias == nullptr || alias->getPersistent()) {
      ++i;
      continue;
    }
    if (!isSet(alias->getTrackingName())) {
      alias->setPersistent(true);
      ++i;
      continue;
    }
    if (_missionContainer && _missionContainer->anyStartStage(alias->getTrackingName())) {
      ++i;
      continue;
    }
    NETBASE_LOG(LogSevAssert, Log::Mission,
                "Mission player has a zone alias (%s) for mission %s, that doesn't have an associated mission",
                missionCharacter::text(alias->getAliasName()), alias->getTrackingName());
    const int before = _zoneAliasList->getCount();
    _zoneAliasList->removeAlias(alias);
    // The next alias has moved into this slot; a refused removal must not hold the walk here.
    if (_zoneAliasList->getCount() >= before) ++i;
  }
}

// --- report ----------------------------------------------------------------------------------------------

void qenMissionCharacter::generateReport(qenStringBuffer& out) const {
  using missionCharacter::kIndent;
  using missionCharacter::text;
  char time[32];
  out.append("Mission Character\n");
  out.append("-----------------\n");
  out.append("\tGeneral Stats:\n");
  out.appendPrintf("\t\tCharacter Status: %s\n", text(qenEnums::getCharDBStatusMetaEnum()->getEnumName(_dbCharStatus)));
  // An unsigned time past the signed range is no date at all, not one before 1970.
  const int64_t created =
      _creationTime > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(_creationTime);
  out.appendPrintf("\t\tCreation Time: %s\n", formatReportTime(created, time));
  out.appendPrintf("\t\tMission Difficulty: %d\n", _missionDifficulty);
  out.appendPrintf("\t\tGeneral Contention Points: %d\n", _generalContentionPoints);

  out.append("\tMissions:\n");
  if (!_missionContainer || _missionContainer->getCount() == 0) {
    missionCharacter::appendEmpty(out);
  } else {
    for (int i = 0; i < _missionContainer->getCount(); ++i)
      if (const qenMissionStage* stage = _missionContainer->get(i)) stage->appendMissionToReport(out, kIndent);
  }

  out.append("\tZone Aliases:\n");
  if (!_zoneAliasList || _zoneAliasList->getCount() == 0) {
    missionCharacter::appendEmpty(out);
  } else {
    for (int i = 0; i < _zoneAliasList->getCount(); ++i)
      if (const qenZoneAlias* alias = _zoneAliasList->get(i)) missionCharacter::appendAlias(out, *alias);
  }

  out.append("\tCast:\n");
  if (!_cast || _cast->getCount() == 0) {
    missionCharacter::appendEmpty(out);
  } else {
    for (int i = 0; i < _cast->getCount(); ++i) {
      const qenCastMember* member = _cast->get(i);
      if (member == nullptr) continue;
      out.appendPrintf("%sPersona: %s, ", kIndent, text(member->getPersonaName()));
      out.appendPrintf("Role: %s, ", text(member->getRoleName()));
      out.appendPrintf("Is Patron: %s\n", member->getIsPatron() ? "True" : "False");
    }
  }

  missionCharacter::appendRegistry(out, "\tMission Registry:\n", _missionRegistry.get());
  missionCharacter::appendRegistry(out, "\tConquest Registry:\n", _conquestRegistry.get());

  out.append("\tLoad Rules:\n");
  if (getIdListCount() == 0) {
    missionCharacter::appendEmpty(out);
  } else {
    for (int i = 0; i < getIdListCount(); ++i)
      out.appendPrintf("%sList #%d -> Last Rule ID Run: %d\n", kIndent, i + 1, _mpListIdToIdLastRuleChecked->get(i));
  }
  out.append("\n");
}

}  // namespace Zez::Qen
