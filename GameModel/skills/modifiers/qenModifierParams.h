#pragma once
// What one modifier computation reads from and writes to: one object per attribute source
// (ship constants, avatar constants, character, configurations), and the entry that applies a
// modifier text to a ship's own constants.
#include <cstdint>

#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenMyCombatantConstants;
class qenRuleParameters;

class qenModifierParams : public igObject {
  IG_DECLARE_CLASS(qenModifierParams, igObject)

 public:
  static constexpr int32_t kSourceCount = 16;

  // Sources are the attribute sources (qenAttributeMapEntry::ATTRIBUTE_SOURCE); others are ignored.
  void setObject(int32_t source, igObject* object);
  igObject* getObject(int32_t source) const;
  // Marks the source's object dirty when it is a shared object.
  void dirtyObject(int32_t source) const;

  static void buildModifierParams(qenRuleParameters* ruleParameters, qenModifierParams* params);
  static igSmartPointer<qenModifierParams> buildFromRuleParameters(qenRuleParameters* ruleParameters);
  // Applies the text under the named stacking category: the ship type's blocks are the base
  // values and the constants' own blocks receive the results. An unknown category is reported
  // and changes nothing.
  static void applyModifiersToConstants(qenMyCombatantConstants* constants, const char* modifierString,
                                        const char* categoryName);

 private:
  // The engine has no arrays of references: plain members outside the registered fields.
  igSmartPointer<igObject> _object[kSourceCount];
  igSmartPointer<qenSharedObject> _sharedObject[kSourceCount];
};

}  // namespace Zez::Qen
