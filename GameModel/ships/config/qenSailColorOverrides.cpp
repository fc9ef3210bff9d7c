#include "GameModel/ships/config/qenSailColorOverrides.h"

#include "GameModel/ships/config/qenShipCustomization.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSailColorOverrides, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSailColorOverrides)

void qenSailColorOverrides::addSailColor(const std::string& name, igVec3f colour) { _colors[name] = colour; }

void qenSailColorOverrides::addSailColor(const std::string& name, unsigned int packed) {
  igVec3f colour;
  colour.unpackColor(kShipColorFormat, packed);
  _colors[name] = colour;
}

const igVec3f* qenSailColorOverrides::getSailColor(const std::string& name) const {
  const auto found = _colors.find(name);
  return found == _colors.end() ? nullptr : &found->second;
}

void qenSailColorOverrides::pack(CPackedData* data) const {
  data->PutInt32(static_cast<int32_t>(_colors.size()));
  for (const auto& [name, colour] : _colors) {
    data->PutString(name);
    data->PutInt32(static_cast<int32_t>(colour.packColor(kShipColorFormat, 1.0F)));
  }
}

void qenSailColorOverrides::unpack(CPackedData* data) {
  const int32_t count = data->GetInt32();
  for (int32_t i = 0; i < count; ++i) {
    // A forged count would read on past the body.
    if (data->GetGetIndex() >= data->size()) {
      NETBASE_LOG(LogSevError, Log::ShipInitialization, "Sail colour overrides end after %d of %d entries", i, count);
      return;
    }
    const std::string name = data->GetString();
    addSailColor(name, static_cast<unsigned int>(data->GetInt32()));
  }
}

}  // namespace Zez::Qen
