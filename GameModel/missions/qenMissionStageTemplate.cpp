#include "GameModel/missions/qenMissionStageTemplate.h"

#include <cstdio>
#include <cstring>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/encounters/qenEncounterCapsule.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "GameModel/missions/qenBountyCategoryTemplate.h"
#include "GameModel/missions/qenDeliveryCatTemplate.h"
#include "GameModel/missions/qenMissionStage.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/missions/qenSubstRequirement.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/world/qenZoneAlias.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(MSTMissionType)
QEN_ENUM_DEFINE_META(MSTShareableOverride)
QEN_ENUM_DEFINE_META(MSTStringKeyType)
QEN_ENUM_DEFINE_META(CANCELOPTIONS)

namespace missionStageTemplate {

// Indexed by MSTStringKeyType.
constexpr const char* kKeySuffixes[] = {"_MissionName",
                                        "_Summary",
                                        "_NonOwnerSummary",
                                        "_Underway",
                                        "_Full",
                                        "_NonOwnerFull",
                                        "_Completion",
                                        "_Acceptance",
                                        "_Destination",
                                        "_FailSummary",
                                        "_FailFull",
                                        "_FailCompletion",
                                        "_FailPatronGreeting",
                                        "_FailPlayerPrompt",
                                        "_FailPatronResponse",
                                        "_ExitSuccess",
                                        "_ExitFailure",
                                        "_EncounterHUDSuccess",
                                        "_EncounterHUDFailure",
                                        "_WaypointDestination",
                                        "_WaypointNextTarget",
                                        "_PersonaTargetGreeting",
                                        "_PersonaPlayerPrompt",
                                        "_PersonaTargetResponse",
                                        "_PersonaNextTarget",
                                        "_DeliveryRecipientGreeting",
                                        "_DeliveryRecipientNothing",
                                        "_DeliveryRecipientNoPartial",
                                        "_DeliveryRecipientPartial",
                                        "_DeliveryRecipientComplete",
                                        ""};
static_assert(std::size(kKeySuffixes) == MSTSTRINGKEYMAX + 1);

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

// Composes into a key buffer of its fixed size (longer keys are cut) and interns the result.
template <class... Args>
igStringRef composeKey(const char* format, Args... args) {
  char buffer[qenMissionStageTemplate::kKeyBytes];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return igStringRef(buffer);
}

// Empties `target` and shares the entries of `source` (string lists copy the strings).
void replaceList(igObjectList* target, const igObjectList* source) {
  if (target == nullptr) return;
  target->removeAll();
  if (source != nullptr) target->concatenate(source);
}

void replaceStrings(igStringRefList* target, const igStringRefList* source) {
  if (target == nullptr) return;
  target->setCount(0);
  for (int32_t i = 0; source != nullptr && i < source->getCount(); ++i) target->append(source->getRef(i));
}

void appendStrings(igStringRefList* target, const igStringRefList* source) {
  for (int32_t i = 0; target != nullptr && source != nullptr && i < source->getCount(); ++i)
    target->append(source->getRef(i));
}

void replacePacked(qenPacketObjectList* target, const qenPacketObjectList* source) {
  if (target == nullptr) return;
  target->removeAll();
  if (source != nullptr) target->concatenate(source);
}

}  // namespace missionStageTemplate

// --- overrides ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMSTNationOverride, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRequirementList, qenResultList, igStringRefList, qenPersonaMappingList,
                              qenPersonaToRoleMappingList, qenSpawnMappingList, qenSideMappingList, qenSTKMappingList,
                              qenDeliveryCatTemplateList, qenBountyCategoryTemplateList))
