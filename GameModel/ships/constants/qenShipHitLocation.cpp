#include "GameModel/ships/constants/qenShipHitLocation.h"

#include <cctype>
#include <string>
#include <string_view>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

igSmartPointer<qenShipHitLocationList> qenShipHitLocation::s_list;
igSmartPointer<qenShipColorCategoryList> g_pShipColorList;

namespace shipHitLocation {
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Calls `each` with every comma-separated piece of `text`, untrimmed; nothing for an empty text.
template <class F>
void forEachCommaPiece(const char* text, F&& each) {
  if (text == nullptr || *text == '\0') return;
  std::string_view rest(text);
  for (;;) {
    const size_t comma = rest.find(',');
    each(rest.substr(0, comma));
    if (comma == std::string_view::npos) return;
    rest.remove_prefix(comma + 1);
  }
}

// The name of the static constants' ship type for messages; empty until the type has one.
const char* friendlyNameOf(const qenStaticCombatantConstants* constants) {
  if (constants == nullptr) return "";
  igMetaField* field = constants->getMeta()->getMetaField("_shipTypeFriendlyName");
  if (field == nullptr || field->getKind() != igFieldKind::String) return "";
  const char* name = static_cast<igStringMetaField*>(field)->get(constants);
  return name ? name : "";
}

template <class T>
igSmartPointer<qenCombatantTypeHitLocation> make() {
  igSmartPointer<T> made = T::_instantiateRef();
  return igSmartPointer<qenCombatantTypeHitLocation>(made.get());
}

// Walks up through at most this many parents; a longer way up is a loop in the data.
constexpr int kMaxDepth = 256;
}  // namespace shipHitLocation

// --- global parts ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShipHitLocationNoRefList, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenShipHitLocationNoRefList)
IG_IMPLEMENT_CLASS(qenShipHitLocationList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShipHitLocation))
IG_NO_FIELDS(qenShipHitLocationList)

IG_IMPLEMENT_CLASS(qenShipHitLocation, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipHitLocationNoRefList))

void qenShipHitLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
  IG_F(type);
  IG_F(reflect).def(true);
  IG_F(visible).def(true);
  IG_F(which);
  IG_F(rigType).def(qenEnums::STATIC);
  IG_F(shadow).def(qenEnums::NOSHADOW);
  IG_F(heightClass).def(qenEnums::HeightNone);
  IG_F(solid).def(false);
  IG_F(side).def(qenEnums::NO_ARC);
  IG_F(lodMult).def(1.0f);
  IG_F(useDecal).def(true);
  IG_F(repairPriority);
  IG_F(childList).transient();
  IG_F(parentList).def("");
  IG_F(subgraphPath);
  IG_F(damageSubgraph);
  IG_F(batteryDeck).def(qenEnums::NODECK);
  IG_F(batteryGunstyle).def(qenEnums::CANNON);
  IG_F(shadowLOD).def(int8_t{2});
  IG_F(damageArea).def(qenEnums::DAMAGE_AREA_UNKNOWN);
}

void qenShipHitLocation::init(qenShipHitLocationList* list) {
  s_list = list;
  if (list == nullptr) return;
  // Child lists are derived, so a second init (a restore from the cache) starts them afresh.
  for (int32_t i = 0; i < list->getCount(); ++i)
    if (qenShipHitLocation* part = list->get(i); part && part->_childList) part->_childList->removeAll();
  for (int32_t i = 0; i < list->getCount(); ++i)
    if (qenShipHitLocation* part = list->get(i)) part->fixChildList();
}

void qenShipHitLocation::cleanup() { s_list = nullptr; }

int32_t qenShipHitLocation::getCount() { return s_list ? s_list->getCount() : 0; }

qenShipHitLocation* qenShipHitLocation::get(int32_t index) { return s_list ? s_list->get(index) : nullptr; }

qenShipHitLocation* qenShipHitLocation::findByName(const char* name) {
  if (!s_list || name == nullptr) return nullptr;
  for (int32_t i = 0; i < s_list->getCount(); ++i) {
    qenShipHitLocation* part = s_list->get(i);
    if (part && part->_name && qenString::isEqualNoCase(part->_name, name)) return part;
  }
  return nullptr;
}

void qenShipHitLocation::initFromIni(igRegistry* registry, int section) {
  readObjectFromRegistry(this, registry, section, false, true);
}

int32_t qenShipHitLocation::getChildCount() const { return _childList ? _childList->getCount() : 0; }

