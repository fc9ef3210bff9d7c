#include "GameModel/navigation/qenSurfaceType.h"

#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace surfaceType {
igSmartPointer<qenSurfaceTypeManager>& instance() {
  static igSmartPointer<qenSurfaceTypeManager> manager;
  return manager;
}
}  // namespace surfaceType

IG_IMPLEMENT_CLASS(qenSurfaceType, GameModel, IG_CONCRETE)

void qenSurfaceType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(0);
  IG_F(spawnType);
  IG_F(validForPlayers).def(true);
  IG_F(leftFootSound);
  IG_F(rightFootSound);
  IG_F(color);
  IG_F(outlineColor);
  IG_F(shouldDraw).def(true);
  IG_F(effect);
  IG_F(effectMinVelocity).def(0.0f);
  IG_F(effectSpawnRate).def(1.0f);
  IG_F(effectOnWater).def(0);
}

void qenSurfaceType::initialize() {
  for (int i = 0; i < 4; ++i) {
    _color[i] *= 1.0f / 255.0f;
    _outlineColor[i] *= 1.0f / 255.0f;
  }
}

bool qenSurfaceType::checkControlType(qenEnums::ACTOR_TYPE actorType) const {
  if (actorType == qenEnums::ACTOR_NONE || actorType == qenEnums::ACTOR_FORT) return true;
  return actorType == _spawnType;
}

IG_IMPLEMENT_CLASS(qenSurfaceTypeList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSurfaceType))
IG_NO_FIELDS(qenSurfaceTypeList)

IG_IMPLEMENT_CLASS(qenSurfaceTypeManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenSurfaceTypeList))

void qenSurfaceTypeManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(surfaceTypes).construct();
}

bool qenSurfaceTypeManager::init() {
  igSmartPointer<qenSurfaceTypeManager> manager = qenSurfaceTypeManager::_instantiateRef();
  surfaceType::instance() = manager;
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  std::vector<igSmartPointer<qenSurfaceType>> collected;
  if (!registry->load(kFileName)) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Unable to read ini file \"%s\"", kFileName);
  } else {
    for (int section = 0; section < registry->getSectionCount(); ++section) {
      igSmartPointer<qenSurfaceType> type = qenSurfaceType::_instantiateRef();
      // By index, so two sections of one name each give their own type.
      type->setName(registry->getSectionName(section));
      readObjectFromRegistry(type.get(), registry.get(), section, false, true);
      collected.push_back(type);
    }
  }
  int32_t largest = -1;
  for (const auto& type : collected) largest = std::max(largest, type->getId());
  qenSurfaceTypeList* table = manager->getSurfaceTypes();
  table->setCount(largest + 1);
  for (const auto& type : collected) {
    type->initialize();
    if (type->getId() >= 0) table->set(type->getId(), type.get());
  }
  return true;
}

void qenSurfaceTypeManager::cleanup() { surfaceType::instance() = nullptr; }

qenSurfaceTypeManager* qenSurfaceTypeManager::getInstance() { return surfaceType::instance().get(); }

qenSurfaceType* qenSurfaceTypeManager::getSurfaceTypeByID(int32_t id) const {
  return _surfaceTypes ? _surfaceTypes->get(id) : nullptr;
}

qenSurfaceType* qenSurfaceTypeManager::getSurfaceTypeByName(const char* name) const {
  if (!_surfaceTypes) return nullptr;
  for (int32_t i = 0; i < _surfaceTypes->getCount(); ++i) {
    qenSurfaceType* type = _surfaceTypes->get(i);
    if (type == nullptr) continue;
    const char* own = type->getName() ? type->getName() : "";
    if (qplat::_stricmp(own, name ? name : "") == 0) return type;
  }
  return nullptr;
}

}  // namespace Zez::Qen
