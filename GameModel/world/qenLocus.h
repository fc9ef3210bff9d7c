#pragma once
// A place in the world as text: a zone, optionally "|" and a room of it, optionally "|" and a
// placer of that room. A zone written "LANDMARK" (capitals) names a landmark, whose name stands
// in the room part. A locus also picks, among the exits it is given (those of the current room),
// the one that leads closest to it, and works out the next step towards a target with fallbacks
// to the navigation zone and to a zone's main room.
#include "BaseKit/text/qenString.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenZoneObject;
class qenZoneObjectList;

class qenLocus : public igObject {
  IG_DECLARE_CLASS(qenLocus, igObject)

 public:
  // How much of two loci agrees.
  enum MatchType : int32_t { MatchNone = 0, MatchZone = 1, MatchRoom = 2, MatchPlacer = 3 };
  static igMetaEnum* getMatchTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(MatchType*) { return getMatchTypeMetaEnum(); }

  // The longest text that is parsed; a longer one gives three empty parts.
  static constexpr size_t kMaxLength = 255;

  IG_FIELD(igStringRef, locus);  // the whole text
  IG_FIELD(igStringRef, zone);
  IG_FIELD(igStringRef, room);
  IG_FIELD(igStringRef, placer);

  const char* getLocus() const { return text(_locus); }
  const char* getZone() const { return text(_zone); }
  const char* getRoom() const { return text(_room); }
  const char* getPlacer() const { return text(_placer); }
  bool isValid() const { return *getLocus() != '\0'; }
  bool isRoomValid() const { return *getRoom() != '\0'; }
  bool isPlacerValid() const { return *getPlacer() != '\0'; }

  static void parseLocus(const char* text, qenString& zone, qenString& room, qenString& placer);
  // Also reports whether each part is non-empty; any of the three flags may be null.
  static void parseLocus(const char* text, qenString& zone, qenString& room, qenString& placer, bool* hasZone,
                         bool* hasRoom, bool* hasPlacer);
  // The zone part, or the landmark's name for a landmark locus.
  static void parseLocusZone(const char* text, qenString& out);
  // A placer without a room is dropped.
  static igStringRef buildLocus(const char* zone, const char* room, const char* placer);

  // Keeps the whole text and its three parts.
  void set(const char* text);
  // Keeps the built text and the parts as given.
  void set(const char* zone, const char* room, const char* placer);
  void copyFrom(const qenLocus& other);

  MatchType compareTo(const qenLocus* other) const;
  // On the target locus: the exit whose destination matches it best, at least `minimum`; for a
  // landmark target, the first exit to that landmark.
  qenZoneObject* findBestExit(const qenZoneObjectList* exits, MatchType minimum) const;
  // This locus becomes the next step from `from` towards `to`; answers the exit to take, or
  // none when no exit is needed or none leads anywhere.
  qenZoneObject* computeNextStep(const qenLocus* from, const qenLocus* to, const qenZoneObjectList* exits);

 private:
  static const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }
  bool isLandmark() const;
  void setToExit(const qenLocus* from, qenZoneObject* exit);
};

}  // namespace Zez::Qen
