#include "GameModel/encounters/ai/qenAIDebugObject.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/navigation/cNavPosition.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Errors.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAIDebugEntryList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAIDebugEntryList)
IG_IMPLEMENT_CLASS(qenAIDebugLineList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAIDebugLineList)

IG_IMPLEMENT_CLASS(qenAIDebugObject, GameModel, IG_CONCRETE, IG_DEPENDS(qenAIDebugEntryList, qenAIDebugLineList))
void qenAIDebugObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(objectID).def(int64_t{-1});
  IG_F(controlType).def(qenEnums::ACTOR_NONE);
  IG_F(state).def(qenEnums::AI_STATE_UNKNOWN);
  IG_F(persona).def("");
  IG_F(personality).def("");
  IG_F(skillFile).def("");
  IG_F(miniHateList).construct();
  IG_F(miniFriendList).construct();
  IG_F(miniEscortList).construct();
  IG_F(potentials);
  IG_F(potentialDiffs).construct();
  IG_F(lineListMovement).construct();
  IG_F(lineListPrediction).construct();
  IG_F(lineListClearedGoals).construct();
  IG_F(lineListNextGoal).construct();
  IG_F(lineListServerPosition).construct();
  IG_F(curPotential).def(0.0f);
  IG_F(targetPotential).def(0.0f);
  IG_F(rudder).def(0.0f);
  IG_F(speed).def(0.0f);
  IG_F(lookAheadTime).def(0.0f);
  IG_F(efficiencyInterval).def(0.0f);
  IG_F(turningInterval).def(0.0f);
  IG_F(currentStation).def("");
  IG_F(atStation).def(false);
  IG_F(currentStationAction).def("");
  IG_F(stuckCount).def(0);
  IG_F(pathError).def(0.0f);
  IG_F(waypointDist).def(0.0f);
  IG_F(seeking).def(false);
  IG_F(lastSkillUsed).def("");
  IG_F(attachmentList);
  IG_F(avatarPosition).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(avatarHeading).def(0.0f);
  IG_F(avatarSpeed).def(0.0f);
  IG_F(infoString).construct();
}

IG_IMPLEMENT_CLASS(qenAIAvatarDebugObject, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAIAvatarDebugObject)

namespace aiDebugObject {

constexpr int32_t kMaxPackedEntries = 255;
constexpr int32_t kRecordSize = 24;

// printf into a growing text: no line is ever cut.
__attribute__((format(printf, 2, 3))) void appendf(std::string& text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    const size_t at = text.size();
    text.resize(at + static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data() + at, static_cast<size_t>(length) + 1, format, again);
    text.resize(at + static_cast<size_t>(length));
  }
  va_end(again);
}

const char* orEmpty(const char* text) { return text ? text : ""; }

// A count byte, then (tagged) 'h' and the block length, then the raw records.
void packRecords(const igDataList* list, CPackedData* data, const char* listName) {
  int32_t count = list ? list->getCount() : 0;
  if (count > kMaxPackedEntries) {
    NETBASE_LOG(LogSevAssert, Log::AI, "Too many entries in %s; will be truncated", listName);
    count = kMaxPackedEntries;
  }
  data->PutUint8(static_cast<uint8_t>(count));
  data->PutData(count > 0 ? list->getData() : nullptr, count * kRecordSize);
}

void unpackRecords(igDataList* list, CPackedData* data) {
  const int32_t count = data->GetUint8();
  // Tagged: the block's tag and written length; the length trusted is the count's.
  if (data->isDebug()) data->SkipData(0);
  // A packet too short for every record yields the whole records it holds, and no more.
  int32_t whole = count;
  while (whole > 0 && !data->checkBounds(whole * kRecordSize)) --whole;
  list->setCount(whole);
  const int32_t length = whole * kRecordSize;
  if (length > 0) data->GetDataNoDebug(list->getData(), length);
}