void qenMSTNationOverride::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flags).def(uint64_t{0});
  IG_F(requirements).construct();
  IG_F(results).construct();
  IG_F(startResults).construct();
  IG_F(cancelResults).construct();
  IG_F(requiredRoles).construct();
  IG_F(roleMapping).construct();
  IG_F(personaMapping).construct();
  IG_F(personaToRoleMapping).construct();
  IG_F(spawnMappings).construct();
  IG_F(sideMapping).construct();
  IG_F(tweakerEvents).construct();
  IG_F(tweakerRules).construct();
  IG_F(stkMapping).construct();
  IG_F(ownerFlagOverride).def("");
  IG_F(pcGroupFlagOverride).def("");
  IG_F(sideFlagOverride).def("");
  IG_F(timeOfDay).def(qenEnums::TIME_UNKNOWN);
  IG_F(roomInfoFileOverride).def("");
  IG_F(locus).def("");
  IG_F(zoneAlias).def("");
  IG_F(zoneByName).def("");
  IG_F(targetPersona).def("");
  IG_F(deliveryTemplates).construct();
  IG_F(bountyTemplates).construct();
}

IG_IMPLEMENT_CLASS(qenMSTListNationOverride, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenMSTListNationOverride::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flags).def(uint64_t{0});
  IG_F(allRewards).construct();
  IG_F(anyRewards).construct();
}

// --- the template ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionStageTemplate, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRequirementList, qenResultList, qenZoneAliasCriteriaList, igStringRefList,
                              qenEncounterCapsule, qenMSTNationOverride))
void qenMissionStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(templateChecksum);
  IG_F(genericName).def("");
  IG_F(comment).def("");
  IG_F(summaryText).def("");
  IG_F(underwayText).def("");
  IG_F(fullText).def("");
  IG_F(completionText).def("");
  IG_F(acceptanceText).def("");
  IG_F(nonOwnerSummaryText).def("");
  IG_F(nonOwnerFullText).def("");
  IG_F(missionName).def("");
  IG_F(failureSummaryText).def("");
  IG_F(failureFullText).def("");
  IG_F(failureCompletionText).def("");
  IG_F(failurePatronGreeting).def("");
  IG_F(failurePlayerPrompt).def("");
  IG_F(failurePatronResponse).def("");
  IG_F(deadlineTime).def(0);
  IG_F(sequelStageName).def("");
  IG_F(failureStageName).def("");
  IG_F(isVisibleStage).def(true);
  IG_F(storyArcName).def("");
  IG_F(chapterNumber).def(1);
  IG_F(missionPart).def(-1);
  IG_F(canCancelMission).def(true);
  IG_F(missionLevelStatic).def(-1);
  IG_F(missionLevelDynamic).def(0);
  IG_F(displayDestination).def("");
  IG_F(showSourcePatron).def(true);
  IG_F(isSharedPOIs).def(true);
  IG_F(isSharedCompletion).def(true);
  IG_F(isLocationHidden).def(false);
  IG_F(doorRequirements).construct();
  IG_F(isFallbackMission).def(false);
  IG_F(hudCompletion).def(true);
  IG_F(requirements).construct();
  IG_F(results).construct();
  IG_F(startResults).construct();
  IG_F(cancelResults).construct();
  IG_F(aliasCriteria).construct();
  IG_F(requiredRoles).construct();
  IG_F(tweakerInfo).construct();
  IG_F(englishOverride).construct();
  IG_F(frenchOverride).construct();
  IG_F(spanishOverride).construct();
  IG_F(pirateOverride).construct();
  IG_F(missionStringID).def(0u);
  IG_F(sequelStage);
  IG_F(allRewards).construct();
  IG_F(anyRewards).construct();
  IG_F(rewardXPMult).def(1.0f);
  IG_F(missionType).def(MISSIONTYPE_NONE);
  IG_F(missionShareableOverride).def(SHARE_DEFAULT);
}

void qenMissionStageTemplate::setTemplateChecksum(const unsigned char checksum[kChecksumBytes]) {
  if (checksum != nullptr) std::memcpy(_templateChecksum, checksum, kChecksumBytes);
}

void qenMissionStageTemplate::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  // The checksum, the failure path and the server's flags stay with the servers.
  for (igMetaField* field :
       {static_cast<igMetaField*>(k_templateChecksum), static_cast<igMetaField*>(k_failureFullText),
        static_cast<igMetaField*>(k_failureCompletionText), static_cast<igMetaField*>(k_failureStageName),
        static_cast<igMetaField*>(k_isFallbackMission), static_cast<igMetaField*>(k_hudCompletion),
        static_cast<igMetaField*>(k_sequelStage)}) {
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setSendInPackets(false);
  }
  // Recomputed from the name, and resolved once the copies are published.
  for (igMetaField* field : {static_cast<igMetaField*>(k_missionStringID), static_cast<igMetaField*>(k_sequelStage)}) {
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setStoreInDb(false);
  }
}

