#include "GameModel/rooms/qenRoomEntry.h"

#include <string>

#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace roomEntry {

// An unset text never matches, not even an unset one.
bool matches(const char* value, const char* wanted) {
  return value != nullptr && wanted != nullptr && qplat::_stricmp(value, wanted) == 0;
}

}  // namespace roomEntry

IG_IMPLEMENT_CLASS(qenRoomEntry, GameModel, IG_CONCRETE, IG_DEPENDS(qenRoomMod, qenRoom))
void qenRoomEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roomFile).def("");
  IG_F(roomInfoFile).def("");
  IG_F(name).def("");
  IG_F(title).def("");
  IG_F(musicThemeOverride).def("");
  IG_F(roomMod).construct();
  IG_F(room).transient();
}

igSmartPointer<qenRoom> qenRoomEntry::loadRoom() const {
  const char* stem = getRoomFile();
  const char* info = getRoomInfoFile();
  const std::string roomPath = MakeFullRoomPath(stem) + ".room";
  const std::string infoPath = MakeFullPath("data\\World\\Rooms", stem ? stem : "") + "\\" + (info ? info : "");
  return qenRoom::readFromFile(roomPath.c_str(), infoPath.c_str());
}

qenRoom* qenRoomEntry::getCachedRoom() {
  if (!_room) _room = loadRoom();
  return _room.get();
}

qenExtraPlacer* qenRoomEntry::findExtraPlacer(const char* name) const {
  if (!_roomMod || !_roomMod->getExtraPlacers()) return nullptr;
  return _roomMod->getExtraPlacers()->findExtraPlacer(name);
}

IG_IMPLEMENT_CLASS(qenRoomEntryList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRoomEntry))
IG_NO_FIELDS(qenRoomEntryList)

const char* qenRoomEntryList::findRoomFileFromRoomName(const char* name) const {
  const qenRoomEntry* entry = findRoomEntryFromRoomName(name);
  return entry ? entry->getRoomFile() : nullptr;
}

qenRoomEntry* qenRoomEntryList::findRoomEntryFromRoomFile(const char* file) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRoomEntry* entry = get(i);
    if (entry != nullptr && roomEntry::matches(entry->getRoomFile(), file)) return entry;
  }
  return nullptr;
}

qenRoomEntry* qenRoomEntryList::findRoomEntryFromRoomName(const char* name) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRoomEntry* entry = get(i);
    if (entry != nullptr && roomEntry::matches(entry->getName(), name)) return entry;
  }
  return nullptr;
}

}  // namespace Zez::Qen
