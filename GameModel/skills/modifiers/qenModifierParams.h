#pragma once
// What modifiers are applied to. Here only the entry that applies a modifier text to a ship's own
// constants; the stacking categories come with the attribute manager.
namespace Zez::Qen {

class qenMyCombatantConstants;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenModifierParams {
 public:
  // Applies the text under the named stacking category: the ship type's blocks are the base
  // values and the constants' own blocks receive the results. An unknown category is reported
  // and changes nothing.
  static void applyModifiersToConstants(qenMyCombatantConstants* constants, const char* modifierString,
                                        const char* categoryName);
};

}  // namespace Zez::Qen
