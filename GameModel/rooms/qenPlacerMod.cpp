#include "GameModel/rooms/qenPlacerMod.h"

#include <cstdio>

#include "GameModel/rooms/qenRoom.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace placerMod {

const char* text(const char* s) { return s ? s : ""; }

std::string format(const char* pattern, const char* a, const char* b) {
  const int length = std::snprintf(nullptr, 0, pattern, text(a), text(b));
  std::string out(static_cast<size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, text(a), text(b));
  return out;
}

// The placer a mod names, with its index recorded in the mod; none when the room lacks it.
template <class Mod>
qenRoomPlacer* placerFor(qenRoom* room, Mod* mod) {
  qenRoomPlacer* placer = room ? room->getPlacer(mod->getPlacerName()) : nullptr;
  if (placer != nullptr) mod->setPlacerID(placer->getID());
  return placer;
}

const char* roomNameOf(qenRoom* room) { return room ? room->getEntryName() : ""; }

}  // namespace placerMod

// --- records -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPlacerBase, GameModel, IG_CONCRETE)
void qenPlacerBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placerName).def("");
}

int qenPlacerBase::comparePlacerNames(const void* a, const void* b, void*) {
  const qenPlacerBase* left = qenPlacerBase::dynamicCast(*static_cast<igObject* const*>(a));
  const qenPlacerBase* right = qenPlacerBase::dynamicCast(*static_cast<igObject* const*>(b));
  return qplat::_stricmp(placerMod::text(left ? left->getPlacerName() : nullptr),
                         placerMod::text(right ? right->getPlacerName() : nullptr));
}

IG_IMPLEMENT_CLASS(qenPlacerMod, GameModel, IG_CONCRETE)
void qenPlacerMod::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placerActive).def(false);
  IG_F(placerID).def(0u).transient();
}

std::string qenPlacerMod::getDescription() const {
  return placerMod::format("%s Placer Active: %s", getPlacerName(), _placerActive ? "true" : "false");
}

IG_IMPLEMENT_CLASS(qenExtraPlacer, GameModel, IG_CONCRETE)
void qenExtraPlacer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileName).def("");
  IG_F(matrix).def(igMatrix44f::identity());
  IG_F(hasFixedTransform).def(false);
}

std::string qenExtraPlacer::getDescription() const {
  return placerMod::format("%s Filename: %s", getPlacerName(), getFileName());
}

IG_IMPLEMENT_CLASS(qenSoundMod, GameModel, IG_CONCRETE)
void qenSoundMod::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(soundName);
  IG_F(placerID).def(0u).transient();
}

std::string qenSoundMod::getDescription() const {
  return placerMod::format("Add Sound %s to placer %s", getSoundName(), getPlacerName());
}

IG_IMPLEMENT_CLASS(qenAttachPropMod, GameModel, IG_CONCRETE)
void qenAttachPropMod::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(propName);
  IG_F(placerID).def(0u).transient();
}

std::string qenAttachPropMod::getDescription() const {
  return placerMod::format("Add prop %s to placer %s", getPropName(), getPlacerName());
}

IG_IMPLEMENT_CLASS(qenParticleMod, GameModel, IG_CONCRETE)
void qenParticleMod::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(particleName);
  IG_F(placerID).def(0u).transient();
}

std::string qenParticleMod::getDescription() const {
  return placerMod::format("Add Effect %s to placer %s", getParticleName(), getPlacerName());
}

// --- mod lists -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPlacerModList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPlacerMod))
IG_NO_FIELDS(qenPlacerModList)

bool qenPlacerModList::modifyPlacers(qenRoom* room) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenPlacerMod* mod = get(i);
    if (mod == nullptr) continue;
    qenRoomPlacer* placer = placerMod::placerFor(room, mod);
    if (placer == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Encounter, "Unable to find placer for mod %s",
                  placerMod::text(mod->getPlacerName()));
      ok = false;
      continue;
    }
    if (placer->getActive() && !mod->getPlacerActive()) {
      placer->hide(room);
      placer->deactivate(room);
    } else if (!placer->getActive() && mod->getPlacerActive()) {
      placer->activate(room);
      placer->show(room);
    }
  }
  return ok;
}

IG_IMPLEMENT_CLASS(qenExtraPlacerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenExtraPlacer))
IG_NO_FIELDS(qenExtraPlacerList)

bool qenExtraPlacerList::addExtraPlacers(qenRoom* room, bool flag) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenExtraPlacer* extra = get(i);
    if (extra == nullptr) continue;
    if (room == nullptr || !room->addExtraPlacer(extra, flag)) ok = false;
  }
  return ok;
}

qenExtraPlacer* qenExtraPlacerList::findExtraPlacer(const char* name) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenExtraPlacer* extra = get(i);
    if (extra != nullptr && qplat::_stricmp(placerMod::text(extra->getPlacerName()), placerMod::text(name)) == 0)
      return extra;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenSoundModList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSoundMod))
