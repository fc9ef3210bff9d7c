#include "GameModel/world/qenLocus.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "GameModel/rooms/qenDynamicPlacer.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenLocus::getMatchTypeMetaEnum() {
  static const int32_t values[] = {MatchNone, MatchZone, MatchRoom, MatchPlacer};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("MatchType", "MatchNone, MatchZone, MatchRoom, MatchPlacer", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenLocus, GameModel, IG_CONCRETE)
void qenLocus::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(locus).def("");
  IG_F(zone).def("");
  IG_F(room).def("");
  IG_F(placer).def("");
}

namespace locus {

bool same(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

constexpr const char* kLandmarkZone = "LANDMARK";

}  // namespace locus

void qenLocus::parseLocus(const char* text, qenString& zone, qenString& room, qenString& placer) {
  parseLocus(text, zone, room, placer, nullptr, nullptr, nullptr);
}

void qenLocus::parseLocus(const char* text, qenString& zone, qenString& room, qenString& placer, bool* hasZone,
                          bool* hasRoom, bool* hasPlacer) {
  std::string parts[3];
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  if (length > 0 && length <= kMaxLength) {
    int part = 0;
    for (size_t i = 0; i < length; ++i) {
      if (text[i] == '|') {
        if (++part == 3) break;
        continue;
      }
      parts[part] += text[i];
    }
  }
  zone.set(parts[0]);
  room.set(parts[1]);
  placer.set(parts[2]);
  if (hasZone != nullptr) *hasZone = !parts[0].empty();
  if (hasRoom != nullptr) *hasRoom = !parts[1].empty();
  if (hasPlacer != nullptr) *hasPlacer = !parts[2].empty();
}

void qenLocus::parseLocusZone(const char* text, qenString& out) {
  qenString room;
  qenString placer;
  parseLocus(text, out, room, placer);
  if (std::strcmp(out.get(), locus::kLandmarkZone) == 0) out.set(room.get());
}

igStringRef qenLocus::buildLocus(const char* zone, const char* room, const char* placer) {
  std::string built = zone != nullptr ? zone : "";
  if (isSet(room)) {
    built += '|';
    built += room;
    if (isSet(placer)) {
      built += '|';
      built += placer;
    }
  }
  return igStringRef(built.c_str());
}

void qenLocus::set(const char* text) {
  qenString zone;
  qenString room;
  qenString placer;
  parseLocus(text, zone, room, placer);
  _locus = text != nullptr ? text : "";
  _zone = zone.get();
  _room = room.get();
  _placer = placer.get();
}

void qenLocus::set(const char* zone, const char* room, const char* placer) {
  _locus = buildLocus(zone, room, placer);
  _zone = zone != nullptr ? zone : "";
  _room = room != nullptr ? room : "";
  _placer = placer != nullptr ? placer : "";
}

void qenLocus::copyFrom(const qenLocus& other) {
  _locus = other._locus;
  _zone = other._zone;
  _room = other._room;
  _placer = other._placer;
}

qenLocus::MatchType qenLocus::compareTo(const qenLocus* other) const {
  if (other == nullptr || !isSet(getZone()) || !isSet(other->getZone()) || !locus::same(getZone(), other->getZone()))
    return MatchNone;
  if (!isRoomValid() || !other->isRoomValid() || !locus::same(getRoom(), other->getRoom())) return MatchZone;
  if (isPlacerValid() && other->isPlacerValid())
    return locus::same(getPlacer(), other->getPlacer()) ? MatchPlacer : MatchRoom;
  return MatchRoom;
}

bool qenLocus::isLandmark() const { return std::strcmp(getZone(), locus::kLandmarkZone) == 0; }

qenZoneObject* qenLocus::findBestExit(const qenZoneObjectList* exits, MatchType minimum) const {
  if (exits == nullptr) return nullptr;
  const bool byLandmark = isLandmark() && isRoomValid();
  const uint32_t landmarkId = byLandmark ? makeStringID(getRoom()) : 0;
  qenZoneObject* best = nullptr;
  MatchType bestMatch = MatchNone;
  for (int32_t i = 0; i < exits->getCount(); ++i) {
    qenZoneObject* exit = exits->get(i);
    if (exit == nullptr) continue;
    std::string destination;
    uint32_t exitLandmark = 0;
    if (exit->getInteractionType() == qenEnums::INTERACTION_EXITSERVICE) {
      const qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
      if (manager == nullptr) continue;
      const qenEncounterInfo* info = manager->getInfo();
      const char* landmark = info != nullptr && info->getLandmarkName() != nullptr ? info->getLandmarkName() : "";
      destination = std::string("P_NavZone|Main|") + landmark;
      exitLandmark = makeStringID(landmark);
    } else if (const qenDynamicPlacer* placer = qenDynamicPlacer::dynamicCast(exit)) {
      destination = placer->getDestLocus();
      exitLandmark = placer->getLandmarkNameID();
      if (destination.empty()) continue;
    } else {
      continue;
    }
    if (byLandmark) {
      if (exitLandmark == landmarkId) return exit;
      continue;
    }
    igSmartPointer<qenLocus> target = qenLocus::_instantiateRef();
    target->set(destination.c_str());
    const MatchType match = compareTo(target.get());
    if (match >= minimum && (best == nullptr || match > bestMatch)) {
      best = exit;
      bestMatch = match;
    }
  }
  return best;
}

qenZoneObject* qenLocus::computeNextStep(const qenLocus* from, const qenLocus* to, const qenZoneObjectList* exits) {
  if (from == nullptr || to == nullptr) return nullptr;
  NETBASE_LOG(LogSevDetail, Log::Mission, "computeNextStep from %s to %s", from->getLocus(), to->getLocus());
  qenZoneObject* exit = nullptr;
  switch (from->compareTo(to)) {
    case MatchNone:
      exit = to->findBestExit(exits, MatchZone);
      if (exit == nullptr) {
        NETBASE_LOG(LogSevDetail, Log::Mission, "  Unable to find exit to correct zone, trying exit to nav zone");
        set("p_NavZone", "", "");
        exit = findBestExit(exits, MatchZone);
      }
      if (exit == nullptr) {
        NETBASE_LOG(LogSevDetail, Log::Mission, "  Unable to find exit to nav zone, trying exit to main room");
        set(from->getZone(), "Main", "");
        exit = findBestExit(exits, MatchRoom);
      }
      break;
    case MatchZone:
      set(to->getZone(), to->getRoom(), "");
      exit = findBestExit(exits, MatchRoom);
      if (exit == nullptr) {
        NETBASE_LOG(LogSevDetail, Log::Mission, "  Unable to find exit to that room, trying exit to main room");
        set(to->getZone(), "Main", "");
        exit = findBestExit(exits, MatchRoom);
      }
      break;
    case MatchRoom:
      set(to->getLocus());
      return nullptr;
    case MatchPlacer:
      set("");
      return nullptr;
  }
  setToExit(from, exit);
  return exit;
}

void qenLocus::setToExit(const qenLocus* from, qenZoneObject* exit) {
  if (exit == nullptr) {
    NETBASE_LOG(LogSevInfo, Log::Mission, "  Unable to find anywhere to go");
    set("");
    return;
  }
  const char* name = exit->getName() != nullptr ? exit->getName() : "";
  if (exit->getInteractionType() == qenEnums::INTERACTION_EXITSERVICE) {
    NETBASE_LOG(LogSevInfo, Log::Mission, "  Found exit service %s to navzone", name);
    const qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
    const qenRoom* room = manager != nullptr ? manager->getCurrentRoom() : nullptr;
    set(manager != nullptr ? manager->getZoneName() : "", room != nullptr ? room->getEntryName() : "",
        exit->getSpawnPlacerName());
    return;
  }
  const qenDynamicPlacer* placer = qenDynamicPlacer::dynamicCast(exit);
  NETBASE_LOG(LogSevInfo, Log::Mission, "  Found next exit %s to %s", name, placer ? placer->getDestLocus() : "");
  set(from->getZone(), from->getRoom(), placer ? placer->getPlacerName() : "");
}

}  // namespace Zez::Qen
