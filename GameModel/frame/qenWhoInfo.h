#pragma once
// Listings that answer players' searches: who is online (with a tally per player nation) and who
// looks for a group. Both travel as packet-object lists.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenWhoInfo : public igObject {
  IG_DECLARE_CLASS(qenWhoInfo, igObject)

 public:
  IG_FIELD(igStringRef, fullName);
  IG_FIELD(igStringRef, locationKey);
  IG_FIELD(qenEnums::Nation, nation);

  IG_GETSET(fullName, FullName)
  IG_GETSET(locationKey, LocationKey)
  IG_GETSET(nation, Nation)

  void initialize(const char* fullName, const char* locationKey, qenEnums::Nation nation) {
    _fullName = fullName;
    _locationKey = locationKey;
    _nation = nation;
  }
};

class qenWhoInfoList : public qenTPacketObjectList<qenWhoInfo> {
  IG_DECLARE_CLASS(qenWhoInfoList, qenTPacketObjectList<qenWhoInfo>)

 public:
  static constexpr int kTallyCount = qenEnums::PLAYER_NATION_MAX;

  IG_FIELD(bool, system);
  IG_FIELD(int32_t, total);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD_ARRAY(int32_t, nationTally, kTallyCount);

  IG_GETSET(system, System)
  IG_GETSET(total, Total)
  IG_GETSET(nation, Nation)

  int getTallyCount() const { return kTallyCount; }
  // Zeroes the tallies; entries, system flag, total and nation stay.
  void clear();
  // Only the four player nations have a tally: another nation is logged and ignored.
  void addToNationTally(qenEnums::Nation nation, int amount);
  // 0 for a nation without a tally.
  int getNationTally(qenEnums::Nation nation) const;
};

class qenLFGWhoInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenLFGWhoInfo, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int32_t, level);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(igStringRef, locationKey);
  IG_FIELD(igStringRef, comment);

  IG_GETSET(name, Name)
  IG_GETSET(level, Level)
  IG_GETSET(career, Career)
  IG_GETSET(locationKey, LocationKey)
  IG_GETSET(comment, Comment)
};

class qenLFGWhoInfoList : public qenTPacketObjectList<qenLFGWhoInfo> {
  IG_DECLARE_CLASS(qenLFGWhoInfoList, qenTPacketObjectList<qenLFGWhoInfo>)
};

using w_qenWhoInfoListRef = qenRpcByContents<qenWhoInfoList, "qenWhoInfoListRef">;
using w_qenLFGWhoInfoListRef = qenRpcByContents<qenLFGWhoInfoList, "qenLFGWhoInfoListRef">;

}  // namespace Zez::Qen
