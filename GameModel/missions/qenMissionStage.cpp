#include "GameModel/missions/qenMissionStage.h"

#include <cstring>
#include <ctime>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/rules/qenResult.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace missionStage {

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

bool keyExists(const igStringRef& key) { return qenStringKeyManager::keyExists(key.c_str()); }

}  // namespace missionStage

const char* formatReportTime(int64_t seconds, char (&buffer)[32]) {
  std::strcpy(buffer, "-");
  const auto value = static_cast<std::time_t>(seconds);
  if (static_cast<int64_t>(value) != seconds) return buffer;
  std::tm local{};
  if (localtime_r(&value, &local) == nullptr) return buffer;
  // The fixed 24-character form holds four-digit years only.
  const int year = local.tm_year + 1900;
  if (year < 1000 || year > 9999) return buffer;
  if (std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S %Y", &local) == 0) std::strcpy(buffer, "-");
  return buffer;
}

IG_IMPLEMENT_CLASS(qenMissionStage, GameModel, IG_ABSTRACT,
                   IG_DEPENDS(qenMissionQualifierList, qenMissionStageTemplate, qenMissionPOIInfoList,
                              qenMissionMadlibs))
void qenMissionStage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterID).def(int64_t{-1});
  IG_F(sourcePatron).def("");
  IG_F(isWaypoint).def(false);
  IG_F(zoneName).def("");
  IG_F(zoneInstance).def(-1);
  IG_F(placerName).def("");
  IG_F(placerRoom).def("");
  IG_F(landmarkName).def("");
  IG_F(locus).def("");
  IG_F(targetAliasID).def(int64_t{-1});
  IG_F(displayDestination).def("");
  IG_F(acceptedDate).def(int64_t{-1});
  IG_F(isActiveMission).def(false);
  IG_F(isLockedMission).def(false);
  IG_F(startStageName).def("");
  IG_F(startStageNameID).def(-1);
  IG_F(startStagePatron).def("");
  IG_F(startStageZoneName).def("");
  IG_F(currentStageTitle).def("");
  IG_F(templateLocalID).def(-1);
  IG_F(templateChecksum);
  IG_F(summaryText).def("");
  IG_F(fullMissionText).def("");
  IG_F(underwayText).def("");
  IG_F(completionText).def("");
  IG_F(nonOwnerSummaryText).def("");
  IG_F(nonOwnerFullMissionText).def("");
  IG_F(missionLevel).def(-1);
  IG_F(sequelOverride).def("");
  IG_F(patronGreeting).def("");
  IG_F(patronComplete).def("");
  IG_F(qualifiers).construct();
  IG_F(template);
  IG_F(poiList).construct();
  IG_F(madlibs).construct();
}

void qenMissionStage::setTemplateChecksum(const unsigned char checksum[qenMissionStageTemplate::kChecksumBytes]) {
  if (checksum != nullptr) std::memcpy(_templateChecksum, checksum, qenMissionStageTemplate::kChecksumBytes);
}

void qenMissionStage::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // The template travels by id, and the core sends it with the first create packet.
  classData->setFieldAsChild(k_template, false);
  if (qenSharedMetaField* field = classData->getField(k_template)) field->setStoreInDb(false);
  // Recomputed after a database read.
  classData->removeField(k_startStageNameID);
  for (igMetaField* field :
       {static_cast<igMetaField*>(k_isActiveMission), static_cast<igMetaField*>(k_isLockedMission)})
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setStoreInDb(false);
}

void qenMissionStage::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(data, type, listener);
  if ((type == qenEnums::PACKET_CREATE || type == qenEnums::PACKET_UPDATE) && data != nullptr && _madlibs)
    _madlibs->pack(data);
}

bool qenMissionStage::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool accepted = qenSharedObject::preParsePacket(data, type);
  if ((type == qenEnums::PACKET_CREATE || type == qenEnums::PACKET_UPDATE) && data != nullptr) {
    if (!_madlibs) _madlibs = qenMissionMadlibs::_instantiateRef();
    _madlibs->unpack(data);
  }
  return accepted;
}

