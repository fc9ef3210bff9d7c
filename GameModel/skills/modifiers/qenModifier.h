#pragma once
// Modifiers: one change to one attribute, absolute or relative, filed under a stacking
// category; and the list that gathers them, packs them and applies them to the attribute table.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenAttributeMapEntry;
class qenModifierParams;
class qenStackingCategory;

class qenModifier : public igObject {
  IG_DECLARE_CLASS(qenModifier, igObject)

 public:
  IG_FIELD(igStringRef, attributeName);
  IG_FIELD(float, amount);
  IG_FIELD(igStringRef, stackingCategoryName);
  IG_FIELD(bool, absolute);
  IG_FIELD(igSmartPointer<qenStackingCategory>, stackingCategory);
  IG_FIELD(igSmartPointer<qenAttributeMapEntry>, attribute);

  const char* getAttributeName() const { return _attributeName.c_str() ? _attributeName.c_str() : ""; }
  const char* getStackingCategoryName() const {
    return _stackingCategoryName.c_str() ? _stackingCategoryName.c_str() : "";
  }
  IG_GET(amount, Amount)
  IG_GET(absolute, Absolute)
  qenStackingCategory* getStackingCategory() const { return _stackingCategory.get(); }
  qenAttributeMapEntry* getAttribute() const { return _attribute.get(); }

  // Resolves both references by name; false (logged) for either unknown.
  bool init();
  bool init(qenStackingCategory* category, qenAttributeMapEntry* attribute, float amount, bool absolute);
  // Into the attribute's stack of the category; nothing without both references.
  void apply() const;
};

class qenModifierList : public qenTPacketObjectList<qenModifier> {
  IG_DECLARE_CLASS(qenModifierList, qenTPacketObjectList<qenModifier>)

 public:
  // Every modifier's init, all of them; true when all succeeded.
  bool init();
  void apply() const;
  // Appends every modifier to `target`: shared as they are at scale 1, as new scaled copies otherwise.
  void collect(qenModifierList* target, float scale) const;
  void computeModifiers(qenModifierParams* params) const;
  bool parseModifierString(const char* text, qenStackingCategory* category);
};

}  // namespace Zez::Qen
