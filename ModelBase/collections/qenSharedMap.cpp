#include "ModelBase/collections/qenSharedMap.h"

#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

void qenLogSharedMapTooLarge(const qenSharedObject* map, size_t count) {
  NETBASE_LOG(LogSevAssert, Log::SharedObject, "Too many items in %s (have %d, max %d)",
              map ? map->getClassName() : "qenSharedMap", static_cast<int>(count), 0xFFFF);
}

void qenLogSharedMapMissingValue(int64_t id, qenEnums::PacketType type) {
  const igMetaEnum* names = qenEnums::getPacketTypeMetaEnum();
  const char* typeName = names ? names->getEnumName(type) : nullptr;
  NETBASE_LOG(LogSevAssert, Log::SharedObject,
              "qenSharedMap::preParsePacket(): Failed to find shared object with ID %llx for packet type %s.",
              static_cast<unsigned long long>(id), typeName ? typeName : "");
}

void qenLogSharedMapRefusedValue(const qenSharedObject* map, const qenSharedObject* value) {
  NETBASE_LOG(LogSevAssert, Log::SharedObject,
              "qenSharedMap::preParsePacket(): Refused object %llX of type %s in map %llX of type %s",
              static_cast<unsigned long long>(value->getId()), value->getClassName(),
              static_cast<unsigned long long>(map->getId()), map->getClassName());
}

bool qenSharedMapIsSelfOrAncestor(const qenSharedObject* start, const qenSharedObject* object) {
  int steps = 0;
  for (const qenSharedObject* o = start; o != nullptr && steps < 4096; o = o->getParent(), ++steps)
    if (o == object) return true;
  return false;
}

}  // namespace Zez::Qen
