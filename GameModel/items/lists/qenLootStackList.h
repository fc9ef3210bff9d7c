#pragma once
// The replicated lists of loot: a box's packages, a package's stacks and a stack's claims.
#include "GameModel/items/loot/qenLootStack.h"
#include "GameModel/items/loot/qenLootPackage.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenLootClaimList : public qenSharedObjectList<qenLootClaim> {
  IG_DECLARE_CLASS(qenLootClaimList, qenSharedObjectList<qenLootClaim>)
};

class qenLootStackList : public qenSharedObjectList<qenLootStack> {
  IG_DECLARE_CLASS(qenLootStackList, qenSharedObjectList<qenLootStack>)
};

class qenLootPackageList : public qenSharedObjectList<qenLootPackage> {
  IG_DECLARE_CLASS(qenLootPackageList, qenSharedObjectList<qenLootPackage>)
};

}  // namespace Zez::Qen