// A percentage for display: the speed comes from a packet, so it may be anything a float holds.
int32_t percentOf(float fraction) {
  const float percent = fraction * 100.0f;
  if (std::isnan(percent)) return 0;
  if (percent >= 2147483648.0f) return 2147483647;
  if (percent < -2147483648.0f) return -2147483647 - 1;
  return static_cast<int32_t>(percent);
}

}  // namespace aiDebugObject

void qenAIDebugEntryList::pack(CPackedData* data) const {
  aiDebugObject::packRecords(this, data, "qenAIDebugEntryList");
}
void qenAIDebugEntryList::unpack(CPackedData* data) { aiDebugObject::unpackRecords(this, data); }
void qenAIDebugLineList::pack(CPackedData* data) const { aiDebugObject::packRecords(this, data, "qenAIDebugLineList"); }
void qenAIDebugLineList::unpack(CPackedData* data) { aiDebugObject::unpackRecords(this, data); }

int qenAIDebugEntryList::compareEntries(const void* a, const void* b, void*) {
  const float x = std::fabs(static_cast<const AIDebugEntry*>(a)->toValue);
  const float y = std::fabs(static_cast<const AIDebugEntry*>(b)->toValue);
  if (x < y) return 1;
  if (x > y) return -1;
  return 0;
}

igSmartPointer<qenAIDebugEntryList> qenAIDebugEntryList::operator-(const qenAIDebugEntryList& other) const {
  if (getCount() != other.getCount()) return nullptr;
  igSmartPointer<qenAIDebugEntryList> result = qenAIDebugEntryList::_instantiateRef();
  result->setCount(getCount());
  for (int32_t i = 0; i < getCount(); ++i) {
    AIDebugEntry entry{};
    entry.subject = getData()[i].subject;
    entry.visible = getData()[i].visible;
    entry.toValue = getData()[i].toValue - other.getData()[i].toValue;
    result->set(i, entry);
  }
  return result;
}

void qenAIDebugEntryList::getZoneObjectInfoString(std::string& text) const {
  if (getCount() == 0) text += "empty";
  text += "\n";
  for (int32_t i = 0; i < getCount(); ++i) {
    const AIDebugEntry& entry = getData()[i];
    if (g_pObjectManager == nullptr) continue;
    igSmartPointer<qenSharedObject> found = g_pObjectManager->find(entry.subject);
    const qenZoneObject* object = qenZoneObject::dynamicCast(found.get());
    if (object == nullptr) continue;
    const char* name = object->getName();
    aiDebugObject::appendf(text, "%s%s %.0f -> %.0f %s%s (%s)\n", entry.marked ? "  -> " : "     ",
                           name ? name : "(null)", static_cast<double>(entry.fromValue),
                           static_cast<double>(entry.toValue), entry.visible ? "" : "(not visible)",
                           entry.inIdealRange ? "" : " (out of ideal range)",
                           aiDebugObject::orEmpty(Error_ValueToName(static_cast<Error>(entry.result))));
  }
}

void qenAIDebugEntryList::getAPFInfoString(std::string& text) const {
  if (getCount() == 0) text += "empty";
  text += "\n";
  for (int32_t i = 0; i < getCount(); ++i) {
    const AIDebugEntry& entry = getData()[i];
    const char* name = qenEnums::getAPFTypeMetaEnum()->getEnumName(static_cast<int32_t>(entry.subject));
    aiDebugObject::appendf(text, "     %s  %f\n", name ? name : "(null)", static_cast<double>(entry.toValue));
  }
}

void qenAIDebugObject::setLine(qenEnums::DebugLineType type, const igVec3f& start, const igVec3f& end) {
  qenAIDebugLineList* list = nullptr;
  switch (type) {
    case qenEnums::LINE_MOVEMENT:
      if (_lineListMovement) _lineListMovement->append(AIDebugLine{start, end});
      return;
    case qenEnums::LINE_PREDICTION:
      list = _lineListPrediction.get();
      break;
    case qenEnums::LINE_CLEARED_GOALS:
      list = _lineListClearedGoals.get();
      break;
    case qenEnums::LINE_NEXT_GOAL:
      list = _lineListNextGoal.get();
      break;
    case qenEnums::LINE_SERVER_POSITION:
      list = _lineListServerPosition.get();
      break;
    default:
      return;
  }
  if (list == nullptr) return;
  list->removeAll();
  list->append(AIDebugLine{start, end});
}