void qenMissionStage::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  _startStageNameID = static_cast<int32_t>(makeStringID(_startStageName.c_str()));
}

// --- answers of the template --------------------------------------------------------------------------

igMetaObject* qenMissionStage::getTemplateMeta() const { return qenMissionStageTemplate::getClassTypeSafe(); }

int qenMissionStage::getTemplateDBID() const {
  const qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(getTemplateMeta());
  return classData ? classData->getDbId() : -1;
}

const char* qenMissionStage::getMissionName() const { return _template ? _template->getName() : nullptr; }

uint32_t qenMissionStage::getMissionStringID() const { return _template ? _template->getMissionStringID() : 0; }

bool qenMissionStage::isComplete() const { return _template && _template->isComplete(); }

bool qenMissionStage::isGroupable() const { return _template && _template->isGroupable(); }

bool qenMissionStage::isShareable() const {
  return _template && _template->isShareable() && canCancelMission() && !isComplete();
}

bool qenMissionStage::canCancelMission() const { return _template && _template->getCanCancelMission(); }

bool qenMissionStage::isVisibleMission() const { return _template && _template->getIsVisibleStage(); }

qenRequirementList* qenMissionStage::getDoorRequirements() const {
  return _template ? _template->getDoorRequirements() : nullptr;
}

bool qenMissionStage::getIsSharedPOIs() const { return _template && _template->getIsSharedPOIs(); }
bool qenMissionStage::getIsSharedCompletion() const { return _template && _template->getIsSharedCompletion(); }
bool qenMissionStage::getIsLocationHidden() const { return _template && _template->getIsLocationHidden(); }

// --- texts ------------------------------------------------------------------------------------------------

const char* qenMissionStage::getMissionSummaryText(bool forOwner) const {
  if (!forOwner && isSet(_nonOwnerSummaryText.c_str()) && missionStage::keyExists(_nonOwnerSummaryText))
    return _nonOwnerSummaryText.c_str();
  if (_template && missionStage::keyExists(_template->_summaryText)) return _template->getSummaryText();
  return _summaryText.c_str();
}

const char* qenMissionStage::getMissionFullText(bool forOwner) const {
  if (!forOwner && isSet(_nonOwnerFullMissionText.c_str()) && missionStage::keyExists(_nonOwnerFullMissionText))
    return _nonOwnerFullMissionText.c_str();
  if (_template && missionStage::keyExists(_template->_fullText)) return _template->getFullText();
  return _fullMissionText.c_str();
}

const char* qenMissionStage::getMissionUnderwayText() const {
  if (_template && missionStage::keyExists(_template->_underwayText)) return _template->getUnderwayText();
  return _underwayText.c_str();
}

const char* qenMissionStage::getMissionCompletionText() const {
  if (_template && missionStage::keyExists(_template->_completionText)) return _template->getCompletionText();
  return _completionText.c_str();
}

const char* qenMissionStage::getMissionAcceptanceText() const {
  return _template ? _template->getAcceptanceText() : nullptr;
}

const char* qenMissionStage::getMissionTitle() const {
  if (_template && missionStage::keyExists(_template->_missionName)) return _template->getMissionName();
  return _currentStageTitle.c_str();
}

const char* qenMissionStage::getDestinationDesc() const {
  if (isSet(_displayDestination.c_str())) return _displayDestination.c_str();
  return _template ? _template->getDisplayDestination() : nullptr;
}

// --- operations -------------------------------------------------------------------------------------------

bool qenMissionStage::hasEmptyTemplateChecksum() const {
  for (uint8_t byte : _templateChecksum)
    if (byte != 0) return false;
  return true;
}

int qenMissionStage::compilePOIs(qenMissionPOIInfoList* out, const char* zoneName, int zoneInstance) {
  if (out == nullptr || !_poiList) return 0;
  const uint32_t zoneKey = isSet(zoneName) ? makeStringID(zoneName) : 0;
  int count = 0;
  for (int i = 0; i < _poiList->getCount(); ++i) {
    qenMissionPOIInfoBase* info = _poiList->get(i);
    if (info == nullptr || info->checkMatchingPOIs(out)) continue;
    if (const auto* located = qenMissionPOIInfo::dynamicCast(info)) {
      const bool instanceFits = located->getZoneInstance() == -1 || located->getZoneInstance() == zoneInstance;
      if (!instanceFits || located->getZoneNameID() != zoneKey) continue;
    }
    out->append(info);
    ++count;
  }
  return count;
}

