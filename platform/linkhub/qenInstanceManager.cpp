#include "platform/linkhub/qenInstanceManager.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igLibrary.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

IG_LIBRARY(LinkHub)

IG_IMPLEMENT_CLASS(qenInstanceManager, LinkHub, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenInstanceManager)

bool qenInstanceManager::init(const char* path) {
  _path = path ? path : "";
  _initialized = true;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  return registry->load(_path.c_str());
}

void qenInstanceManager::cleanup() {
  _path.clear();
  _initialized = false;
}

}  // namespace Zez::Qen