void qenMissionStageTemplate::preAddToDatabase() {
  qenNamedStatic::preAddToDatabase();
  _missionStringID = makeStringID(getName());
}

igSmartPointer<qenMissionStage> qenMissionStageTemplate::makeStage() {
  NETBASE_LOG(LogSevError, Log::Mission, "qenMissionStageTemplate::makeStage: %s makes no stage of its own",
              missionStageTemplate::text(_name));
  return nullptr;
}

igSmartPointer<qenMissionStage> qenMissionStageTemplate::makeMissionStage() {
  igSmartPointer<qenMissionStage> stage = makeStage();
  if (stage) configureStage(stage.get());
  return stage;
}

void qenMissionStageTemplate::configureStage(qenMissionStage* stage) {
  if (stage == nullptr) return;
  stage->setTemplate(this);
  stage->setTemplateLocalID(static_cast<int32_t>(getId() & 0xFFFFFFFF));
  stage->setTemplateChecksum(_templateChecksum);
  stage->setAcceptedDate(GetSecondsSinceEpoch());
}

bool qenMissionStageTemplate::checkTemplateChecksumMatch(const qenMissionStage* stage) const {
  return stage != nullptr && std::memcmp(stage->getTemplateChecksum(), _templateChecksum, kChecksumBytes) == 0;
}

bool qenMissionStageTemplate::isGroupable() const {
  switch (_missionType) {
    case MISSIONTYPE_NONE:
    case MISSIONTYPE_GROUP:
    case MISSIONTYPE_DUNGEON:
      return true;
    case MISSIONTYPE_TUTORIAL:
    case MISSIONTYPE_TUTORIALPATRON:
    case MISSIONTYPE_SOLOONLY:
    case MISSIONTYPE_ROLEPLAY:
      return false;
  }
  NETBASE_LOG(LogSevAssert, Log::Mission, "qenMissionStageTemplate::isGroupable: unknown enum value %d",
              static_cast<int>(_missionType));
  return false;
}

bool qenMissionStageTemplate::isShareable() const {
  if (_missionShareableOverride >= SHARE_YES) return _missionShareableOverride == SHARE_YES;
  return _missionType == MISSIONTYPE_NONE || _missionType == MISSIONTYPE_GROUP || _missionType == MISSIONTYPE_DUNGEON;
}

int qenMissionStageTemplate::determineMissionLevel(int playerLevel) const {
  return _missionLevelStatic != -1 ? _missionLevelStatic : playerLevel + _missionLevelDynamic;
}

qenMSTNationOverride* qenMissionStageTemplate::getNationOverride(qenEnums::Nation nation) const {
  return byPlayerNation(nation, _englishOverride.get(), _spanishOverride.get(), _frenchOverride.get(),
                        _pirateOverride.get());
}

const char* qenMissionStageTemplate::getNationExtension(qenEnums::Nation nation) {
  return byPlayerNation<const char*>(nation, "_br", "_sp", "_fr", "_pi", "");
}

const char* qenMissionStageTemplate::getSTKExtension(MSTStringKeyType type) {
  if (type < 0 || type > MSTSTRINGKEYMAX) return "";
  return missionStageTemplate::kKeySuffixes[type];
}

igStringRef qenMissionStageTemplate::getStringKey(MSTStringKeyType type, const char* keyPrefix) const {
  return missionStageTemplate::composeKey("%s^%s%s", keyPrefix ? keyPrefix : "", missionStageTemplate::text(_name),
                                          getSTKExtension(type));
}

igStringRef qenMissionStageTemplate::getGenericStringKey(MSTStringKeyType type, const char* keyPrefix) const {
  return missionStageTemplate::composeKey("%s^%s%s", keyPrefix ? keyPrefix : "",
                                          missionStageTemplate::text(_genericName), getSTKExtension(type));
}

