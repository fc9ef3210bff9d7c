#pragma once
// Where a ship can be hit. The global parts (hull sides, masts, yards, sails, flags, ...) come
// from one file and form a tree through their parent names; each ship type then has, for the
// parts it states in its "ShipParts" section, a hit location of a class chosen by the kind of
// part, linked into the same tree shape. Also the ship colour categories that the same start-up
// stage reads.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenNugget.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenShipHitLocation;
class qenCombatantTypeHitLocation;
class qenStaticCombatantConstants;

// Pointers without references, for links back up a tree whose owners hold the references.
template <class T>
class qenTNoRefList : public igObject {
 public:
  int32_t getCount() const { return static_cast<int32_t>(_items.size()); }
  T* get(int32_t index) const {
    return index >= 0 && index < getCount() ? _items[static_cast<size_t>(index)] : nullptr;
  }
  void append(T* item) { _items.push_back(item); }
  void removeAll() { _items.clear(); }
  bool contains(const T* item) const {
    for (T* held : _items)
      if (held == item) return true;
    return false;
  }

 private:
  std::vector<T*> _items;
};

class qenShipHitLocationNoRefList : public qenTNoRefList<qenShipHitLocation> {
  IG_DECLARE_CLASS(qenShipHitLocationNoRefList, qenTNoRefList<qenShipHitLocation>)
};

class qenShipHitLocationList : public igTObjectList<qenShipHitLocation> {
  IG_DECLARE_CLASS(qenShipHitLocationList, igTObjectList<qenShipHitLocation>)
};

// One global part.
class qenShipHitLocation : public igObject {
  IG_DECLARE_CLASS(qenShipHitLocation, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(qenEnums::LocationType, type);
  IG_FIELD(bool, reflect);
  IG_FIELD(bool, visible);
  IG_FIELD(uint8_t, which);
  IG_FIELD(qenEnums::RigType, rigType);
  IG_FIELD(qenEnums::ShadowRole, shadow);
  IG_FIELD(qenEnums::HeightClass, heightClass);
  IG_FIELD(bool, solid);
  IG_FIELD(qenEnums::FIRING_ARC, side);
  IG_FIELD(float, lodMult);
  IG_FIELD(bool, useDecal);
  IG_FIELD(int32_t, repairPriority);
  IG_FIELD(igSmartPointer<qenShipHitLocationNoRefList>, childList);  // derived, never stored
  IG_FIELD(igStringRef, parentList);
  IG_FIELD(igStringRef, subgraphPath);
  IG_FIELD(igStringRef, damageSubgraph);
  IG_FIELD(qenEnums::DECK, batteryDeck);
  IG_FIELD(qenEnums::GUNSTYLE, batteryGunstyle);
  IG_FIELD(int8_t, shadowLOD);
  IG_FIELD(qenEnums::DamageArea, damageArea);

  IG_GETSET(name, Name)
  IG_GET(type, Type)
  IG_GET(reflect, Reflect)
  IG_GET(visible, Visible)
  IG_GET(which, Which)
  IG_GET(rigType, RigType)
  IG_GET(shadow, Shadow)
  IG_GET(heightClass, HeightClass)
  IG_GET(solid, Solid)
  IG_GET(side, Side)
  IG_GET(lodMult, LodMult)
  IG_GET(useDecal, UseDecal)
  IG_GET(repairPriority, RepairPriority)
  IG_GET(childList, ChildList)
  IG_GET(parentList, ParentList)
  IG_GET(subgraphPath, SubgraphPath)
  IG_GET(damageSubgraph, DamageSubgraph)
  IG_GET(batteryDeck, BatteryDeck)
  IG_GET(batteryGunstyle, BatteryGunstyle)
  IG_GETSET(shadowLOD, ShadowLOD)
  IG_GET(damageArea, DamageArea)

  // The class-wide list of every global part, in file order.
  static igSmartPointer<qenShipHitLocationList> s_list;
  // Makes `list` the class-wide list and derives every part's children.
  static void init(qenShipHitLocationList* list);
  static void cleanup();
  static int32_t getCount();
  static qenShipHitLocation* get(int32_t index);
  // The first part in list order whose name matches ignoring case, or none.
  static qenShipHitLocation* findByName(const char* name);

  // Reads the persistent fields from one section; keys naming no field are reported.
  void initFromIni(igRegistry* registry, int section);

  int32_t getChildCount() const;
  qenShipHitLocation* getChild(int32_t index) const;
  bool hasChild(const qenShipHitLocation* part) const;
  void appendChild(qenShipHitLocation* part);
  // Becomes a child of every part its parent list names.
  void fixChildList();

  qenEnums::AIM_TARGET getAimTarget() const;
  bool isAMast() const;
  bool isIndestructible() const;
};

// The global parts as the ship hit nugget builds them and the data cache keeps them.
class qenShipHitNugget : public qenNugget {
  IG_DECLARE_CLASS(qenShipHitNugget, qenNugget)

 public:
  static constexpr const char* kFileName = "data\\combat\\hitlocations.ini";

  IG_FIELD(igSmartPointer<qenShipHitLocationList>, shipHitList);
  IG_GET(shipHitList, ShipHitList)

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;
};

class qenShipTypeHitLocationNoRefList : public qenTNoRefList<qenCombatantTypeHitLocation> {
  IG_DECLARE_CLASS(qenShipTypeHitLocationNoRefList, qenTNoRefList<qenCombatantTypeHitLocation>)
};

class qenCombatantTypeHitLocationList : public igTObjectList<qenCombatantTypeHitLocation> {
  IG_DECLARE_CLASS(qenCombatantTypeHitLocationList, igTObjectList<qenCombatantTypeHitLocation>)
};

// One part of one ship type.
class qenCombatantTypeHitLocation : public igObject {
  IG_DECLARE_CLASS(qenCombatantTypeHitLocation, igObject)

