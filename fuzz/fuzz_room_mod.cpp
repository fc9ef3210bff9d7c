// A room's modification file on arbitrary bytes: a room with a few placers reads it from a
// temporary game folder and applies every list of it. The sorted lists must come out in order of
// their placer names, and every mod that found its placer must hold that placer's index.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzGameFolder.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenRoom.h"
#include "NetBase/util/GamePaths.h"

namespace fuzzRoomMod {

using namespace Zez;
using namespace Zez::Qen;

template <class List>
void expectSorted(const List* list) {
  if (list == nullptr) return;
  for (int32_t i = 1; i < list->getCount(); ++i) {
    igObject* previous = list->igObjectList::get(i - 1);
    igObject* next = list->igObjectList::get(i);
    if (qenPlacerBase::comparePlacerNames(&previous, &next, nullptr) > 0) std::abort();
  }
}

template <class List>
void expectIndices(qenRoom* room, const List* list) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const auto* mod = list->get(i);
    if (mod == nullptr) continue;
    const qenRoomPlacer* placer = room->getPlacer(mod->getPlacerName());
    if (placer != nullptr && placer->getID() != mod->getPlacerID()) std::abort();
  }
}

}  // namespace fuzzRoomMod

using namespace fuzzRoomMod;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    fuzzGameFolder::make("roommodfuzz", "data/World/Rooms/hb");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/World/Rooms/hb/hb_day.modinfo", data, size);

  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  room->setName("hb");
  for (const char* name : {"gate", "Bell", "torch", ""}) {
    igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
    placer->setName(name);
    room->addPlacer(placer.get());
  }
  room->loadRoomMod((MakeFullPath("data\\World\\Rooms", "hb") + "\\hb_day.rminfo").c_str());
  if (qenRoomMod* mod = room->getRoomMod()) {
    mod->addExtraPlacers(room.get(), true);
    mod->modifyPlacers(room.get());
    mod->modifySounds(room.get());
    mod->modifyParticles(room.get());
    mod->modifyProps(room.get());
    mod->fixPlacerIDs(room.get());
    expectSorted(mod->getModList());
    expectSorted(mod->getExtraPlacers());
    expectSorted(mod->getSoundModList());
    expectSorted(mod->getParticleModList());
    expectIndices(room.get(), mod->getModList());
    expectIndices(room.get(), mod->getSoundModList());
    expectIndices(room.get(), mod->getParticleModList());
    expectIndices(room.get(), mod->getAttachPropList());
    (void)mod->getModList()->getDescription();
  }
  return 0;
}
