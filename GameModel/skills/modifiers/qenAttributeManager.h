#pragma once
// Attributes: the tunable numbers of the game model that modifiers raise or lower. The table is
// data ("data\modifications\characteristics.xml"): stacking categories decide how modifiers on
// one attribute combine, attributes name the field a base value comes from and the field the
// final value goes to, groups let one modifier address several attributes.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/frame/qenNugget.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenAttributeStack;
class qenModifierParams;
class qenRuleParameters;

// How several modifiers of one kind combine on one attribute.
class qenStackingCategory : public igObject {
  IG_DECLARE_CLASS(qenStackingCategory, igObject)

 public:
  IG_FIELD(igStringRef, categoryName);
  IG_FIELD(int32_t, categoryId);  // the category's place in the manager's list, set at load

  virtual void append(qenAttributeStack* stack, float amount, bool absolute) const = 0;
  // Adds the stack's values to the two sums.
  virtual void addResult(qenAttributeStack* stack, float* absoluteSum, float* relativeSum) const;

  const char* getCategoryName() const { return _categoryName.c_str() ? _categoryName.c_str() : ""; }
  void setCategoryName(const char* name) { _categoryName = name; }
  IG_GETSET(categoryId, CategoryId)
};

// Every modifier counts in full.
class qenUnlimitedStackingCategory : public qenStackingCategory {
  IG_DECLARE_CLASS(qenUnlimitedStackingCategory, qenStackingCategory)

 public:
  void append(qenAttributeStack* stack, float amount, bool absolute) const override;
};

// Only the modifier of the greatest magnitude counts; of equal ones the earliest.
class qenGreatestStackingCategory : public qenStackingCategory {
  IG_DECLARE_CLASS(qenGreatestStackingCategory, qenStackingCategory)

 public:
  void append(qenAttributeStack* stack, float amount, bool absolute) const override;
};

// The greatest modifier plus one for every further modifier of its kind.
class qenAccumulatedStackingCategory : public qenGreatestStackingCategory {
  IG_DECLARE_CLASS(qenAccumulatedStackingCategory, qenGreatestStackingCategory)

 public:
  void addResult(qenAttributeStack* stack, float* absoluteSum, float* relativeSum) const override;
};

// Each further modifier of a sign counts less: the i-th largest by exp(-i*i/d).
class qenDiminishingStackingCategory : public qenStackingCategory {
  IG_DECLARE_CLASS(qenDiminishingStackingCategory, qenStackingCategory)

 public:
  IG_FIELD(float, diminishingModifier);
  IG_GETSET(diminishingModifier, DiminishingModifier)

  void append(qenAttributeStack* stack, float amount, bool absolute) const override;
};

class qenStackingCategoryList : public igTObjectList<qenStackingCategory> {
  IG_DECLARE_CLASS(qenStackingCategoryList, igTObjectList<qenStackingCategory>)
};

// The modifiers of one attribute in one category during one computation.
class qenAttributeStack : public igObject {
  IG_DECLARE_CLASS(qenAttributeStack, igObject)

 public:
  IG_FIELD(float, valueAbsolute);
  IG_FIELD(float, valueRelative);
  IG_FIELD(int32_t, countAbsolute);
  IG_FIELD(int32_t, countRelative);
  IG_FIELD(igSmartPointer<igFloatList>, sortedAbsoluteNegative);
  IG_FIELD(igSmartPointer<igFloatList>, sortedAbsolutePositive);
  IG_FIELD(igSmartPointer<igFloatList>, sortedRelativeNegative);
  IG_FIELD(igSmartPointer<igFloatList>, sortedRelativePositive);

  float& value(bool absolute) { return absolute ? _valueAbsolute : _valueRelative; }
  int32_t& count(bool absolute) { return absolute ? _countAbsolute : _countRelative; }
  igFloatList* sortedPositive(bool absolute) const {
    return absolute ? _sortedAbsolutePositive.get() : _sortedRelativePositive.get();
  }
  igFloatList* sortedNegative(bool absolute) const {
    return absolute ? _sortedAbsoluteNegative.get() : _sortedRelativeNegative.get();
  }
  // Back to the state of a new stack.
  void reset();
};

