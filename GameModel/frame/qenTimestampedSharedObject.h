#pragma once
// The base of shared objects whose updates travel as datagrams and may arrive late, twice or out
// of order. Each create and update packet starts its class part with a 32-bit millisecond stamp
// that grows from packet to packet; a receiver applies an update only when its stamp is newer
// than the last one it took for that object. Stamps compare in serial-number order, so a clock
// that passes 2^32 milliseconds, or a sender that restarted, does not freeze an object.
#include <cstdint>

#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenTimestampedSharedObject : public qenSharedObject {
  IG_DECLARE_CLASS(qenTimestampedSharedObject, qenSharedObject)

 public:
  // Sender: the stamp of the last packet built. Receiver: the stamp of the last packet taken.
  IG_FIELD(uint32_t, lastUpdateTime);
  // Updates refused in a row for carrying exactly the last stamp.
  IG_FIELD(uint8_t, identicalTimestampCount);

  uint32_t getLastUpdateTime() const { return _lastUpdateTime; }
  double getLastUpdateTimeAsDouble() const { return _lastUpdateTime / 1000.0; }
  int64_t getLastUpdateTimeAsLong() const { return static_cast<int64_t>(_lastUpdateTime) * 1000000; }
  uint8_t getIdenticalTimestampCount() const { return _identicalTimestampCount; }

  // The global clock in the stamps' unit (milliseconds, low 32 bits).
  static uint32_t getCurrentStamp();
  // Serial-number order: true when `stamp` lies less than 2^31 after `reference`. A reference
  // of 0 is a fresh object's (no stamp yet): every stamp but 0 is newer.
  static bool isStampNewer(uint32_t stamp, uint32_t reference) {
    if (reference == 0) return stamp != 0;
    return static_cast<int32_t>(stamp - reference) > 0;
  }

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;
};

}  // namespace Zez::Qen