void qenAIDebugObject::setPath(qenNavPositionList* positions, qenNavMesh* mesh, qenEnums::ACTOR_TYPE type) {
  for (qenAIDebugLineList* list : {_lineListMovement.get(), _lineListClearedGoals.get(), _lineListNextGoal.get()}) {
    if (list) list->removeAll();
  }
  if (positions == nullptr || positions->getCount() < 2) return;
  const auto toWorld = [mesh, type](const cNavPosition& p) {
    if (type == qenEnums::ACTOR_AVATAR && mesh != nullptr) return p.getPositionWithHeight(mesh);
    return p.getPosition(mesh);
  };
  for (int32_t i = 0; i + 1 < positions->getCount(); ++i) {
    setLine(qenEnums::LINE_MOVEMENT, toWorld(positions->get(i)), toWorld(positions->get(i + 1)));
  }
}

void qenAIDebugObject::setPotentials(qenAIDebugEntryList* potentials) {
  if (!_potentials) _potentials = potentials;
  if (potentials == nullptr) {
    _potentialDiffs = nullptr;
    return;
  }
  _potentialDiffs = *potentials - *_potentials;
  _potentials = potentials;
  if (!_potentialDiffs) return;
  // Bubble sort: entries of equal size keep their order.
  AIDebugEntry* entries = _potentialDiffs->getData();
  const int32_t count = _potentialDiffs->getCount();
  for (int32_t pass = 0; pass + 1 < count; ++pass) {
    bool swapped = false;
    for (int32_t i = 0; i + 1 < count - pass; ++i) {
      if (qenAIDebugEntryList::compareEntries(&entries[i], &entries[i + 1], nullptr) > 0) {
        std::swap(entries[i], entries[i + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

void qenAIDebugObject::pack(CPackedData* data) const {
  packOdlObject(this, data, nullptr);
  for (const qenAIDebugEntryList* list :
       {_miniHateList.get(), _miniEscortList.get(), _miniFriendList.get(), _potentialDiffs.get()}) {
    aiDebugObject::packRecords(list, data, "qenAIDebugEntryList");
  }
  for (const qenAIDebugLineList* list :
       {_lineListMovement.get(), _lineListPrediction.get(), _lineListClearedGoals.get(), _lineListNextGoal.get(),
        _lineListServerPosition.get()}) {
    aiDebugObject::packRecords(list, data, "qenAIDebugLineList");
  }
}

void qenAIDebugObject::unpack(CPackedData* data) {
  parseOdlObject(this, data, nullptr);
  for (igSmartPointer<qenAIDebugEntryList>* list :
       {&_miniHateList, &_miniEscortList, &_miniFriendList, &_potentialDiffs}) {
    if (!*list) *list = qenAIDebugEntryList::_instantiateRef();
    (*list)->unpack(data);
  }
  for (igSmartPointer<qenAIDebugLineList>* list : {&_lineListMovement, &_lineListPrediction, &_lineListClearedGoals,
                                                   &_lineListNextGoal, &_lineListServerPosition}) {
    if (!*list) *list = qenAIDebugLineList::_instantiateRef();
    (*list)->unpack(data);
  }
}

const char* qenAIDebugObject::getInfoString() {
  using aiDebugObject::appendf;
  using aiDebugObject::orEmpty;
  std::string text;
  appendf(text, "Persona:  %s\n", orEmpty(_persona.c_str()));
  appendf(text, "Personality:  %s\n", orEmpty(_personality.c_str()));
  appendf(text, "Skill file:  %s\n", orEmpty(_skillFile.c_str()));
  const char* lastSkill = _lastSkillUsed.c_str();
  appendf(text, "Last skill used:  %s\n", lastSkill && *lastSkill ? lastSkill : "NONE");
  appendf(text, "State:  %s\n", orEmpty(qenEnums::getAIStateTypeMetaEnum()->getEnumName(_state)));
  if (_miniHateList) {
    text += "Hate List:  ";
    _miniHateList->getZoneObjectInfoString(text);
  }
  if (_miniEscortList) {
    text += "Escort List:  ";
    _miniEscortList->getZoneObjectInfoString(text);
  }
  if (_miniFriendList) {
    text += "Friend List:  ";
    _miniFriendList->getZoneObjectInfoString(text);
  }
  const bool sailing = _controlType == qenEnums::ACTOR_SHIP || _controlType == qenEnums::ACTOR_SAILINGMAP;
  if (sailing || _state == qenEnums::AI_STATE_ESCORTING) {
    if (_potentialDiffs) {
      text += "Potential Diffs:  ";
      _potentialDiffs->getAPFInfoString(text);
    }
    appendf(text, "Overall Potential Diff:  %f\n", static_cast<double>(_targetPotential - _curPotential));
    text += "Rudder:  ";
    if (_rudder < -0.5f) {
      text += "hard left (";
    } else if (_rudder < -0.1f) {
      text += "left (";
    } else if (_rudder <= 0.1f) {
      text += "straight ahead (";
    } else if (_rudder <= 0.5f) {
      text += "right (";
    } else {
      text += "hard right (";
    }
    appendf(text, "%.2f)\n", static_cast<double>(_rudder));
    appendf(text, "Speed:  %d %%\n", aiDebugObject::percentOf(_speed));
    appendf(text, "Looking ahead %.2f seconds\n", static_cast<double>(_lookAheadTime));
    appendf(text, "Waited %.2f seconds to update efficiency\n", static_cast<double>(_efficiencyInterval));
    appendf(text, "Waited %.2f seconds to update turning\n", static_cast<double>(_turningInterval));
  }
  if (_state == qenEnums::AI_STATE_WORKING) {
    appendf(text, "Current work station: %s\n", orEmpty(_currentStation.c_str()));
    if (!_atStation) _currentStationAction = "IN TRANSIT";
    appendf(text, "Current action: %s\n", orEmpty(_currentStationAction.c_str()));
  }
  if (_state == qenEnums::AI_STATE_MOVING || _state == qenEnums::AI_STATE_PATROLLING ||
      _state == qenEnums::AI_STATE_WORKING) {
    appendf(text, "Distance from path: %.1f\n", static_cast<double>(_pathError / 100.0f));
    appendf(text, "Distance from waypoint: %.1f\n", static_cast<double>(_waypointDist / 100.0f));
    appendf(text, "Stuck count: %d\n", _stuckCount);
  }
  if (sailing && (_state == qenEnums::AI_STATE_ATTACKING || _state == qenEnums::AI_STATE_ESCORTING)) {
    appendf(text, "Seeking: %s\n", _seeking ? "YES" : "NO");
  }
  if (theLogger && theLogger->CheckConditional(Log::AvatarMotion_NPC, LogSevInfo)) {
    text += "AVATAR MOTION:\n";
    appendf(text, "    Avatar Speed: %.1f\n", static_cast<double>(_avatarSpeed));
    appendf(text, "    Avatar Heading: %.1f\n", static_cast<double>(_avatarHeading));
    appendf(text, "    Avatar Position: %.1f,%.1f\n", static_cast<double>(_avatarPosition.x),
            static_cast<double>(_avatarPosition.z));
  }
  if (_controlType == qenEnums::ACTOR_AVATAR && _attachmentList.c_str() != nullptr) {
    appendf(text, "Attachments: %s\n", _attachmentList.c_str());
  }
  if (!_infoString) _infoString = igStringObj::_instantiateRef();
  _infoString->setString(text.c_str());
  return _infoString->getString();
}

}  // namespace Zez::Qen
