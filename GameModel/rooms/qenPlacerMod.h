#pragma once
// How a room differs from its files, placer by placer. Mods are static data read from a room's
// modification file and name their placer by name: switch it on or off, add an extra placer from
// a placer file, put a sound, a particle effect or a prop on it. Deltas are the replicated form a
// room record carries and name their placer by its index in the room's placer list.
#include <cstdint>
#include <string>

#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenRoom;

// Everything that refers to a placer by name.
class qenPlacerBase : public igObject {
  IG_DECLARE_CLASS(qenPlacerBase, igObject)

 public:
  IG_FIELD(igStringRef, placerName);
  IG_GETSET(placerName, PlacerName)

  // Sort order of mod lists: the placer names of two list slots, ignoring case.
  static int comparePlacerNames(const void* a, const void* b, void* user);
};

class qenPlacerMod : public qenPlacerBase {
  IG_DECLARE_CLASS(qenPlacerMod, qenPlacerBase)

 public:
  IG_FIELD(bool, placerActive);
  IG_FIELD(uint32_t, placerID);  // recorded when the mod is applied

  IG_GETSET(placerActive, PlacerActive)
  IG_GETSET(placerID, PlacerID)
  std::string getDescription() const;
};

class qenExtraPlacer : public qenPlacerBase {
  IG_DECLARE_CLASS(qenExtraPlacer, qenPlacerBase)

 public:
  IG_FIELD(igStringRef, fileName);  // base name of a placer file
  IG_FIELD(igMatrix44f, matrix);
  IG_FIELD(bool, hasFixedTransform);

  IG_GETSET(fileName, FileName)
  igMatrix44f& getMatrix() { return _matrix; }
  void setMatrix(const igMatrix44f& matrix) { _matrix = matrix; }
  IG_GETSET(hasFixedTransform, HasFixedTransform)
  std::string getDescription() const;
};

class qenSoundMod : public qenPlacerBase {
  IG_DECLARE_CLASS(qenSoundMod, qenPlacerBase)

 public:
  IG_FIELD(igStringRef, soundName);
  IG_FIELD(uint32_t, placerID);

  IG_GETSET(soundName, SoundName)
  IG_GETSET(placerID, PlacerID)
  std::string getDescription() const;
};

class qenAttachPropMod : public qenPlacerBase {
  IG_DECLARE_CLASS(qenAttachPropMod, qenPlacerBase)

 public:
  IG_FIELD(igStringRef, propName);
  IG_FIELD(uint32_t, placerID);

  IG_GETSET(propName, PropName)
  IG_GETSET(placerID, PlacerID)
  std::string getDescription() const;
};

class qenParticleMod : public qenPlacerBase {
  IG_DECLARE_CLASS(qenParticleMod, qenPlacerBase)

 public:
  IG_FIELD(igStringRef, particleName);
  IG_FIELD(uint32_t, placerID);

  IG_GETSET(particleName, ParticleName)
  IG_GETSET(placerID, PlacerID)
  std::string getDescription() const;
};

// What the five mod lists share: sorting by placer name and the joined description. Empty
// slots are skipped.
template <class T>
class qenTPlacerBaseList : public igTObjectList<T> {
 public:
  // None for an empty slot or an entry of another class (a file may hold anything).
  T* get(int32_t index) const { return T::dynamicCast(igObjectList::get(index)); }
  void sort() { this->bubbleSort(&qenPlacerBase::comparePlacerNames, nullptr); }
  // The entries' descriptions, one per line.
  std::string getDescription() const {
    std::string text;
    bool first = true;
    for (int32_t i = 0; i < this->getCount(); ++i) {
      const T* entry = this->get(i);
      if (entry == nullptr) continue;
      if (!first) text += "\r\n";
      text += entry->getDescription();
      first = false;
    }
    return text;
  }
};

class qenPlacerModList : public qenTPlacerBaseList<qenPlacerMod> {
  IG_DECLARE_CLASS(qenPlacerModList, qenTPlacerBaseList<qenPlacerMod>)

 public:
  // Switches each named placer to the mod's activity; false when a placer was missing.
  bool modifyPlacers(qenRoom* room);
};

class qenExtraPlacerList : public qenTPlacerBaseList<qenExtraPlacer> {
  IG_DECLARE_CLASS(qenExtraPlacerList, qenTPlacerBaseList<qenExtraPlacer>)

 public:
  // Adds every entry to the room; true when each gave a placer.
  bool addExtraPlacers(qenRoom* room, bool flag);
  qenExtraPlacer* findExtraPlacer(const char* name) const;
};

class qenSoundModList : public qenTPlacerBaseList<qenSoundMod> {
  IG_DECLARE_CLASS(qenSoundModList, qenTPlacerBaseList<qenSoundMod>)

 public:
  bool modifyPlacers(qenRoom* room);
  void fixPlacerIDs(qenRoom* room);
};

class qenAttachPropModList : public qenTPlacerBaseList<qenAttachPropMod> {
  IG_DECLARE_CLASS(qenAttachPropModList, qenTPlacerBaseList<qenAttachPropMod>)

 public:
  bool modifyPlacers(qenRoom* room);
};

class qenParticleModList : public qenTPlacerBaseList<qenParticleMod> {
  IG_DECLARE_CLASS(qenParticleModList, qenTPlacerBaseList<qenParticleMod>)

 public:
  bool modifyPlacers(qenRoom* room);
  void fixPlacerIDs(qenRoom* room);
};

// --- deltas -------------------------------------------------------------------------------------

class qenPlacerDelta : public igObject {
  IG_DECLARE_CLASS(qenPlacerDelta, igObject)

 public:
  IG_FIELD(uint32_t, placerID);
  IG_FIELD(bool, active);

  IG_GETSET(placerID, PlacerID)
  IG_GETSET(active, Active)
};

class qenSoundDelta : public igObject {
  IG_DECLARE_CLASS(qenSoundDelta, igObject)

 public:
  IG_FIELD(uint32_t, placerID);
  IG_FIELD(igStringRef, soundName);

  IG_GETSET(placerID, PlacerID)
  IG_GETSET(soundName, SoundName)
};

class qenParticleDelta : public igObject {
  IG_DECLARE_CLASS(qenParticleDelta, igObject)

 public:
  IG_FIELD(uint32_t, placerID);
  IG_FIELD(igStringRef, particleName);

  IG_GETSET(placerID, PlacerID)
  IG_GETSET(particleName, ParticleName)
};

class qenPlacerDeltaList : public qenTPacketObjectList<qenPlacerDelta> {
  IG_DECLARE_CLASS(qenPlacerDeltaList, qenTPacketObjectList<qenPlacerDelta>)

 public:
  // 0 and false for an index without a placer delta.
  uint32_t getPlacerID(int index) const;
  bool getPlacerActive(int index) const;
};

class qenSoundDeltaList : public qenTPacketObjectList<qenSoundDelta> {
  IG_DECLARE_CLASS(qenSoundDeltaList, qenTPacketObjectList<qenSoundDelta>)
};

class qenParticleDeltaList : public qenTPacketObjectList<qenParticleDelta> {
  IG_DECLARE_CLASS(qenParticleDeltaList, qenTPacketObjectList<qenParticleDelta>)
};

class qenExtraPlacerPacketList : public qenTPacketObjectList<qenExtraPlacer> {
  IG_DECLARE_CLASS(qenExtraPlacerPacketList, qenTPacketObjectList<qenExtraPlacer>)
};

}  // namespace Zez::Qen