class qenAttributeStackList : public igTObjectList<qenAttributeStack> {
  IG_DECLARE_CLASS(qenAttributeStackList, igTObjectList<qenAttributeStack>)
};

// Balancing data shared by attributes and groups: what one unit of a modifier is worth per
// outfit size.
class qenAttributeBalancedObject : public igNamedObject {
  IG_DECLARE_CLASS(qenAttributeBalancedObject, igNamedObject)

 public:
  IG_FIELD_ARRAY(float, characteristicModsRel, 6);
  IG_FIELD_ARRAY(float, characteristicModsAbs, 6);

  virtual float calcLevelPoints(float amount, bool absolute, qenEnums::EQUIP_LOCATION location) const;
  // The name, or "" for none.
  const char* getNameText() const { return _name.c_str() ? _name.c_str() : ""; }
};

// One attribute: where its base value is read, where its final value goes and how modifiers
// move it.
class qenAttributeMapEntry : public qenAttributeBalancedObject {
  IG_DECLARE_CLASS(qenAttributeMapEntry, qenAttributeBalancedObject)

 public:
  enum ATTRIBUTE_SOURCE : int32_t {
    AS_SHIP_CONSTANTS_BASE_MOTION = 0,
    AS_SHIP_CONSTANTS_DYN_MOTION = 1,
    AS_SHIP_CONSTANTS_BASE_SAILINGMAP = 2,
    AS_SHIP_CONSTANTS_DYN_SAILINGMAP = 3,
    AS_SHIP_CONSTANTS_BASE_COMBAT = 4,
    AS_SHIP_CONSTANTS_DYN_COMBAT = 5,
    AS_AVATAR_CONSTANTS_BASE_COMBAT = 6,
    AS_AVATAR_CONSTANTS_DYN_COMBAT = 7,
    AS_CHARACTER = 8,
    AS_DAMAGE_SUMMARY = 9,
    AS_GARAGE = 10,
    AS_SHIP_CONFIG = 11,
    AS_COMBAT_CONFIG = 12,
    AS_ECONOMY_CONFIG = 13,
    AS_FACTION_CONFIG = 14,
    AS_ADVANCEMENT_CONFIG = 15,
    ATTRIBUTE_SOURCE_MAX = 16
  };
  enum CONVERT_TYPE : int32_t {
    CONVERT_NONE = 0,
    CONVERT_KNOTS_TO_CMS = 1,
    CONVERT_METERS_TO_CM = 2,
    CONVERT_DEGREES_TO_RADIANS = 3
  };
  static igMetaEnum* getATTRIBUTE_SOURCEMetaEnum();
  static igMetaEnum* getCONVERT_TYPEMetaEnum();
  friend igMetaEnum* igMetaEnumOf(ATTRIBUTE_SOURCE*) { return getATTRIBUTE_SOURCEMetaEnum(); }
  friend igMetaEnum* igMetaEnumOf(CONVERT_TYPE*) { return getCONVERT_TYPEMetaEnum(); }

  IG_FIELD(int32_t, attributeId);
  IG_FIELD(ATTRIBUTE_SOURCE, sourceObjectType);
  IG_FIELD(igStringRef, sourceFieldName);
  IG_FIELD(ATTRIBUTE_SOURCE, destObjectType);
  IG_FIELD(igStringRef, destFieldName);
  IG_FIELD(CONVERT_TYPE, convertType);
  IG_FIELD(float, bestMultiplier);
  IG_FIELD(float, worstMultiplier);
  IG_FIELD(float, absoluteMin);
  IG_FIELD(float, absoluteMax);
  IG_FIELD(float, absoluteMinWorld);
  IG_FIELD(float, absoluteMaxWorld);
  IG_FIELD(bool, warnOnInoperativeRelativeMod);
  IG_FIELD(igSmartPointer<igMetaField>, sourceField);
  IG_FIELD(igSmartPointer<igMetaField>, destField);
  IG_FIELD(igSmartPointer<qenAttributeStackList>, stacks);