qenShipHitLocation* qenShipHitLocation::getChild(int32_t index) const {
  return _childList ? _childList->get(index) : nullptr;
}

bool qenShipHitLocation::hasChild(const qenShipHitLocation* part) const {
  return _childList && _childList->contains(part);
}

void qenShipHitLocation::appendChild(qenShipHitLocation* part) {
  if (!_childList) _childList = qenShipHitLocationNoRefList::_instantiateRef();
  _childList->append(part);
}

void qenShipHitLocation::fixChildList() {
  shipHitLocation::forEachCommaPiece(_parentList, [&](std::string_view piece) {
    const std::string parentName(shipHitLocation::trimBlanks(piece));
    if (parentName.empty()) return;
    if (qenShipHitLocation* parent = findByName(parentName.c_str())) {
      parent->appendChild(this);
    } else {
      NETBASE_LOG(LogSevError, Log::Combat, "Unable to find parent %s of hit location %s", parentName.c_str(),
                  _name ? _name.c_str() : "");
    }
  });
}

qenEnums::AIM_TARGET qenShipHitLocation::getAimTarget() const {
  if ((_damageArea >= qenEnums::DAMAGE_AREA_HULL_PORT && _damageArea <= qenEnums::DAMAGE_AREA_STRUCTURE) ||
      _damageArea == qenEnums::DAMAGE_AREA_BATTERIES)
    return qenEnums::AIM_HULL;
  if (isAMast()) return qenEnums::AIM_SAILS;
  if (_damageArea == qenEnums::DAMAGE_AREA_CREW) return qenEnums::AIM_CREW;
  return qenEnums::AIMLESS;
}

bool qenShipHitLocation::isAMast() const {
  return _damageArea >= qenEnums::DAMAGE_AREA_MAST_BOWSPRIT && _damageArea <= qenEnums::DAMAGE_AREA_MAST_MIZZENMAST;
}

bool qenShipHitLocation::isIndestructible() const {
  if (_type == qenEnums::YARD) return true;
  if (_type != qenEnums::MAST) return false;
  std::string lower(_name ? _name.c_str() : "");
  lower = lower.substr(0, 255);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("top") != std::string::npos;
}

// --- the nugget ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShipHitNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipHitLocationList))

void qenShipHitNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipHitList).construct();
}

bool qenShipHitNugget::buildNuggetFromXML(igRegistry*) {
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  const std::string path = GetRemoteFullPath(kFileName);
  if (!registry->load(path.c_str())) {
    NETBASE_LOG(LogSevError, Log::Combat, "Unable to read hit location ini file: %s", path.c_str());
    return false;
  }
  if (registry->getSectionCount() == 0) {
    NETBASE_LOG(LogSevError, Log::Combat, "Hit location ini file is empty.");
    return false;
  }
  for (int s = 0; s < registry->getSectionCount(); ++s) {
    igSmartPointer<qenShipHitLocation> part = qenShipHitLocation::_instantiateRef();
    part->initFromIni(registry, s);
    part->setName(registry->getSectionName(s));
    _shipHitList->append(part.get());
  }
  qenShipHitLocation::init(_shipHitList);
  return true;
}

bool qenShipHitNugget::initFromNugget(igRegistry*) {
  qenShipHitLocation::init(_shipHitList);
  return true;
}

void qenShipHitNugget::cleanup() { qenShipHitLocation::cleanup(); }

// --- per-type hit locations --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShipTypeHitLocationNoRefList, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenShipTypeHitLocationNoRefList)
IG_IMPLEMENT_CLASS(qenCombatantTypeHitLocationList, GameModel, IG_CONCRETE | IG_ELEMENT(qenCombatantTypeHitLocation))
IG_NO_FIELDS(qenCombatantTypeHitLocationList)

IG_IMPLEMENT_CLASS(qenCombatantTypeHitLocation, GameModel, IG_ABSTRACT,
                   IG_DEPENDS(qenShipHitLocation, qenShipTypeHitLocationNoRefList, qenCombatantTypeHitLocationList))

void qenCombatantTypeHitLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(location);
  IG_F(center);
  IG_F(id).def(uint8_t{255});
  IG_F(parents).construct();
  IG_F(children).construct();
}

igSmartPointer<qenCombatantTypeHitLocation> qenCombatantTypeHitLocation::create(
    const qenStaticCombatantConstants* staticConstants, qenShipHitLocation* part, igRegistry* registry,
    int shipPartsSection) {
  return create(shipHitLocation::friendlyNameOf(staticConstants), part, registry, shipPartsSection);
}

