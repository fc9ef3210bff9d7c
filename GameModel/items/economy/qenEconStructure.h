#pragma once
// Economic structures a character builds in a port, and the deeds that build them.
#include <string>
#include <utility>
#include <vector>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// A deed that builds an economic structure; an item type of its own.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconStructureDeedType : public qenInventoryType {
  IG_DECLARE_CLASS(qenEconStructureDeedType, qenInventoryType)

 public:
  IG_FIELD(igStringRef, structureNameKey);
  IG_GETSET(structureNameKey, StructureNameKey)

  // The categories a structure of this deed provides ("WAREHOUSE" …); they travel in the deed's
  // packet hooks, so they are a plain member until the economy writes those.
  const std::vector<std::string>& getStructureCategories() const { return _structureCategories; }
  void setStructureCategories(std::vector<std::string> categories) { _structureCategories = std::move(categories); }
  // Whether the categories hold `category`, letter case ignored.
  bool matchesCategory(const char* category) const;

 private:
  std::vector<std::string> _structureCategories;
};

// A building a character owns in a port.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconStructure : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconStructure, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenEconStructureDeedType>, deedType);
  IG_FIELD(int64_t, constructionDeadline);

  IG_GETSET(deedType, DeedType)
  IG_GETSET(constructionDeadline, ConstructionDeadline)
  // The structure slots it takes; one until the economy gives structures their sizes.
  virtual int getSlotsUsed() const { return 1; }
  // Whether its deed type provides the category (letter case ignored); false without a deed.
  bool matchesCategory(const char* category) const;
};
using w_qenEconStructureRef = qenRpcById<qenEconStructure, "qenEconStructureRef">;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconStructureList : public qenSharedObjectList<qenEconStructure> {
  IG_DECLARE_CLASS(qenEconStructureList, qenSharedObjectList<qenEconStructure>)
};

}  // namespace Zez::Qen
