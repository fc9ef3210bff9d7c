#pragma once
// A package of loot in a loot box: gold, stacks of items with the characters' claims, the display
// text of whoever provided it, and the deadline after which the box reports it as timed out.
#include <cstdint>

#include "GameModel/items/lists/qenLootStackList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCaptainInfo;
class qenInventoryType;
class qenStringKeyDesc;

class qenLootPackage : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootPackage, qenSharedObject)

 public:
  IG_FIELD(int64_t, gold);
  IG_FIELD(igSmartPointer<qenLootStackList>, stackList);
  // Not a replicated field: every packet carries it after the fields' part.
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, provider);
  // Seconds since the epoch at and after which the package has timed out; 0 or less: never.
  IG_FIELD(int64_t, deadline);
  // Set by the package's creator; nothing here reads it.
  IG_FIELD(bool, overflow);

  IG_GETSET(gold, Gold)
  IG_GET(deadline, Deadline)
  IG_GETSET(overflow, Overflow)
  // Nothing for 0; otherwise adds (a negative amount takes away, without bound) and marks dirty.
  void addGold(int64_t amount);
  // Marks the package dirty.
  void setDeadline(int64_t deadline);

  qenStringKeyDesc* getProvider() const { return _provider.get(); }
  // The captain's display name.
  void setProviderInfo(const qenCaptainInfo* captain);
  // A localised text key.
  void setProviderKey(const char* key);

  const qenLootStackList* getStackList() const { return _stackList.get(); }
  int getStackCount() const;
  // Null for an index outside the list.
  qenLootStack* getStack(int index) const;
  // No gold and no stack.
  bool isEmpty() const;

  // Adds to the stack of the very same type, or makes a new stack (into the database when asked);
  // null, and no change, for an amount of 0.
  qenLootStack* addStack(const qenInventoryType* type, int amount, bool addToDatabase);
  // The other package's gold and stacks; not its claims, provider, deadline or flag.
  void addLootPackage(const qenLootPackage* other);
  // An undecided claim of the character on every stack present.
  void initLootClaim(int charID);
  // Scales the gold (rounded up) and the items (rounded up after taking 0.01 off); an item factor
  // of 0 drops every stack, 1 keeps them as they are.
  void adjustLoot(float goldFactor, float itemFactor);
  // The content, to the log.
  void report() const;

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
};

}  // namespace Zez::Qen
