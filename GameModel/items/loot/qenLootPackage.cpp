#include "GameModel/items/loot/qenLootPackage.h"

#include <cmath>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootPackage, GameModel, IG_CONCRETE, IG_DEPENDS(qenLootStackList))
void qenLootPackage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gold).def(int64_t{0});
  IG_F(stackList).construct();
  IG_F(provider).construct();
  IG_F(deadline).def(int64_t{0});
  IG_F(overflow).def(false);
}

void qenLootPackage::addGold(int64_t amount) {
  if (amount == 0) return;
  _gold += amount;
  markDirty();
}

void qenLootPackage::setDeadline(int64_t deadline) {
  _deadline = deadline;
  markDirty();
}

void qenLootPackage::setProviderInfo(const qenCaptainInfo* captain) {
  if (captain != nullptr && _provider) captain->populateNameDesc(_provider.get());
}

void qenLootPackage::setProviderKey(const char* key) {
  if (!_provider) return;
  _provider->clear();
  _provider->setFormat(key, true, false);
}

int qenLootPackage::getStackCount() const { return _stackList ? _stackList->getCount() : 0; }

qenLootStack* qenLootPackage::getStack(int index) const { return _stackList ? _stackList->get(index) : nullptr; }

bool qenLootPackage::isEmpty() const { return _gold == 0 && getStackCount() == 0; }

qenLootStack* qenLootPackage::addStack(const qenInventoryType* type, int amount, bool addToDatabase) {
  if (amount == 0) return nullptr;
  for (int i = 0; i < getStackCount(); ++i) {
    qenLootStack* stack = getStack(i);
    if (stack != nullptr && stack->getCargoType() == type) {
      // A negative amount may take the stack to 0 or below; it stays all the same.
      stack->setAmount(stack->getAmount() + amount);
      return stack;
    }
  }
  if (!_stackList) _stackList = qenLootStackList::_instantiateRef();
  igSmartPointer<qenLootStack> stack = qenLootStack::_instantiateRef();
  // The stack only refers to the type; it never changes it.
  stack->setCargoType(const_cast<qenInventoryType*>(type));
  stack->setAmount(amount);
  if (addToDatabase) stack->addToDatabase(-1);
  _stackList->append(stack.get(), false);
  return stack.get();
}

void qenLootPackage::addLootPackage(const qenLootPackage* other) {
  if (other == nullptr) return;
  addGold(other->getGold());
  for (int i = 0; i < other->getStackCount(); ++i) {
    if (const qenLootStack* stack = other->getStack(i)) addStack(stack->getCargoType(), stack->getAmount(), true);
  }
}

void qenLootPackage::initLootClaim(int charID) {
  for (int i = 0; i < getStackCount(); ++i) {
    if (qenLootStack* stack = getStack(i)) stack->setClaim(static_cast<uint32_t>(charID), UNDECIDED);
  }
}

namespace lootPackage {

// The value as a signed 64-bit number, held at the range's ends (a NaN gives 0).
int64_t toInt64(double value) {
  if (!(value == value)) return 0;
  if (value >= 9223372036854775807.0) return INT64_MAX;
  if (value <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(value);
}

int32_t toInt32(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace lootPackage

void qenLootPackage::adjustLoot(float goldFactor, float itemFactor) {
  _gold = lootPackage::toInt64(std::ceil(static_cast<double>(goldFactor) * static_cast<double>(_gold)));
  if (itemFactor == 0.0F) {
    if (_stackList) {
      for (int i = _stackList->getCount() - 1; i >= 0; --i) _stackList->remove(i, false);
      _stackList->markDirty();
    }
    return;
  }
  if (itemFactor == 1.0F) return;
  for (int i = 0; i < getStackCount(); ++i) {
    qenLootStack* stack = getStack(i);
    if (stack == nullptr) continue;
    // The 0.01 keeps a product just above a whole number (from the float factor) at that number.
    const double scaled = std::ceil(static_cast<double>(itemFactor) * static_cast<double>(stack->getAmount()) - 0.01);
    stack->setAmount(lootPackage::toInt32(scaled));
  }
}

void qenLootPackage::report() const {
  if (isEmpty()) {
    NETBASE_LOG(LogSevInfo, Log::Loot, "Empty loot package");
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::Loot, "Loot package contains:");
  if (_gold != 0) NETBASE_LOG(LogSevInfo, Log::Loot, "  %lld doubloons", static_cast<long long>(_gold));
  for (int i = 0; i < getStackCount(); ++i) {
    const qenLootStack* stack = getStack(i);
    if (stack == nullptr) continue;
    const qenInventoryType* type = stack->getCargoType();
    const char* name = type != nullptr ? type->getName() : nullptr;
    NETBASE_LOG(LogSevInfo, Log::Loot, "  %d %s", stack->getAmount(), name != nullptr ? name : "");
  }
}

void qenLootPackage::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
  if (packet != nullptr && _provider) _provider->pack(packet);
}

bool qenLootPackage::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool result = qenSharedObject::preParsePacket(packet, type);
  if (packet != nullptr) {
    if (!_provider) _provider = qenStringKeyDesc::_instantiateRef();
    _provider->unpack(packet);
  }
  return result;
}

}  // namespace Zez::Qen
