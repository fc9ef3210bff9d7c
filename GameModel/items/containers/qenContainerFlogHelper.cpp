#include "GameModel/items/containers/qenContainerFlogHelper.h"

#include <cinttypes>
#include <string>

#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/containers/qenContainerDescription.h"

namespace Zez::Qen {

CContainerFlogHelper::~CContainerFlogHelper() = default;

void CContainerFlogHelper::flog(TransactionType transaction, const qenContainer* container, int64_t typeId,
                                int amount) const {
  if (!canFlog() || container == nullptr) return;
  const qenContainerPermissions* permissions = container->getContainerPermissions();
  if (permissions == nullptr || !permissions->isOnPlayer()) return;

  std::string recordType = "item_";
  if (transaction == TRANSACTION_ADD) recordType += "add_";
  if (transaction == TRANSACTION_REMOVE) recordType += "remove_";
  recordType += _reason;

  // Room left after the change; an unlimited container gives a negative figure.
  const qenContainerDescription* description = container->getContainerDescription();
  const int maxCount = description != nullptr ? description->getMaxCount() : -1;
  const int freeWeight = static_cast<int>(container->getMaxWeight() - container->getTotalWeight(false));
  const int freeSlots = maxCount - container->getItemCount();
  qenString text;
  text.printf("%" PRId64 ", %d, %" PRId64 ", %" PRId64 ", %d, %d", typeId, amount,
              description != nullptr ? description->getId() : int64_t{0}, container->getParentId(), freeWeight,
              freeSlots);
  appendArguments(text);
  text.appendPrintf(", %d, %d", container->containsItemCount(typeId, false), container->getLocalId());
  qenFlogger::flog(recordType.c_str(), container->getOwnerID(), text.get());
}

void CTradeFlogHelper::appendArguments(qenString& text) const {
  text.prepend(qenString::format("%d, ", _number).get());
}

void CClaimContainerFlogHelper::appendArguments(qenString& text) const { text.appendPrintf(", %d", _number); }

}  // namespace Zez::Qen