void qenMissionStage::copyMultistageDataTo(qenMissionStage* next) {
  if (next == nullptr) return;
  next->_currentStageTitle = _currentStageTitle;
  const qenMissionStageTemplate* nextTemplate = next->getTemplate();
  if (nextTemplate && isSet(nextTemplate->getNonOwnerSummaryText()))
    next->_nonOwnerSummaryText = nextTemplate->getNonOwnerSummaryText();
  else
    next->_nonOwnerSummaryText = _nonOwnerSummaryText;
  if (nextTemplate && isSet(nextTemplate->getNonOwnerFullText()))
    next->_nonOwnerFullMissionText = nextTemplate->getNonOwnerFullText();
  else
    next->_nonOwnerFullMissionText = _nonOwnerFullMissionText;
  if (!isSet(next->getMissionUnderwayText())) next->_underwayText = getMissionUnderwayText();
  if (isSet(_patronGreeting.c_str())) next->_patronGreeting = _patronGreeting;
  if (isSet(_patronComplete.c_str())) next->_patronComplete = _patronComplete;
  next->_startStageName = _startStageName;
  next->_startStageNameID = _startStageNameID;
  next->_startStagePatron = _startStagePatron;
  next->_startStageZoneName = _startStageZoneName;
  if (isSet(_sourcePatron.c_str())) next->_sourcePatron = _sourcePatron;
  next->_missionLevel = _missionLevel;

  if (!_qualifiers || !next->_qualifiers) return;
  for (int i = _qualifiers->getCount() - 1; i >= 0; --i) {
    qenSharedObject* entry = _qualifiers->getUntyped(i);
    auto* qualifier = qenMissionQualifier::dynamicCast(entry);
    if (qualifier == nullptr) {
      NETBASE_LOG(LogSevAssert, Log::SharedObject, "assertCast: Object is of type %s instead of %s",
                  entry ? entry->getMeta()->getName() : "NULL", qenMissionQualifier::getClassTypeSafe()->getName());
      continue;
    }
    if (!qualifier->getIsMultiStage()) continue;
    // Held across the move: leaving this list drops the list's reference.
    igSmartPointer<qenMissionQualifier> moved = qualifier;
    _qualifiers->remove(i, false);
    next->_qualifiers->addQualifier(moved);
  }
}

void qenMissionStage::compileResults(const qenResultList* results, qenResultList* out) {
  if (results != nullptr) results->compileResults(out, _qualifiers.get(), calcMissionSuccess(), false);
}

void qenMissionStage::addQualifiers(qenMissionQualifierInfoList* infos) {
  if (_qualifiers) _qualifiers->addOrUpdate(infos);
}

void qenMissionStage::appendMissionToReport(qenStringBuffer& out, const char* indent) const {
  const char* in = indent ? indent : "";
  char date[32];
  out.appendPrintf("%s-------------\n", in);
  out.appendPrintf("%sMission Name: %s\n", in, missionStage::text(_currentStageTitle));
  out.appendPrintf("%sMission Type: %s\n", in, getMeta()->getName());
  out.appendPrintf("%sMission Level: %d\n", in, _missionLevel);
  out.appendPrintf("%sCharacter ID: %d\n", in, static_cast<int32_t>(_characterID));
  out.appendPrintf("%sAccepted Date: %s\n", in, formatReportTime(_acceptedDate, date));
  out.appendPrintf("%sStart Stage Name: %s\n", in, missionStage::text(_startStageName));
  out.appendPrintf("%sStart Stage Name ID: %d\n", in, _startStageNameID);
  out.appendPrintf("%sTemplate ID: %d\n", in, _templateLocalID);
  out.appendPrintf("%sTemplate Checksum: ", in);
  for (uint8_t byte : _templateChecksum) out.appendPrintf("%02X ", byte);
  out.append("\n");
}

}  // namespace Zez::Qen
