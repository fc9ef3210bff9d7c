#include "platform/linkhub/qenInstanceManager.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igLibrary.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

IG_LIBRARY(LinkHub)

IG_IMPLEMENT_CLASS(qenInstanceManager, LinkHub, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenInstanceManager)

bool qenInstanceManager::init(const char* path) {
  m_path = path ? path : "";
  m_initialized = true;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  return registry->load(m_path.c_str());
}

void qenInstanceManager::cleanup() {
  m_path.clear();
  m_initialized = false;
}

}  // namespace Zez::Qen