  IG_GETSET(attributeId, AttributeId)
  IG_GETSET(sourceObjectType, SourceObjectType)
  IG_GETSET(destObjectType, DestObjectType)
  IG_GETSET(convertType, ConvertType)
  IG_GETSET(bestMultiplier, BestMultiplier)
  IG_GETSET(worstMultiplier, WorstMultiplier)
  IG_GETSET(absoluteMin, AbsoluteMin)
  IG_GETSET(absoluteMax, AbsoluteMax)
  IG_GET(absoluteMinWorld, AbsoluteMinWorld)
  IG_GET(absoluteMaxWorld, AbsoluteMaxWorld)
  IG_GETSET(warnOnInoperativeRelativeMod, WarnOnInoperativeRelativeMod)
  const char* getSourceFieldName() const { return _sourceFieldName.c_str() ? _sourceFieldName.c_str() : ""; }
  const char* getDestFieldName() const { return _destFieldName.c_str() ? _destFieldName.c_str() : ""; }
  void setSourceFieldName(const char* name) { _sourceFieldName = name; }
  void setDestFieldName(const char* name) { _destFieldName = name; }
  igMetaField* getSourceField() const { return _sourceField.get(); }
  igMetaField* getDestField() const { return _destField.get(); }
  qenAttributeStackList* getStacks() const { return _stacks.get(); }

  // Binds the fields by name and sizes the stack list; false (logged) when a field is missing
  // or of the wrong kind.
  virtual bool init(int categoryCount);
  virtual float getBaseValueHelper(igObject* object) const;
  // True when the stored value changed.
  virtual bool setFinalValueHelper(igObject* object, float value) const;

  void append(const qenStackingCategory* category, float amount, bool absolute);
  float compute(float base) const;
  float getBaseValue(qenModifierParams* params) const;
  void setFinalValue(qenModifierParams* params, float value) const;
  void setToFinal(qenModifierParams* params) const;
  // Every existing stack back to empty.
  void reset();
  float convert(float value) const;
  float unconvert(float value) const;

  static igMetaObject* getApplyMetaObject(ATTRIBUTE_SOURCE source);
  static igObject* getApplyObject(ATTRIBUTE_SOURCE source, qenRuleParameters* parameters);
};

class qenFloatAttributeMapEntry : public qenAttributeMapEntry {
  IG_DECLARE_CLASS(qenFloatAttributeMapEntry, qenAttributeMapEntry)

 public:
  IG_FIELD(igSmartPointer<igFloatMetaField>, sourceFloatField);
  IG_FIELD(igSmartPointer<igFloatMetaField>, destFloatField);

  bool init(int categoryCount) override;
  float getBaseValueHelper(igObject* object) const override;
  bool setFinalValueHelper(igObject* object, float value) const override;
};

class qenIntAttributeMapEntry : public qenAttributeMapEntry {
  IG_DECLARE_CLASS(qenIntAttributeMapEntry, qenAttributeMapEntry)

 public:
  IG_FIELD(igSmartPointer<igIntMetaField>, sourceIntField);
  IG_FIELD(igSmartPointer<igIntMetaField>, destIntField);

  bool init(int categoryCount) override;
  float getBaseValueHelper(igObject* object) const override;
  bool setFinalValueHelper(igObject* object, float value) const override;
};

// One element of a float array.
class qenArrayAttributeMapEntry : public qenAttributeMapEntry {
  IG_DECLARE_CLASS(qenArrayAttributeMapEntry, qenAttributeMapEntry)

 public:
  IG_FIELD(int32_t, sourceFieldIndex);
  IG_FIELD(int32_t, destFieldIndex);
  IG_FIELD(igSmartPointer<igFloatArrayMetaField>, sourceFloatArrayField);
  IG_FIELD(igSmartPointer<igFloatArrayMetaField>, destFloatArrayField);

  IG_GETSET(sourceFieldIndex, SourceFieldIndex)
  IG_GETSET(destFieldIndex, DestFieldIndex)

  bool init(int categoryCount) override;
  float getBaseValueHelper(igObject* object) const override;
  bool setFinalValueHelper(igObject* object, float value) const override;
};

