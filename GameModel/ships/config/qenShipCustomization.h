#pragma once
// A ship's looks: five hull colours, two sail colours, the flag and sail patterns and how the sail
// pattern lies on the sails; replicated with the ship, and the same settings as a plain record that
// calls, windows and new ships pass around.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

using qenEnums::SAIL_CENTERED;
using qenEnums::SAIL_COLOR;
using qenEnums::SAIL_COLOR_MAX;
using qenEnums::SAIL_PATTERN_LAYOUT;
using qenEnums::SAIL_PATTERN_MAPPING;
using qenEnums::SCALE_ON_TRISAILS;
using qenEnums::SHIP_COLOR;
using qenEnums::SHIP_COLOR_MAX;

class qenShipColorCategoryList;

// Colours travel in the engine's packed form, format 4 with full alpha.
inline constexpr int kShipColorFormat = 4;
inline constexpr uint32_t kUnsetShipColor = 0xFFFFFFFFU;

// The process's ship colour categories, published by the combatant nugget; null until then.
qenShipColorCategoryList* getShipColorList();
void setShipColorList(qenShipColorCategoryList* list);

#define QEN_SHIP_CUSTOMIZATION_FIELDS_                                                     \
  IG_FIELD_ARRAY(uint32_t, shipColors, SHIP_COLOR_MAX);                                    \
  IG_FIELD(igStringRef, flagPattern);                                                      \
  IG_FIELD_ARRAY(uint32_t, sailColors, SAIL_COLOR_MAX);                                    \
  IG_FIELD(igStringRef, sailPattern);                                                      \
  IG_FIELD(SAIL_PATTERN_MAPPING, sailPatternMapping);                                      \
  IG_FIELD(SAIL_PATTERN_LAYOUT, sailPatternLayout);                                        \
  IG_FIELD(float, sailPatternScale);                                                       \
  IG_GET(flagPattern, FlagPattern)                                                         \
  IG_GET(sailPattern, SailPattern)                                                         \
  IG_GET(sailPatternMapping, SailPatternMapping)                                           \
  IG_GET(sailPatternLayout, SailPatternLayout)                                             \
  IG_GET(sailPatternScale, SailPatternScale)                                               \
  uint32_t getShipColor(SHIP_COLOR which) const { return _shipColors[which]; }             \
  uint32_t getSailColor(SAIL_COLOR which) const { return _sailColors[which]; }             \
  igVec4f getShipColorVec(SHIP_COLOR which) const { return unpacked(_shipColors[which]); } \
  igVec4f getSailColorVec(SAIL_COLOR which) const { return unpacked(_sailColors[which]); } \
  const uint32_t* getShipColors() const { return _shipColors; }                            \
  const uint32_t* getSailColors() const { return _sailColors; }                            \
  static const char* getDefaultSailPattern() { return "saildecal_blank"; }                 \
  static igVec4f unpacked(uint32_t packed) {                                               \
    igVec4f colour;                                                                        \
    colour.unpackColor(kShipColorFormat, packed);                                          \
    colour.w = 1.0F;                                                                       \
    return colour;                                                                         \
  }                                                                                        \
  void userInstantiate(bool full) override;

class qenShipCustomizationNP;

class qenShipCustomization : public qenSharedObject {
  IG_DECLARE_CLASS(qenShipCustomization, qenSharedObject)

 public:
  QEN_SHIP_CUSTOMIZATION_FIELDS_
  // Kept for callers that set the patterns alone; whole changes go through `setSettings`.
  IG_SET(flagPattern, FlagPattern)
  IG_SET(sailPattern, SailPattern)

  // A new plain record holding these settings.
  igSmartPointer<qenShipCustomizationNP> getSettingsCopy() const;
  // Takes all the settings and marks the looks dirty.
  void setSettings(const qenShipCustomizationNP* settings);
  // Takes all the settings without marking anything.
  void copyFrom(const qenShipCustomizationNP* settings);
  // Another record's settings, marked; a record copied onto itself stays as it is.
  void copyFrom(const qenShipCustomization* other);
  void setToDefaults();
};

class qenShipCustomizationNP : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenShipCustomizationNP, qenCustomPackObject)

 public:
  QEN_SHIP_CUSTOMIZATION_FIELDS_
  IG_SET(flagPattern, FlagPattern)
  IG_SET(sailPattern, SailPattern)
  IG_SET(sailPatternMapping, SailPatternMapping)
  IG_SET(sailPatternLayout, SailPatternLayout)
  IG_SET(sailPatternScale, SailPatternScale)
  void setShipColor(SHIP_COLOR which, uint32_t packed) { _shipColors[which] = packed; }
  void setShipColor(SHIP_COLOR which, const igVec3f& colour) {
    _shipColors[which] = colour.packColor(kShipColorFormat, 1.0F);
  }
  void setSailColor(SAIL_COLOR which, uint32_t packed) { _sailColors[which] = packed; }
  void setSailColor(SAIL_COLOR which, const igVec3f& colour) {
    _sailColors[which] = colour.packColor(kShipColorFormat, 1.0F);
  }

  void copyFrom(const qenShipCustomization* customization);
  // Plain sails without a pattern or flag; hull colours from the published colour categories,
  // left as they are when none are published.
  void setToDefaults();
};

#undef QEN_SHIP_CUSTOMIZATION_FIELDS_

}  // namespace Zez::Qen
