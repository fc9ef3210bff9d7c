#pragma once
// Compatibility rules between a slot's pieces and those of the slots that hang under it: a
// restricting category names the categories a piece in a child slot may have.
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenAvatarCompatibilityEntry : public igObject {
  IG_DECLARE_CLASS(qenAvatarCompatibilityEntry, igObject)

 public:
  IG_FIELD(igStringRef, parentCategory);
  IG_FIELD(igSmartPointer<igStringRefList>, childCategories);

  IG_GETSET(parentCategory, ParentCategory)
  IG_GETSET(childCategories, ChildCategories)

  // Whether a child piece of that category is allowed (case ignored).
  bool isAllowed(const char* category) const;
};

class qenAvatarCompatibilityList : public igTObjectList<qenAvatarCompatibilityEntry> {
  IG_DECLARE_CLASS(qenAvatarCompatibilityList, igTObjectList<qenAvatarCompatibilityEntry>)

 public:
  // The first entry restricting that category (case ignored), or null.
  qenAvatarCompatibilityEntry* findEntry(const char* category) const;
};

}  // namespace Zez::Qen