class qenAttributeMapEntryList : public igTObjectList<qenAttributeMapEntry> {
  IG_DECLARE_CLASS(qenAttributeMapEntryList, igTObjectList<qenAttributeMapEntry>)
};

// Several attributes a modifier may address by one name.
class qenAttributeGroup : public qenAttributeBalancedObject {
  IG_DECLARE_CLASS(qenAttributeGroup, qenAttributeBalancedObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, attributeNames);
  IG_FIELD(igSmartPointer<qenAttributeMapEntryList>, attributes);

  // Fills the attributes from the names; false (logged) for an empty group or an unknown name,
  // the known names still added.
  bool init();
  qenAttributeMapEntryList* getAttributes() const { return _attributes.get(); }
  igStringRefList* getAttributeNames() const { return _attributeNames.get(); }
};

class qenAttributeGroupList : public igTObjectList<qenAttributeGroup> {
  IG_DECLARE_CLASS(qenAttributeGroupList, igTObjectList<qenAttributeGroup>)
};

// The attribute table of the process, read once at start-up.
class qenAttributeManager : public igObject {
  IG_DECLARE_CLASS(qenAttributeManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenStackingCategoryList>, stackingCategories);
  IG_FIELD(igSmartPointer<qenAttributeMapEntryList>, attributes);
  IG_FIELD(igSmartPointer<qenModifierParams>, modifierParams);
  IG_FIELD(igSmartPointer<qenAttributeGroupList>, groups);
  IG_FIELD(float, maxRelative);
  IG_FIELD_ARRAY(float, weightMods, 6);
  IG_FIELD_ARRAY(float, freqMods, 5);
  IG_FIELD_ARRAY(float, slotTypeMods, 4);
  IG_FIELD(float, specializationFactor);
  IG_FIELD_ARRAY(float, sizeToLevelOffset, 6);

  static qenAttributeManager* getInstance() { return s_pInstance.get(); }
  static void setInstance(qenAttributeManager* manager) { s_pInstance = manager; }
  static void cleanup() { s_pInstance = nullptr; }

  // First of that name, letter case ignored; null for none.
  qenStackingCategory* findStackingCategory(const char* name) const;
  qenAttributeMapEntry* findAttribute(const char* name) const;
  qenAttributeGroup* findAttributeGroup(const char* name) const;

  int getStackingCategoryCount() const { return _stackingCategories->getCount(); }
  qenStackingCategory* getStackingCategory(int i) const { return _stackingCategories->get(i); }
  int getAttributeCount() const { return _attributes->getCount(); }
  qenAttributeMapEntry* getAttribute(int i) const { return _attributes->get(i); }
  int getAttributeGroupCount() const { return _groups->getCount(); }
  qenAttributeGroup* getAttributeGroup(int i) const { return _groups->get(i); }
  qenStackingCategoryList* getStackingCategories() const { return _stackingCategories.get(); }
  qenAttributeMapEntryList* getAttributes() const { return _attributes.get(); }
  qenAttributeGroupList* getGroups() const { return _groups.get(); }

  IG_GETSET(maxRelative, MaxRelative)
  const float* getWeightMods() const { return _weightMods; }
  const float* getFreqMods() const { return _freqMods; }
  const float* getSlotTypeMods() const { return _slotTypeMods; }
  IG_GET(specializationFactor, SpecializationFactor)
  const float* getSizeToLevelOffset() const { return _sizeToLevelOffset; }

  // True when at least one attribute failed to bind; every attribute gets its place as id.
  bool initAttributeMapEntries();
  void resetAttributes();
  void applyAttributes(qenModifierParams* params);

  static inline igSmartPointer<qenAttributeManager> s_pInstance;
};

class qenAttributeNugget : public qenNugget {
  IG_DECLARE_CLASS(qenAttributeNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenAttributeManager>, manager);

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry*) override { return true; }
  void cleanup() override;
  qenAttributeManager* getManager() const { return _manager.get(); }

  // The build steps after reading: binding, ids and groups; false (logged) when anything failed.
  // The manager becomes the process's in every case.
  bool initManager(qenAttributeManager* manager);
};

}  // namespace Zez::Qen