igStringRef qenMissionStageTemplate::getStringKeyComplete(MSTStringKeyType type, const char* keyPrefix,
                                                          qenEnums::Nation nation) const {
  return missionStageTemplate::composeKey("%s^%s%s%s", keyPrefix ? keyPrefix : "", missionStageTemplate::text(_name),
                                          getNationExtension(nation), getSTKExtension(type));
}

igStringRef qenMissionStageTemplate::getStringFileKeyComplete(MSTStringKeyType type, qenEnums::Nation nation) const {
  return missionStageTemplate::composeKey("%s%s%s", missionStageTemplate::text(_name), getNationExtension(nation),
                                          getSTKExtension(type));
}

void qenMissionStageTemplate::CheckForSTKOverride(MSTStringKeyType type, const char* keyPrefix,
                                                  igStringRef* field) const {
  if (field == nullptr) return;
  const igStringRef specific = getStringKey(type, keyPrefix);
  const igStringRef generic = getGenericStringKey(type, keyPrefix);
  *field = qenStringKeyManager::checkKeyForOverride(specific.c_str(), generic.c_str()) ? specific : generic;
}

void qenMissionStageTemplate::fixSequelPointer() {
  _sequelStage = nullptr;
  if (!isSet(_sequelStageName.c_str())) return;
  qenSharedObject* found = qenSharedObject::getObjectFromKey(_sequelStageName.c_str());
  if (found == nullptr) {
    NETBASE_LOG(LogSevError, Log::Mission, "Sequel %s to stage %s was not found", _sequelStageName.c_str(),
                missionStageTemplate::text(_name));
    return;
  }
  if (found == this) {
    NETBASE_LOG(LogSevError, Log::Mission, "Sequel %s to trying to point to itself as a sequel",
                _sequelStageName.c_str());
    return;
  }
  _sequelStage = qenMissionStageTemplate::dynamicCast(found);
}

void qenMissionStageTemplate::addIntrinsicRequirements() {
  if (_results) _results->addIntrinsicRequirements(_requirements.get());
}

