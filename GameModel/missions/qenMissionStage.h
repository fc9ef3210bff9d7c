#pragma once
// One character's instance of a mission stage: which template it was made from, for whom and
// when, where the mission leads, the texts the player sees, the qualifiers earned, the points of
// interest and the mission's text parameters. Servers create and advance stages; clients receive
// them (with their templates) and read them.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/missions/qenMissionPOIInfo.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "GameModel/missions/qenMissionStageTemplate.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenResultList;
class qenStringBuffer;

class qenMissionStage : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionStage, qenSharedObject)

 public:
  IG_FIELD(int64_t, characterID);
  IG_FIELD(igStringRef, sourcePatron);
  IG_FIELD(bool, isWaypoint);
  IG_FIELD(igStringRef, zoneName);
  IG_FIELD(int32_t, zoneInstance);
  IG_FIELD(igStringRef, placerName);
  IG_FIELD(igStringRef, placerRoom);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(igStringRef, locus);
  IG_FIELD(int64_t, targetAliasID);
  IG_FIELD(igStringRef, displayDestination);
  IG_FIELD(int64_t, acceptedDate);
  IG_FIELD(bool, isActiveMission);
  IG_FIELD(bool, isLockedMission);
  IG_FIELD(igStringRef, startStageName);
  IG_FIELD(int32_t, startStageNameID);
  IG_FIELD(igStringRef, startStagePatron);
  IG_FIELD(igStringRef, startStageZoneName);
  IG_FIELD(igStringRef, currentStageTitle);
  IG_FIELD(int32_t, templateLocalID);
  IG_FIELD_ARRAY(uint8_t, templateChecksum, qenMissionStageTemplate::kChecksumBytes);
  IG_FIELD(igStringRef, summaryText);
  IG_FIELD(igStringRef, fullMissionText);
  IG_FIELD(igStringRef, underwayText);
  IG_FIELD(igStringRef, completionText);
  IG_FIELD(igStringRef, nonOwnerSummaryText);
  IG_FIELD(igStringRef, nonOwnerFullMissionText);
  IG_FIELD(int32_t, missionLevel);
  IG_FIELD(igStringRef, sequelOverride);
  IG_FIELD(igStringRef, patronGreeting);
  IG_FIELD(igStringRef, patronComplete);
  IG_FIELD(igSmartPointer<qenMissionQualifierList>, qualifiers);
  IG_FIELD(igSmartPointer<qenMissionStageTemplate>, template);
  IG_FIELD(igSmartPointer<qenMissionPOIInfoList>, poiList);
  IG_FIELD(igSmartPointer<qenMissionMadlibs>, madlibs);

  IG_GETSET(characterID, CharacterID)
  IG_GETSET(sourcePatron, SourcePatron)
  IG_GETSET(isWaypoint, IsWaypoint)
  IG_GETSET(zoneName, ZoneName)
  IG_GETSET(zoneInstance, ZoneInstance)
  IG_GETSET(placerName, PlacerName)
  IG_GETSET(placerRoom, PlacerRoom)
  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(locus, Locus)
  IG_GETSET(targetAliasID, TargetAliasID)
  IG_GETSET(displayDestination, DisplayDestination)
  IG_GETSET(acceptedDate, AcceptedDate)
  IG_GETSET(isActiveMission, IsActiveMission)
  IG_GETSET(isLockedMission, IsLockedMission)
  IG_GETSET(startStageName, StartStageName)
  IG_GETSET(startStageNameID, StartStageNameID)
  IG_GETSET(startStagePatron, StartStagePatron)
  IG_GETSET(startStageZoneName, StartStageZoneName)
  IG_GETSET(currentStageTitle, CurrentStageTitle)
  IG_GETSET(templateLocalID, TemplateLocalID)
  const uint8_t* getTemplateChecksum() const { return _templateChecksum; }
  void setTemplateChecksum(const unsigned char checksum[qenMissionStageTemplate::kChecksumBytes]);
  IG_GETSET(summaryText, SummaryText)
  IG_GETSET(fullMissionText, FullMissionText)
  IG_GETSET(underwayText, UnderwayText)
  IG_GETSET(completionText, CompletionText)
  IG_GETSET(nonOwnerSummaryText, NonOwnerSummaryText)
  IG_GETSET(nonOwnerFullMissionText, NonOwnerFullMissionText)
  IG_GETSET(missionLevel, MissionLevel)
  IG_GETSET(sequelOverride, SequelOverride)
  IG_GETSET(patronGreeting, PatronGreeting)
  IG_GETSET(patronComplete, PatronComplete)
  IG_GET(qualifiers, Qualifiers)
  IG_GET(template, Template)
  void setTemplate(qenMissionStageTemplate* stageTemplate) { _template = stageTemplate; }
  IG_GET(poiList, PoiList)
  IG_GET(madlibs, Madlibs)

  // --- answers of the template (the guarded ones answer false or 0 without one) ---------------
  int getTemplateDBID() const;
  const char* getMissionName() const;
  uint32_t getMissionStringID() const;
  bool isGroupable() const;
  bool isShareable() const;
  qenRequirementList* getDoorRequirements() const;
  bool getIsSharedPOIs() const;
  bool getIsSharedCompletion() const;
  bool getIsLocationHidden() const;
  // The title: the template's mission name when that key exists, else the current stage title.
  const char* getMissionTitle() const;
  // The stage's own destination when set, else the template's.
  const char* getDestinationDesc() const;

  bool isOwner(int characterId) const { return static_cast<int32_t>(_characterID) == characterId; }
  bool hasEmptyTemplateChecksum() const;
  // Compiles the results with this stage's qualifiers for the stage's outcome.
  void compileResults(const qenResultList* results, qenResultList* out);
  void addQualifiers(qenMissionQualifierInfoList* infos);

  // --- overrides in slot order ----------------------------------------------------------------
  // Create and update packets carry the madlibs after what the core writes.
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;

  // --- the stage's own slots ------------------------------------------------------------------
  virtual bool getStageRequiresTracking() const { return false; }
  virtual bool isInputNeeded() const { return false; }
  // Appends this stage's points of interest for the zone that `out` holds none like yet;
  // answers how many.
  virtual int compilePOIs(qenMissionPOIInfoList* out, const char* zoneName, int zoneInstance);
  virtual bool isVisibleMission() const;
  virtual bool isBlocking() const { return false; }
  // Whether the stage succeeded; a stage compiles its results for that outcome.
  virtual bool calcMissionSuccess() { return true; }
  // Hands the mission-wide data on to the stage made for the next step.
  virtual void copyMultistageDataTo(qenMissionStage* next);
  // The template class of the kind.
  virtual igMetaObject* getTemplateMeta() const;
  virtual void appendMissionToReport(qenStringBuffer& out, const char* indent) const;
  virtual const char* getMissionSummaryText(bool forOwner) const;
  virtual const char* getMissionCompletionText() const;
  virtual const char* getMissionAcceptanceText() const;
  virtual const char* getMissionFullText(bool forOwner) const;
  virtual const char* getMissionUnderwayText() const;
  virtual const char* getWaypointDesc() const { return nullptr; }
  virtual bool isComplete() const;
  virtual bool canCancelMission() const;
  virtual bool canParticipate(int characterId) const { return isOwner(characterId); }
};

// "Www Mmm dd hh:mm:ss yyyy" of local time without its line end; "-" when the time cannot be
// converted. Mission reports print their dates through it.
const char* formatReportTime(int64_t seconds, char (&buffer)[32]);

}  // namespace Zez::Qen