igSmartPointer<qenCombatantTypeHitLocation> qenCombatantTypeHitLocation::create(const char* shipTypeName,
                                                                                qenShipHitLocation* part,
                                                                                igRegistry* registry,
                                                                                int shipPartsSection) {
  if (part == nullptr || registry == nullptr || shipPartsSection < 0) return nullptr;
  igSmartPointer<qenCombatantTypeHitLocation> made;
  switch (part->getType()) {
    case qenEnums::SAIL:
      made = shipHitLocation::make<qenSailHitLocation>();
      break;
    case qenEnums::MAST:
    case qenEnums::YARD:
      made = shipHitLocation::make<qenSparHitLocation>();
      break;
    case qenEnums::FLAGS:
      made = shipHitLocation::make<qenFlagHitLocation>();
      break;
    case qenEnums::HULL:
      made = shipHitLocation::make<qenArmorHitLocation>();
      break;
    default:
      return nullptr;
  }
  const char* typeName = shipTypeName ? shipTypeName : "";
  const std::string partName = part->getName() ? part->getName() : "";
  igMetaObject* meta = made->getMeta();
  const auto keyOf = [&](const igMetaField* field) { return partName + field->getName(); };

  int present = 0;
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    const igMetaField* field = meta->getIndexedMetaField(i);
    const char* text = nullptr;
    if (field->isPersistent() && registry->getValue(shipPartsSection, keyOf(field).c_str(), text, "")) ++present;
  }
  if (present == 0) return nullptr;

  made->_location = part;
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (!field->isPersistent() || field->getKind() == igFieldKind::ObjectRef) continue;
    const std::string key = keyOf(field);
    const char* text = nullptr;
    if (registry->getValue(shipPartsSection, key.c_str(), text, "")) {
      if (!field->fromText(made, text)) {
        NETBASE_LOG(LogSevError, Log::ShipInitialization, "Invalid value %s for field %s on ship %s", text, key.c_str(),
                    typeName);
      }
    } else if (!made->skipThisField(field)) {
      NETBASE_LOG(LogSevError, Log::ShipInitialization, "Missing field %s on ship %s", key.c_str(), typeName);
    }
  }
  made->postRead(typeName);
  return made;
}

bool qenCombatantTypeHitLocation::hasParent(const qenCombatantTypeHitLocation* other) const {
  // Breadth over the ancestors, each visited once, so a loop in the data cannot run forever.
  std::vector<const qenCombatantTypeHitLocation*> seen{this};
  for (size_t next = 0; next < seen.size() && next < static_cast<size_t>(shipHitLocation::kMaxDepth); ++next) {
    const qenShipTypeHitLocationNoRefList* parents = seen[next]->_parents;
    if (!parents) continue;
    for (int32_t i = 0; i < parents->getCount(); ++i) {
      const qenCombatantTypeHitLocation* parent = parents->get(i);
      if (parent == nullptr) continue;
      if (parent == other) return true;
      bool known = false;
      for (const qenCombatantTypeHitLocation* s : seen) known = known || s == parent;
      if (!known) seen.push_back(parent);
    }
  }
  return false;
}

qenCombatantTypeHitLocation* qenCombatantTypeHitLocation::findRoot() {
  qenCombatantTypeHitLocation* current = this;
  for (int depth = 0; depth < shipHitLocation::kMaxDepth; ++depth) {
    const qenShipTypeHitLocationNoRefList* parents = current->_parents;
    if (!parents || parents->getCount() == 0) return current;
    if (parents->getCount() > 1) return nullptr;
    current = parents->get(0);
    if (current == nullptr) return nullptr;
  }
  return nullptr;  // a loop has no root
}

void qenCombatantTypeHitLocation::postRead(const char*) {}

bool qenCombatantTypeHitLocation::skipThisField(const igMetaField* field) const {
  return field == k_location || field == k_center || field == k_id || field == k_parents || field == k_children;
}

// --- sails, spars, flags, armour ---------------------------------------------------------------------

igMetaEnum* qenSailHitLocation::getEMBLEM_TYPEMetaEnum() {
  static const int32_t values[] = {NONE, FULL, SCALED};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList("EMBLEM_TYPE", "NONE, FULL, SCALED", values, 3);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenSailHitLocation, GameModel, IG_CONCRETE)

void qenSailHitLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sailStatesBits).def(uint8_t{0});
  IG_F(sailStates).def("");
  IG_F(idealSize);
  IG_F(emblemType).def(SCALED);
}

qenEnums::SAIL_TYPE qenSailHitLocation::getSailType(float setting) {
  if (!g_pShipConfig) return qenEnums::NO_SAIL;
  const float* presets = g_pShipConfig->getDefaultThrottleValues();
  const float battle = presets[qenEnums::BATTLE_SAIL] / 100.0f;
  const float none = presets[qenEnums::NO_SAIL] / 100.0f;
  if (battle < setting - kSailMargin) return qenEnums::FULL_SAIL;
  if (setting - kSailMargin > none) return qenEnums::BATTLE_SAIL;
  return qenEnums::NO_SAIL;
}

float qenSailHitLocation::getSailEfficiency(qenEnums::SAIL_TYPE sailType) {
  if (!g_pShipConfig || sailType < qenEnums::NO_SAIL || sailType >= qenEnums::LAST_SAIL) return 0.0f;
  return g_pShipConfig->getDefaultThrottleValues()[sailType] / 100.0f;
}

void qenSailHitLocation::postRead(const char* shipTypeName) {
  _sailStatesBits = 0;
  igMetaEnum* sailTypes = qenEnums::getSAIL_TYPEMetaEnum();
  const char* partName = _location && _location->getName() ? _location->getName() : "";
  shipHitLocation::forEachCommaPiece(_sailStates, [&](std::string_view piece) {
    const std::string token(piece);
    int32_t value = -1;
    // Only the values a byte of bits can hold stand for sail states.
    if (sailTypes->getEnumValue(token.c_str(), &value) != 0 || value < 0 || value > 7) {
      NETBASE_LOG(LogSevError, Log::ShipInitialization, "Skipping unknown sail state %s for sail %s in ship type %s",
                  token.c_str(), partName, shipTypeName ? shipTypeName : "");
      return;
    }
    _sailStatesBits = static_cast<uint8_t>(_sailStatesBits | (1u << value));
  });
}

bool qenSailHitLocation::isUnfurled(float setting) const { return (_sailStatesBits >> getSailType(setting)) & 1u; }

bool qenSailHitLocation::skipThisField(const igMetaField* field) const {
  return qenCombatantTypeHitLocation::skipThisField(field) || field == k_emblemType || field == k_sailStatesBits;
}

IG_IMPLEMENT_CLASS(qenSparHitLocation, GameModel, IG_CONCRETE)

void qenSparHitLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fallAnimation);
}

void qenSparHitLocation::postRead(const char*) {
  if (_location && _location->getType() == qenEnums::MAST && !(_fallAnimation && *_fallAnimation.c_str()))
    _fallAnimation = "mast.igb";
}

bool qenSparHitLocation::skipThisField(const igMetaField* field) const {
  return qenCombatantTypeHitLocation::skipThisField(field) || field == k_fallAnimation;
}

IG_IMPLEMENT_CLASS(qenFlagHitLocation, GameModel, IG_CONCRETE)

void qenFlagHitLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(present).def(true);
}

IG_IMPLEMENT_CLASS(qenArmorHitLocation, GameModel, IG_CONCRETE)

void qenArmorHitLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(present).def(true);
}

// --- ship colours --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShipColorCategory, GameModel, IG_CONCRETE)

void qenShipColorCategory::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(replacementColor).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(index).def(-1);
  IG_F(defaultColor).def(igVec3f{1.0f, 1.0f, 1.0f});
}

uint32_t qenShipColorCategory::getDefaultColorAsRGB() const { return _defaultColor.packColor(4, 0.0f); }

IG_IMPLEMENT_CLASS(qenShipColorCategoryList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShipColorCategory))
IG_NO_FIELDS(qenShipColorCategoryList)

uint32_t qenShipColorCategoryList::getDefaultColorAsRGB(qenEnums::SHIP_COLOR slot) const {
  const qenShipColorCategory* category = get(slot);
  return category ? category->getDefaultColorAsRGB() : 0u;
}

void qenShipColorCategoryList::readFromRegistry(igRegistry* registry) {
  if (registry == nullptr) return;
  for (int s = 0; s < registry->getSectionCount(); ++s) {
    igSmartPointer<qenShipColorCategory> category = qenShipColorCategory::_instantiateRef();
    readNamedObjectFromRegistry(category, registry, registry->getSectionName(s), false, true);
    append(category.get());
  }
}

}  // namespace Zez::Qen