void qenMissionStageTemplate::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                            qenSubstRequirementList* substitutions, qenMissionStageTemplate* previous) {
  using namespace missionStageTemplate;
  // Held while it is applied: the override may be dropped by what it replaces.
  igSmartPointer<qenMSTNationOverride> o = getNationOverride(nation);
  const char* suffix = getNationExtension(nation);

  _genericName = _name;
  setName((std::string(text(_name)) + suffix).c_str());
  if (isSet(_sequelStageName.c_str())) _sequelStageName = (std::string(_sequelStageName.c_str()) + suffix).c_str();
  if (isSet(_failureStageName.c_str())) _failureStageName = (std::string(_failureStageName.c_str()) + suffix).c_str();

  CheckForSTKOverride(MISSIONNAME, keyPrefix, &_missionName);
  if (previous != nullptr && !qenStringKeyManager::keyExists(_missionName.c_str()))
    _missionName = previous->getMissionName();

  // Summaries change only when a key exists; a persona stage falls back to its talk texts.
  const auto* persona = qenPersonaStageTemplate::dynamicCast(this);
  const char* personaFallback =
      persona ? (persona->getTargetReturnToPatron() ? "Mission_ReturnToPersona" : "Mission_TalkToPersona") : nullptr;
  const auto summary = [&](MSTStringKeyType type, igStringRef& field) {
    if (qenStringKeyManager::keyExists(getStringKey(type, keyPrefix).c_str()) ||
        qenStringKeyManager::keyExists(getGenericStringKey(type, keyPrefix).c_str())) {
      CheckForSTKOverride(type, keyPrefix, &field);
    } else if (personaFallback != nullptr) {
      field = personaFallback;
    }
  };
  summary(SUMMARY, _summaryText);
  summary(NONOWNERSUMMARY, _nonOwnerSummaryText);

  CheckForSTKOverride(UNDERWAY, keyPrefix, &_underwayText);
  CheckForSTKOverride(FULL, keyPrefix, &_fullText);
  CheckForSTKOverride(NONOWNERFULL, keyPrefix, &_nonOwnerFullText);
  CheckForSTKOverride(COMPLETION, keyPrefix, &_completionText);
  CheckForSTKOverride(ACCEPTANCE, keyPrefix, &_acceptanceText);
  CheckForSTKOverride(DESTINATION, keyPrefix, &_displayDestination);
  CheckForSTKOverride(FAILURESUMMARY, keyPrefix, &_failureSummaryText);
  CheckForSTKOverride(FAILURECOMPLETION, keyPrefix, &_failureCompletionText);
  CheckForSTKOverride(FAILUREPATRONGREETING, keyPrefix, &_failurePatronGreeting);
  CheckForSTKOverride(FAILUREPLAYERPROMPT, keyPrefix, &_failurePlayerPrompt);
  CheckForSTKOverride(FAILUREPATRONRESPONSE, keyPrefix, &_failurePatronResponse);
  if (_tweakerInfo) {
    CheckForSTKOverride(EXITDIALOGSUCCESS, keyPrefix, &_tweakerInfo->_exitTextOverride);
    CheckForSTKOverride(EXITDIALOGFAILURE, keyPrefix, &_tweakerInfo->_exitFailOverride);
  }

  if (o && o->getFlags() != 0) {
    const uint64_t flags = o->getFlags();
    qenEncounterCapsule* capsule = _tweakerInfo.get();
    if (flags & qenMSTNationOverride::OverrideRequirements) replaceList(_requirements.get(), o->getRequirements());
    if (flags & qenMSTNationOverride::OverrideResults) replaceList(_results.get(), o->getResults());
    if (flags & qenMSTNationOverride::OverrideStartResults) replaceList(_startResults.get(), o->getStartResults());
    if (flags & qenMSTNationOverride::OverrideCancelResults) replaceList(_cancelResults.get(), o->getCancelResults());
    if (capsule != nullptr) {
      if (flags & qenMSTNationOverride::OverrideRoleMapping)
        replaceStrings(capsule->getRoleMapping(), o->getRoleMapping());
      if (flags & qenMSTNationOverride::OverridePersonaMapping)
        replacePacked(capsule->getPersonaMapping(), o->getPersonaMapping());
      if (flags & qenMSTNationOverride::OverridePersonaToRoleMapping)
        replacePacked(capsule->getPersonaToRoleMapping(), o->getPersonaToRoleMapping());
      if ((flags & qenMSTNationOverride::OverrideSpawnMappings) && capsule->getSpawnMappings() != nullptr) {
        capsule->getSpawnMappings()->removeAll();
        capsule->getSpawnMappings()->mergeSpawnMappings(o->getSpawnMappings(), true);
      }
      if (flags & qenMSTNationOverride::OverrideTweakerEvents)
        replaceStrings(capsule->getTweakerEvents(), o->getTweakerEvents());
      if (flags & qenMSTNationOverride::OverrideTweakerRules)
        replaceStrings(capsule->getTweakerRules(), o->getTweakerRules());
    }
    if (flags & qenMSTNationOverride::OverrideRequiredRoles)
      replaceStrings(_requiredRoles.get(), o->getRequiredRoles());
    if (capsule != nullptr) {
      if (flags & qenMSTNationOverride::OverrideOwnerFlag) capsule->setOwnerFlagOverride(o->getOwnerFlagOverride());
      if (flags & qenMSTNationOverride::OverridePCGroupFlag)
        capsule->setPcGroupFlagOverride(o->getPcGroupFlagOverride());
      if (flags & qenMSTNationOverride::OverrideSideFlag) capsule->setSideFlagOverride(o->getSideFlagOverride());
      if (flags & qenMSTNationOverride::OverrideSTKMapping) replacePacked(capsule->getStkMapping(), o->getStkMapping());
      if (flags & qenMSTNationOverride::OverrideTimeOfDay) capsule->setTimeOfDay(o->getTimeOfDay());
      if (flags & qenMSTNationOverride::OverrideRoomInfoFile)
        capsule->setRoomInfoFileName(o->getRoomInfoFileOverride());
    }
  }

  if (_aliasCriteria) _aliasCriteria->initForNation(this, nation);
  if (substitutions != nullptr) substitutions->checkForSubstitution(_requirements.get());
}

