#include "GameModel/missions/qenMissionSeedInfo.h"

#include <string>

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionSeedInfo, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenMissionSeedInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionSeeds).construct().transient();
}

void qenMissionSeedInfo::addSeed(const char* name) {
  if (!_missionSeeds) _missionSeeds = igStringRefList::_instantiateRef();
  const igStringRef interned(name);
  if (_missionSeeds->find(interned.c_str()) != igStringRefList::kNotFound) return;
  _missionSeeds->append(interned);
}

bool qenMissionSeedInfo::findMissionSeed(const char* name) const {
  if (!_missionSeeds || name == nullptr) return false;
  for (int32_t i = 0; i < _missionSeeds->getCount(); ++i) {
    const char* held = _missionSeeds->get(i);
    if (held != nullptr && qplat::_stricmp(held, name) == 0) return true;
  }
  return false;
}

void qenMissionSeedInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  packOdlObject(this, data, nullptr);
  int32_t count = _missionSeeds ? _missionSeeds->getCount() : 0;
  // A count that cannot travel would leave the names misread: send an empty set instead.
  if (!packedCountFits(count, "qenMissionSeedInfo")) count = 0;
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) data->PutString(_missionSeeds->get(i));
}

void qenMissionSeedInfo::unpack(CPackedData* data) {
  if (!_missionSeeds) _missionSeeds = igStringRefList::_instantiateRef();
  _missionSeeds->setCount(0);
  if (data == nullptr) return;
  parseOdlObject(this, data, nullptr);
  const uint16_t count = data->GetUint16();
  for (uint32_t i = 0; i < count; ++i) {
    const std::string seed = data->GetString();
    // A body cut short: nothing more is read, and the read position past the end tells the caller.
    if (data->GetGetIndex() > data->size()) break;
    _missionSeeds->append(igStringRef(seed.c_str()));
  }
}

}  // namespace Zez::Qen