IG_NO_FIELDS(qenSoundModList)

bool qenSoundModList::modifyPlacers(qenRoom* room) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenSoundMod* mod = get(i);
    if (mod == nullptr) continue;
    if (placerMod::placerFor(room, mod) == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Encounter, "Unable to find placer %s to add sound mod %s in room %s",
                  placerMod::text(mod->getPlacerName()), placerMod::text(mod->getSoundName()),
                  placerMod::roomNameOf(room));
      ok = false;
      continue;
    }
    if (qenRoomMgrBase* manager = qenRoomMgrBase::getInstance())
      manager->addSoundToPlacer(room, mod->getPlacerID(), mod->getSoundName());
  }
  return ok;
}

void qenSoundModList::fixPlacerIDs(qenRoom* room) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenSoundMod* mod = get(i);
    if (mod != nullptr && placerMod::placerFor(room, mod) == nullptr)
      NETBASE_LOG(LogSevWarning, Log::Encounter, "Unable to find placer %s for sound mod",
                  placerMod::text(mod->getPlacerName()));
  }
}

IG_IMPLEMENT_CLASS(qenAttachPropModList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAttachPropMod))
IG_NO_FIELDS(qenAttachPropModList)

bool qenAttachPropModList::modifyPlacers(qenRoom* room) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenAttachPropMod* mod = get(i);
    if (mod == nullptr) continue;
    qenRoomPlacer* placer = placerMod::placerFor(room, mod);
    if (placer == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Encounter, "Unable to find placer %s to attach prop %s in room %s",
                  placerMod::text(mod->getPlacerName()), placerMod::text(mod->getPropName()),
                  placerMod::roomNameOf(room));
      ok = false;
      continue;
    }
    placer->setPropFilename(mod->getPropName());
  }
  return ok;
}

IG_IMPLEMENT_CLASS(qenParticleModList, GameModel, IG_CONCRETE | IG_ELEMENT(qenParticleMod))
IG_NO_FIELDS(qenParticleModList)

bool qenParticleModList::modifyPlacers(qenRoom* room) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenParticleMod* mod = get(i);
    if (mod == nullptr) continue;
    if (placerMod::placerFor(room, mod) == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Encounter, "Unable to find placer %s for particle mod %s in room %s",
                  placerMod::text(mod->getPlacerName()), placerMod::text(mod->getParticleName()),
                  placerMod::roomNameOf(room));
      ok = false;
      continue;
    }
    if (qenRoomMgrBase* manager = qenRoomMgrBase::getInstance())
      manager->addParticleToPlacer(room, mod->getPlacerID(), mod->getParticleName());
  }
  return ok;
}

void qenParticleModList::fixPlacerIDs(qenRoom* room) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenParticleMod* mod = get(i);
    if (mod != nullptr && placerMod::placerFor(room, mod) == nullptr)
      NETBASE_LOG(LogSevWarning, Log::Encounter, "Unable to find placer %s for particle mod",
                  placerMod::text(mod->getPlacerName()));
  }
}

// --- deltas --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPlacerDelta, GameModel, IG_CONCRETE)
void qenPlacerDelta::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placerID).def(0u);
  IG_F(active).def(false);
}

IG_IMPLEMENT_CLASS(qenSoundDelta, GameModel, IG_CONCRETE)
void qenSoundDelta::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placerID).def(0u);
  IG_F(soundName);
}

IG_IMPLEMENT_CLASS(qenParticleDelta, GameModel, IG_CONCRETE)
void qenParticleDelta::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(placerID).def(0u);
  IG_F(particleName);
}

IG_IMPLEMENT_CLASS(qenPlacerDeltaList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPlacerDelta))
IG_NO_FIELDS(qenPlacerDeltaList)

uint32_t qenPlacerDeltaList::getPlacerID(int index) const {
  const qenPlacerDelta* delta =
      index >= 0 && index < getCount() ? qenPlacerDelta::dynamicCast(getUntyped(index)) : nullptr;
  return delta ? delta->getPlacerID() : 0;
}

bool qenPlacerDeltaList::getPlacerActive(int index) const {
  const qenPlacerDelta* delta =
      index >= 0 && index < getCount() ? qenPlacerDelta::dynamicCast(getUntyped(index)) : nullptr;
  return delta ? delta->getActive() : false;
}

IG_IMPLEMENT_CLASS(qenSoundDeltaList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSoundDelta))
IG_NO_FIELDS(qenSoundDeltaList)

IG_IMPLEMENT_CLASS(qenParticleDeltaList, GameModel, IG_CONCRETE, IG_DEPENDS(qenParticleDelta))
IG_NO_FIELDS(qenParticleDeltaList)

IG_IMPLEMENT_CLASS(qenExtraPlacerPacketList, GameModel, IG_CONCRETE, IG_DEPENDS(qenExtraPlacer))
IG_NO_FIELDS(qenExtraPlacerPacketList)

}  // namespace Zez::Qen