void qenMissionStageTemplate::postInitForNation() {
  _englishOverride = nullptr;
  _frenchOverride = nullptr;
  _spanishOverride = nullptr;
  _pirateOverride = nullptr;
}

// --- the template list ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionStageTemplateList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenMissionStageTemplate, igStringRefList, qenMSTListNationOverride))
void qenMissionStageTemplateList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(validForNation);
  IG_F(storyArcName).def("");
  IG_F(chapterNumber).def(1);
  IG_F(missionCancelOption).def(ALL_CAN_CANCEL);
  IG_F(allRewards).construct();
  IG_F(anyRewards).construct();
  IG_F(rewardXPMult).def(1.0f);
  IG_F(missionType).def(MISSIONTYPE_NONE);
  IG_F(missionShareableOverride).def(SHARE_DEFAULT);
  IG_F(englishOverride).construct();
  IG_F(frenchOverride).construct();
  IG_F(spanishOverride).construct();
  IG_F(pirateOverride).construct();
  IG_F(owner).def("");
}

bool qenMissionStageTemplateList::getValidForNation(qenEnums::Nation nation) const {
  return nation >= qenEnums::ENGLAND && nation <= qenEnums::PIRATE && _validForNation[nation];
}

void qenMissionStageTemplateList::setValidForNation(qenEnums::Nation nation, bool valid) {
  if (nation >= qenEnums::ENGLAND && nation <= qenEnums::PIRATE) _validForNation[nation] = valid;
}

qenMSTListNationOverride* qenMissionStageTemplateList::getNationOverride(qenEnums::Nation nation) const {
  return byPlayerNation(nation, _englishOverride.get(), _spanishOverride.get(), _frenchOverride.get(),
                        _pirateOverride.get());
}

void qenMissionStageTemplateList::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                                qenSubstRequirementList* substitutions,
                                                const unsigned char checksum[qenMissionStageTemplate::kChecksumBytes]) {
  const qenMSTListNationOverride* o = getNationOverride(nation);
  const uint64_t flags = o ? o->getFlags() : 0;
  int32_t part = 1;
  qenMissionStageTemplate* previous = nullptr;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenMissionStageTemplate* stage = getTemplate(i);
    if (stage == nullptr) continue;
    stage->setTemplateChecksum(checksum);
    if (i == 0) {
      stage->setRewardXPMult(_rewardXPMult);
      missionStageTemplate::appendStrings(stage->getAllRewards(), (flags & qenMSTListNationOverride::OverrideAllRewards)
                                                                      ? o->getAllRewards()
                                                                      : _allRewards.get());
      missionStageTemplate::appendStrings(stage->getAnyRewards(), (flags & qenMSTListNationOverride::OverrideAnyRewards)
                                                                      ? o->getAnyRewards()
                                                                      : _anyRewards.get());
    }
    if (_missionCancelOption == ALL_CAN_CANCEL) stage->setCanCancelMission(true);
    if (_missionCancelOption == NONE_CAN_CANCEL) stage->setCanCancelMission(false);
    stage->setStoryArcName(_storyArcName.c_str());
    stage->setChapterNumber(_chapterNumber);
    stage->setMissionType(_missionType);
    stage->setMissionShareableOverride(_missionShareableOverride);
    if (stage->getMissionPart() == 0) stage->setMissionPart(part);
    if (!stage->isOfType(qenTrivialStageTemplate::getClassTypeSafe())) ++part;
    stage->initForNation(keyPrefix, nation, substitutions, previous);
    stage->postInitForNation();
    previous = stage;
  }
}

// --- the map ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionTemplateMap, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionStageTemplate),
                   IG_DEPENDS(qenMissionStageTemplate, igUnsignedIntMetaField))
IG_NO_FIELDS(qenMissionTemplateMap)

}  // namespace Zez::Qen
