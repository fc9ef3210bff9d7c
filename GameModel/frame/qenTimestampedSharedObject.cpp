#include "GameModel/frame/qenTimestampedSharedObject.h"

#include "BaseKit/data/qenTimeAndMath.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTimestampedSharedObject, GameModel, IG_ABSTRACT)
void qenTimestampedSharedObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lastUpdateTime).def(0u);
  IG_F(identicalTimestampCount).def(uint8_t{0});
}

namespace timestampedSharedObject {

const char* packetTypeName(qenEnums::PacketType type) {
  const igMetaEnum* names = qenEnums::getPacketTypeMetaEnum();
  const char* name = names ? names->getEnumName(type) : nullptr;
  return name ? name : "";
}

}  // namespace timestampedSharedObject

uint32_t qenTimestampedSharedObject::getCurrentStamp() {
  return static_cast<uint32_t>(getGlobalTimeAsLong() / 1000000);
}

void qenTimestampedSharedObject::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener*) {
  using timestampedSharedObject::packetTypeName;
  const int64_t clock = getGlobalTimeAsLong();
  uint32_t now = static_cast<uint32_t>(clock / 1000000);
  if (!isStampNewer(now, _lastUpdateTime)) {
    // Faster than one packet per millisecond: run ahead of the clock to keep stamps growing.
    const int32_t ahead = static_cast<int32_t>(_lastUpdateTime - now);
    if (ahead > 10) {
      NETBASE_LOG(LogSevError, Log::TimestampedSharedObject, "Sending updates for %s %d way too quickly (count = %d).",
                  getClassName(), getLocalId(), ahead + 2);
    }
    NETBASE_LOG(LogSevInfo, Log::TimestampedSharedObject,
                "Tried sending %s with duplicate timestamp at %d (%lld) for %s %d", packetTypeName(type),
                static_cast<int>(now), static_cast<long long>(clock), getClassName(), getLocalId());
    now = _lastUpdateTime + 1;
  }
  _lastUpdateTime = now;
  NETBASE_LOG(LogSevDetail, Log::TimestampedSharedObject, "Sending %s at %d (%lld) for %s %d", packetTypeName(type),
              static_cast<int>(now), static_cast<long long>(clock), getClassName(), getLocalId());
  if (packet) packet->PutUint32(now);
}

bool qenTimestampedSharedObject::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  using timestampedSharedObject::packetTypeName;
  if (packet == nullptr) return false;
  const uint32_t stamp = packet->GetUint32();
  if (type != qenEnums::PACKET_UPDATE) {
    // A create carries the sender's state as of its stamp: older updates still in flight must
    // not overwrite it.
    _lastUpdateTime = stamp;
    _identicalTimestampCount = 0;
    return true;
  }
  if (isStampNewer(stamp, _lastUpdateTime)) {
    NETBASE_LOG(LogSevDetail, Log::TimestampedSharedObject, "Accepting %s at %d (lastupdate %d) for %s %d",
                packetTypeName(type), static_cast<int>(stamp), static_cast<int>(_lastUpdateTime), getClassName(),
                getLocalId());
    _lastUpdateTime = stamp;
    _identicalTimestampCount = 0;
    return true;
  }
  if (stamp == _lastUpdateTime) {
    NETBASE_LOG(LogSevInfo, Log::TimestampedSharedObject, "Refusing %s at %d (identical lastupdate) for %s %d",
                packetTypeName(type), static_cast<int>(stamp), getClassName(), getLocalId());
    ++_identicalTimestampCount;
    if (_identicalTimestampCount > 1) {
      NETBASE_LOG(LogSevAssert, Log::TimestampedSharedObject, "Refused %s %d %d times due to identical timestamps.",
                  getClassName(), getLocalId(), static_cast<int>(_identicalTimestampCount));
    }
    return false;
  }
  NETBASE_LOG(LogSevInfo, Log::TimestampedSharedObject, "Refusing %s at %d (lastupdate %d) for %s %d",
              packetTypeName(type), static_cast<int>(stamp), static_cast<int>(_lastUpdateTime), getClassName(),
              getLocalId());
  return false;
}

void qenTimestampedSharedObject::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  classData->setUdpUpdates(true);
  classData->removeField(k_lastUpdateTime);
  classData->removeField(k_identicalTimestampCount);
  qenSharedObject::fillFieldList(classData);
}

}  // namespace Zez::Qen
