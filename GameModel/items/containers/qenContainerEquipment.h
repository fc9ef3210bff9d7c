#pragma once
// What a container's equipment repair tells its caller: a unit moved to another slot, or units
// that could not stay equipped. The servers implement it.
namespace Zez::Qen {

class qenInventoryUnit;

class IInventoryNotification {
 public:
  virtual ~IInventoryNotification() = default;
  // "changedSlot" with the unit moved, or "invalidSlot" with no unit; the character is the
  // owning character's local id, -1 without one.
  virtual void notify(const char* event, qenInventoryUnit* unit, int characterLocalId) = 0;
};

}  // namespace Zez::Qen