 public:
  IG_FIELD(qenShipHitLocation*, location);  // the global list outlives every type
  IG_FIELD(igVec3f, center);
  IG_FIELD(uint8_t, id);
  IG_FIELD(igSmartPointer<qenShipTypeHitLocationNoRefList>, parents);
  IG_FIELD(igSmartPointer<qenCombatantTypeHitLocationList>, children);

  IG_GETSET(location, Location)
  IG_GETSET(center, Center)
  IG_GETSET(id, Id)
  IG_GET(parents, Parents)
  IG_GET(children, Children)

  // The type's hit location for the part, of the class its kind of part takes, read from the
  // "ShipParts" section; none when the kind takes none or the section names no key of it.
  static igSmartPointer<qenCombatantTypeHitLocation> create(const qenStaticCombatantConstants* staticConstants,
                                                            qenShipHitLocation* part, igRegistry* registry,
                                                            int shipPartsSection);
  static igSmartPointer<qenCombatantTypeHitLocation> create(const char* shipTypeName, qenShipHitLocation* part,
                                                            igRegistry* registry, int shipPartsSection);

  // Up through single parents to the top; none when some location on the way has two.
  qenCombatantTypeHitLocation* findRoot();

  virtual void postRead(const char* shipTypeName);
  virtual float getMaxIntegrity() const { return 0.0f; }
  virtual bool isUnfurled(float) const { return false; }
  // One of the parents, or an ancestor through them.
  virtual bool hasParent(const qenCombatantTypeHitLocation* other) const;
  virtual const char* getFallAnimation() const { return nullptr; }
  // Fields whose absence from the type's file is not reported.
  virtual bool skipThisField(const igMetaField* field) const;
};

class qenSailHitLocation : public qenCombatantTypeHitLocation {
  IG_DECLARE_CLASS(qenSailHitLocation, qenCombatantTypeHitLocation)

 public:
  enum EMBLEM_TYPE : int32_t { NONE = 0, FULL = 1, SCALED = 2 };
  static igMetaEnum* getEMBLEM_TYPEMetaEnum();
  // Below the throttle presets by more than this a setting counts as the lower sail.
  static constexpr float kSailMargin = 0.001f;

  IG_FIELD(uint8_t, sailStatesBits);
  IG_FIELD(igStringRef, sailStates);
  IG_FIELD(qenEnums::OutfitSize, idealSize);
  IG_FIELD(EMBLEM_TYPE, emblemType);

  IG_GET(sailStatesBits, SailStatesBits)
  IG_GET(sailStates, SailStates)
  IG_GETSET(idealSize, IdealSize)
  IG_GETSET(emblemType, EmblemType)

  // The sail type a throttle setting (a fraction) amounts to under the ship configuration's
  // presets; NO_SAIL without a configuration.
  static qenEnums::SAIL_TYPE getSailType(float setting);
  // The preset of the sail type as a fraction; 0 without a configuration or for UNKNOWN_SAIL.
  static float getSailEfficiency(qenEnums::SAIL_TYPE sailType);

  void postRead(const char* shipTypeName) override;
  bool isUnfurled(float setting) const override;
  bool skipThisField(const igMetaField* field) const override;
};
IG_META_ENUM_OF(qenSailHitLocation::EMBLEM_TYPE, qenSailHitLocation::getEMBLEM_TYPEMetaEnum)

class qenSparHitLocation : public qenCombatantTypeHitLocation {
  IG_DECLARE_CLASS(qenSparHitLocation, qenCombatantTypeHitLocation)

 public:
  IG_FIELD(igStringRef, fallAnimation);

  void postRead(const char* shipTypeName) override;
  const char* getFallAnimation() const override { return _fallAnimation; }
  bool skipThisField(const igMetaField* field) const override;
};

class qenFlagHitLocation : public qenCombatantTypeHitLocation {
  IG_DECLARE_CLASS(qenFlagHitLocation, qenCombatantTypeHitLocation)

 public:
  IG_FIELD(bool, present);
  IG_GETSET(present, Present)
};

class qenArmorHitLocation : public qenCombatantTypeHitLocation {
  IG_DECLARE_CLASS(qenArmorHitLocation, qenCombatantTypeHitLocation)

 public:
  IG_FIELD(bool, present);
  IG_GETSET(present, Present)
};

// One ship colour slot's name and colours.
class qenShipColorCategory : public igNamedObject {
  IG_DECLARE_CLASS(qenShipColorCategory, igNamedObject)

 public:
  IG_FIELD(igVec3f, replacementColor);
  IG_FIELD(int32_t, index);
  IG_FIELD(igVec3f, defaultColor);

  IG_GET(replacementColor, ReplacementColor)
  IG_GET(index, Index)
  IG_GET(defaultColor, DefaultColor)
  uint32_t getDefaultColorAsRGB() const;
};

// Entry i stands for SHIP_COLOR slot i.
class qenShipColorCategoryList : public igTObjectList<qenShipColorCategory> {
  IG_DECLARE_CLASS(qenShipColorCategoryList, igTObjectList<qenShipColorCategory>)

 public:
  static constexpr const char* kFileName = "data\\ship\\constants\\General\\ShipColors.ini";

  // The slot's entry must exist.
  uint32_t getDefaultColorAsRGB(qenEnums::SHIP_COLOR slot) const;
  // Appends one category per section of the colours file, in order, named after its section.
  void readFromRegistry(igRegistry* registry);
};

// The published colour categories; none until the ship types are loaded.
extern igSmartPointer<qenShipColorCategoryList> g_pShipColorList;

}  // namespace Qen
}  // namespace Zez
