#include "ModelBase/collections/qenSharedMap.h"

#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

void qenLogSharedMapTooLarge(const qenSharedObject* map, size_t count) {
  NETBASE_LOG(LogSevAssert, Log::SharedObject, "Too many items in %s (have %d, max %d)",
              map ? map->getClassName() : "qenSharedMap", static_cast<int>(count), 0xFFFF);
}

}  // namespace Zez::Qen
