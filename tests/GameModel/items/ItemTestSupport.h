#pragma once
// Containers whose user may use, add and take out what they hold: a unit's use check asks its
// container before anything else it holds is used.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenRuleParameters.h"

namespace itemTest {

// The local id of the character usableContainer gives parameters that have none.
constexpr int32_t kUserLocalId = 7;

// A new container the parameters' character owns with every right; parameters without a
// character get one (local id kUserLocalId), which they keep.
inline Zez::igSmartPointer<Zez::Qen::qenContainer> usableContainer(Zez::Qen::qenRuleParameters* parameters) {
  using Zez::igSmartPointer;
  using namespace Zez::Qen;
  if (parameters->getCharacter() == nullptr) {
    igSmartPointer<qenCharacter> user = qenCharacter::_instantiateRef();
    user->setLocalId(kUserLocalId);
    parameters->setCharacter(user.get());
  }
  igSmartPointer<qenContainer> container = qenContainer::_instantiateRef();
  container->setContainerPermissions(
      qenContainerPermissions::create(parameters->getCharacter()->getLocalId(), true).get());
  return container;
}

// A description that takes every category, with no stack or weight limit.
inline Zez::igSmartPointer<Zez::Qen::qenContainerDescription> openDescription() {
  using namespace Zez::Qen;
  Zez::igSmartPointer<qenContainerDescription> description = qenContainerDescription::_instantiateRef();
  description->setMaxCount(-1);
  description->setMaxWeight(-1);
  for (int category = 0; category < qenContainerDescription::kCategoryCount; ++category)
    description->setCategoryAllowed(static_cast<qenEnums::InventoryCategory>(category), true);
  return description;
}

// The formats of the texts a requirement check wrote, in order.
inline std::vector<std::string> formatsOf(const Zez::Qen::qenStringKeyDescList* texts) {
  std::vector<std::string> out;
  for (int i = 0; i < texts->getCount(); ++i) out.emplace_back(texts->get(i)->getFormat());
  return out;
}

// The flags a requirement check wrote, in order.
inline std::vector<bool> flagsOf(const Zez::igBoolList* flags) {
  std::vector<bool> out;
  for (int i = 0; i < flags->getCount(); ++i) out.push_back(flags->get(i));
  return out;
}

}  // namespace itemTest
