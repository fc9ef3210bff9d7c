// Hit locations: the global parts read from the hit locations file and linked into a tree by
// their parent names, the per-type hit locations a ship type's "ShipParts" section gives, sail
// states and sail types, the part queries, and the ship colour categories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace hitLocationsTest {

// A game data root of its own holding the files a test writes; the class-wide list, the ship
// configuration and the data root are put back afterwards.
class HitLocations : public ::testing::Test {
 protected:
  void SetUp() override {
    libGameModel_arkRegister();
    savedRemote = GetRemoteGamePath();
    savedList = qenShipHitLocation::s_list;
    savedShip = g_pShipConfig;
    InitRemotePath(dir.path().c_str());
  }
  void TearDown() override {
    InitRemotePath(savedRemote.c_str());
    qenShipHitLocation::s_list = savedList;
    g_pShipConfig = savedShip;
  }
  void writeHitLocations(const std::string& text) {
    std::filesystem::create_directories(dir.file("data/combat"));
    dir.write("data/combat/hitlocations.ini", text);
  }
  igSmartPointer<igRegistry> registry(const std::string& text) {
    igSmartPointer<igRegistry> r = createInsensitiveRegistry();
    EXPECT_TRUE(r->load(dir.write("ship.ini", text).c_str()));
    return r;
  }
  // Builds the global parts from `text` through the nugget.
  igSmartPointer<qenShipHitNugget> build(const std::string& text) {
    writeHitLocations(text);
    igSmartPointer<qenShipHitNugget> nugget = qenShipHitNugget::_instantiateRef();
    EXPECT_TRUE(nugget->buildNuggetFromXML(nullptr)) << log.dump();
    return nugget;
  }
  static std::vector<std::string> childNames(const qenShipHitLocation* part) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < part->getChildCount(); ++i) names.push_back(part->getChild(i)->getName());
    return names;
  }
  static void setThrottles(float none, float slow, float battle, float full) {
    g_pShipConfig = qenShipConfiguration::_instantiateRef();
    g_pShipConfig->_defaultThrottleValues[0] = none;
    g_pShipConfig->_defaultThrottleValues[1] = slow;
    g_pShipConfig->_defaultThrottleValues[2] = battle;
    g_pShipConfig->_defaultThrottleValues[3] = full;
  }

  LogCapture log;
  TempDir dir;
  std::string savedRemote;
  igSmartPointer<qenShipHitLocationList> savedList;
  igSmartPointer<qenShipConfiguration> savedShip;
};

const char* const kParts =
    "[Hull_Port]\ntype = HULL\nside = PORT\ndamageArea = DAMAGE_AREA_HULL_PORT\nsolid = true\n"
    "[Foremast]\ntype = MAST\ndamageArea = DAMAGE_AREA_MAST_FOREMAST\n"
    "[Bowsprit]\ntype = MAST\ndamageArea = DAMAGE_AREA_MAST_BOWSPRIT\n"
    "[ForeYard]\ntype = YARD\nparentList =  Foremast , Bowsprit \n"
    "[ForeSail]\ntype = SAIL\nparentList = ForeYard,Mizzen\n"
    "[Rudder]\ntype = RUDDER\n"
    "[Flag]\ntype = FLAGS\nparentList = foremast\n";

TEST_F(HitLocations, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  const std::string e = ":igEnumMetaField", b = ":igBoolMetaField", s = ":igStringMetaField",
                    ref = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenShipHitLocation::getClassMetaSafe,
       "qenShipHitLocation",
       "igObject",
       false,
       {"_name" + s,
        "_type" + e,
        "_reflect" + b,
        "_visible" + b,
        "_which:igUnsignedCharMetaField",
        "_rigType" + e,
        "_shadow" + e,
        "_heightClass" + e,
        "_solid" + b,
        "_side" + e,
        "_lodMult:igFloatMetaField",
        "_useDecal" + b,
        "_repairPriority:igIntMetaField",
        "_childList" + ref,
        "_parentList" + s,
        "_subgraphPath" + s,
        "_damageSubgraph" + s,
        "_batteryDeck" + e,
        "_batteryGunstyle" + e,
        "_shadowLOD:igCharMetaField",
        "_damageArea" + e}},
      {&qenShipHitLocationList::getClassMetaSafe, "qenShipHitLocationList", "igObjectList", false, {}},
      {&qenShipHitLocationNoRefList::getClassMetaSafe, "qenShipHitLocationNoRefList", "igObject", false, {}},
      {&qenShipHitNugget::getClassMetaSafe, "qenShipHitNugget", "qenNugget", false, {"_shipHitList" + ref}},
      {&qenCombatantTypeHitLocation::getClassMetaSafe,
       "qenCombatantTypeHitLocation",
       "igObject",
       true,
       {"_location" + ref, "_center:igVec3fMetaField", "_id:igUnsignedCharMetaField", "_parents" + ref,
        "_children" + ref}},
      {&qenSailHitLocation::getClassMetaSafe,
       "qenSailHitLocation",
       "qenCombatantTypeHitLocation",
       false,
       {"_sailStatesBits:igUnsignedCharMetaField", "_sailStates" + s, "_idealSize" + e, "_emblemType" + e}},
      {&qenSparHitLocation::getClassMetaSafe,
       "qenSparHitLocation",
       "qenCombatantTypeHitLocation",
       false,
       {"_fallAnimation" + s}},
      {&qenFlagHitLocation::getClassMetaSafe,
       "qenFlagHitLocation",
       "qenCombatantTypeHitLocation",
       false,
       {"_present" + b}},
      {&qenArmorHitLocation::getClassMetaSafe,
       "qenArmorHitLocation",
       "qenCombatantTypeHitLocation",
       false,
       {"_present" + b}},
      {&qenCombatantTypeHitLocationList::getClassMetaSafe,
       "qenCombatantTypeHitLocationList",
       "igObjectList",
       false,
       {}},
      {&qenShipTypeHitLocationNoRefList::getClassMetaSafe, "qenShipTypeHitLocationNoRefList", "igObject", false, {}},
      {&qenShipColorCategory::getClassMetaSafe,
       "qenShipColorCategory",
       "igNamedObject",
       false,
       {"_replacementColor:igVec3fMetaField", "_index:igIntMetaField", "_defaultColor:igVec3fMetaField"}},
      {&qenShipColorCategoryList::getClassMetaSafe, "qenShipColorCategoryList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(HitLocations, DefaultsAndWhatIsNeverStored) {
  igSmartPointer<qenShipHitLocation> part = qenShipHitLocation::_instantiateRef();
  EXPECT_TRUE(part->getReflect());
  EXPECT_TRUE(part->getVisible());
  EXPECT_EQ(part->getRigType(), qenEnums::STATIC);
  EXPECT_EQ(part->getShadow(), qenEnums::NOSHADOW);
  EXPECT_EQ(part->getHeightClass(), qenEnums::HeightNone);
  EXPECT_FALSE(part->getSolid());
  EXPECT_EQ(part->getSide(), qenEnums::NO_ARC);
  EXPECT_FLOAT_EQ(part->getLodMult(), 1.0f);
  EXPECT_TRUE(part->getUseDecal());
  EXPECT_STREQ(part->getParentList(), "");
  EXPECT_EQ(part->getBatteryDeck(), qenEnums::NODECK);
  EXPECT_EQ(part->getBatteryGunstyle(), qenEnums::CANNON);
  EXPECT_EQ(part->getShadowLOD(), 2);
  EXPECT_EQ(part->getDamageArea(), qenEnums::DAMAGE_AREA_UNKNOWN);
  EXPECT_EQ(part->getChildList(), nullptr);
  EXPECT_EQ(part->getChildCount(), 0);
  EXPECT_EQ(part->getChild(0), nullptr);
  EXPECT_FALSE(qenShipHitLocation::getClassMetaSafe()->getMetaField("_childList")->isPersistent());

  igSmartPointer<qenSailHitLocation> sail = qenSailHitLocation::_instantiateRef();
  EXPECT_EQ(sail->getId(), 255);
  EXPECT_EQ(sail->getEmblemType(), qenSailHitLocation::SCALED);
  EXPECT_EQ(sail->getSailStatesBits(), 0);
  ASSERT_NE(sail->getParents(), nullptr);
  ASSERT_NE(sail->getChildren(), nullptr);
  EXPECT_EQ(sail->getLocation(), nullptr);
  igSmartPointer<qenFlagHitLocation> flag = qenFlagHitLocation::_instantiateRef();
  igSmartPointer<qenArmorHitLocation> armor = qenArmorHitLocation::_instantiateRef();
  EXPECT_TRUE(flag->getPresent());
  EXPECT_TRUE(armor->getPresent());
  EXPECT_STREQ(qenSailHitLocation::getEMBLEM_TYPEMetaEnum()->getEnumName(2), "SCALED");

  igSmartPointer<qenShipColorCategory> colour = qenShipColorCategory::_instantiateRef();
  EXPECT_EQ(colour->getIndex(), -1);
  EXPECT_EQ(colour->getReplacementColor(), (igVec3f{0, 0, 0}));
  EXPECT_EQ(colour->getDefaultColor(), (igVec3f{1, 1, 1}));
}

TEST_F(HitLocations, TheNuggetReadsPartsInFileOrderAndLinksEachToEveryParentItNames) {
  igSmartPointer<qenShipHitNugget> nugget = build(kParts);
  ASSERT_EQ(qenShipHitLocation::getCount(), 7);
  EXPECT_EQ(qenShipHitLocation::s_list.get(), nugget->getShipHitList());
  EXPECT_STREQ(qenShipHitLocation::get(0)->getName(), "Hull_Port");
  EXPECT_STREQ(qenShipHitLocation::get(6)->getName(), "Flag");
  EXPECT_EQ(qenShipHitLocation::get(0)->getSide(), qenEnums::PORT);
  EXPECT_TRUE(qenShipHitLocation::get(0)->getSolid());

  qenShipHitLocation* foremast = qenShipHitLocation::findByName("FOREMAST");
  qenShipHitLocation* bowsprit = qenShipHitLocation::findByName("bowsprit");
  qenShipHitLocation* yard = qenShipHitLocation::findByName("ForeYard");
  ASSERT_TRUE(foremast && bowsprit && yard);
  // Blanks around the names go; the children are in the order of the global list.
  EXPECT_EQ(childNames(foremast), (std::vector<std::string>{"ForeYard", "Flag"}));
  EXPECT_EQ(childNames(bowsprit), (std::vector<std::string>{"ForeYard"}));
  EXPECT_EQ(childNames(yard), (std::vector<std::string>{"ForeSail"}));
  EXPECT_TRUE(foremast->hasChild(yard));
  EXPECT_FALSE(bowsprit->hasChild(foremast));
  // The unknown parent is reported and skipped; the part stays.
  EXPECT_TRUE(log.contains("Unable to find parent Mizzen of hit location ForeSail")) << log.dump();
  EXPECT_NE(qenShipHitLocation::findByName("ForeSail"), nullptr);
  EXPECT_EQ(qenShipHitLocation::findByName("Mizzen"), nullptr);

  // A restore from the cache rebuilds the child lists without doubling them.
  EXPECT_TRUE(nugget->initFromNugget(nullptr));
  EXPECT_EQ(childNames(foremast), (std::vector<std::string>{"ForeYard", "Flag"}));
  nugget->cleanup();
  EXPECT_EQ(qenShipHitLocation::s_list.get(), nullptr);
  EXPECT_EQ(qenShipHitLocation::getCount(), 0);
  EXPECT_EQ(qenShipHitLocation::findByName("Foremast"), nullptr);
}

TEST_F(HitLocations, AMissingOrEmptyFileFailsTheBuild) {
  igSmartPointer<qenShipHitNugget> nugget = qenShipHitNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(
      log.contains("Unable to read hit location ini file: " + GetRemoteFullPath("data\\combat\\hitlocations.ini")))
      << log.dump();
  writeHitLocations("; nothing but a comment\n");
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(log.contains("Hit location ini file is empty."));
}

TEST_F(HitLocations, PartQueriesFollowTheDamageAreaTypeAndName) {
  using namespace qenEnums;
  const struct {
    DamageArea area;
    AIM_TARGET aim;
    bool mast;
  } areas[] = {
      {DAMAGE_AREA_HULL_PORT, AIM_HULL, false},     {DAMAGE_AREA_STRUCTURE, AIM_HULL, false},
      {DAMAGE_AREA_MAST_BOWSPRIT, AIM_SAILS, true}, {DAMAGE_AREA_MAST_MIZZENMAST, AIM_SAILS, true},
      {DAMAGE_AREA_BATTERIES, AIM_HULL, false},     {DAMAGE_AREA_BATTERY_1, AIMLESS, false},
      {DAMAGE_AREA_CREW, AIM_CREW, false},          {DAMAGE_AREA_UNKNOWN, AIMLESS, false},
  };
  igSmartPointer<qenShipHitLocation> part = qenShipHitLocation::_instantiateRef();
  for (const auto& c : areas) {
    part->_damageArea = c.area;
    EXPECT_EQ(part->getAimTarget(), c.aim) << c.area;
    EXPECT_EQ(part->isAMast(), c.mast) << c.area;
  }
  const struct {
    LocationType type;
    const char* name;
    bool indestructible;
  } names[] = {
      {MAST, "MainTopmast", true}, {MAST, "foretop_mast", true}, {MAST, "MainMast", false},
      {YARD, "MainYard", true},    {SAIL, "TopSail", false},     {HULL, "Top", false},
  };
  for (const auto& c : names) {
    part->_type = c.type;
    part->setName(c.name);
    EXPECT_EQ(part->isIndestructible(), c.indestructible) << c.name;
  }
}

TEST_F(HitLocations, ATypeGetsAPartOfItsKindWhenAnyOfItsKeysIsPresent) {
  build(kParts);
  igSmartPointer<igRegistry> file = registry(
      "[ShipParts]\n"
      "ForeSail_center = 1 2 3\n"
      "Foremast_fallAnimation = snap.igb\n"
      "Foremast_id = 9\n"
      "Bowsprit_center = 0 0 5\n"
      "ForeYard_center = 0 1 0\n"
      "Hull_Port_present = false\n"
      "Rudder_center = 0 0 -9\n"
      "Rudder_id = 3\n");
  const int section = file->findSection("ShipParts");

  LogCapture::lines().clear();
  igSmartPointer<qenCombatantTypeHitLocation> sail =
      qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("ForeSail"), file, section);
  ASSERT_NE(sail, nullptr);
  ASSERT_NE(qenSailHitLocation::dynamicCast(sail.get()), nullptr);
  EXPECT_EQ(sail->getLocation(), qenShipHitLocation::findByName("ForeSail"));
  EXPECT_EQ(sail->getCenter(), (igVec3f{1, 2, 3}));
  // Only the two fields that are not skipped are reported, each once.
  EXPECT_TRUE(log.contains("Missing field ForeSail_sailStates on ship Sloop")) << log.dump();
  EXPECT_TRUE(log.contains("Missing field ForeSail_idealSize on ship Sloop"));
  EXPECT_EQ(log.count(LogSevError), 2) << log.dump();

  igSmartPointer<qenCombatantTypeHitLocation> mast =
      qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("Foremast"), file, section);
  ASSERT_NE(qenSparHitLocation::dynamicCast(mast.get()), nullptr);
  EXPECT_STREQ(mast->getFallAnimation(), "snap.igb");
  EXPECT_EQ(mast->getId(), 9);  // read, until the type's append numbers it
  igSmartPointer<qenCombatantTypeHitLocation> bowsprit =
      qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("Bowsprit"), file, section);
  EXPECT_STREQ(bowsprit->getFallAnimation(), "mast.igb");  // a mast falls with the default
  igSmartPointer<qenCombatantTypeHitLocation> yard =
      qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("ForeYard"), file, section);
  EXPECT_EQ(yard->getFallAnimation(), nullptr);  // a yard keeps none
  igSmartPointer<qenCombatantTypeHitLocation> hull =
      qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("Hull_Port"), file, section);
  ASSERT_NE(qenArmorHitLocation::dynamicCast(hull.get()), nullptr);
  EXPECT_FALSE(qenArmorHitLocation::dynamicCast(hull.get())->getPresent());

  // No key of its own: no part; a kind without a class: no part, whatever the keys.
  EXPECT_EQ(qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("Flag"), file, section),
            nullptr);
  EXPECT_EQ(qenCombatantTypeHitLocation::create("Sloop", qenShipHitLocation::findByName("Rudder"), file, section),
            nullptr);
}

TEST_F(HitLocations, SailStatesAreRebuiltFromTheNamesWithUnknownOnesSkipped) {
  build(kParts);
  const struct {
    const char* states;
    int bits;
    const char* skipped;
  } cases[] = {
      {"BATTLE_SAIL,FULL_SAIL", 12, nullptr},
      {"BATTLE_SAIL,TOPSAIL", 4, "TOPSAIL"},
      {"NO_SAIL", 1, nullptr},
      {"BATTLE_SAIL, FULL_SAIL", 4, " FULL_SAIL"},  // names are not trimmed
      {"UNKNOWN_SAIL", 0, "UNKNOWN_SAIL"},
      {"", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.states);
    LogCapture::lines().clear();
    // A bits value in the file is always replaced.
    igSmartPointer<igRegistry> file =
        registry(std::string("[ShipParts]\nForeSail_sailStatesBits = 255\n") + "ForeSail_sailStates = " + c.states +
                 "\n" + "ForeSail_idealSize = MEDIUM\n");
    igSmartPointer<qenCombatantTypeHitLocation> made = qenCombatantTypeHitLocation::create(
        "Brig", qenShipHitLocation::findByName("ForeSail"), file, file->findSection("ShipParts"));
    qenSailHitLocation* sail = qenSailHitLocation::dynamicCast(made.get());
    ASSERT_NE(sail, nullptr);
    EXPECT_EQ(sail->getSailStatesBits(), c.bits);
    if (c.skipped) {
      EXPECT_TRUE(log.contains(std::string("Skipping unknown sail state ") + c.skipped +
                               " for sail ForeSail in ship type Brig"))
          << log.dump();
    } else {
      EXPECT_EQ(log.count(LogSevError), 0) << log.dump();
    }
  }
}

TEST_F(HitLocations, ASettingBecomesASailTypeWithTheMargin) {
  EXPECT_EQ(qenSailHitLocation::getSailType(0.9f), qenEnums::NO_SAIL);  // no configuration
  EXPECT_EQ(qenSailHitLocation::getSailEfficiency(qenEnums::FULL_SAIL), 0.0f);
  setThrottles(0, 25, 50, 100);
  const struct {
    float setting;
    qenEnums::SAIL_TYPE type;
  } cases[] = {
      {0.5f, qenEnums::BATTLE_SAIL}, {0.5011f, qenEnums::FULL_SAIL},   {0.001f, qenEnums::NO_SAIL},
      {0.0f, qenEnums::NO_SAIL},     {0.0011f, qenEnums::BATTLE_SAIL}, {0.25f, qenEnums::BATTLE_SAIL},
      {1.0f, qenEnums::FULL_SAIL},   {-1.0f, qenEnums::NO_SAIL},
  };
  for (const auto& c : cases) EXPECT_EQ(qenSailHitLocation::getSailType(c.setting), c.type) << c.setting;
  EXPECT_FLOAT_EQ(qenSailHitLocation::getSailEfficiency(qenEnums::BATTLE_SAIL), 0.5f);
  EXPECT_FLOAT_EQ(qenSailHitLocation::getSailEfficiency(qenEnums::BATTLE_SAIL_SLOW), 0.25f);
  EXPECT_EQ(qenSailHitLocation::getSailEfficiency(qenEnums::UNKNOWN_SAIL), 0.0f);
  EXPECT_EQ(qenSailHitLocation::getSailEfficiency(qenEnums::LAST_SAIL), 0.0f);

  igSmartPointer<qenSailHitLocation> sail = qenSailHitLocation::_instantiateRef();
  sail->_sailStatesBits = 1u << qenEnums::FULL_SAIL;
  EXPECT_TRUE(sail->isUnfurled(0.9f));
  EXPECT_FALSE(sail->isUnfurled(0.4f));
  EXPECT_FALSE(sail->isUnfurled(0.0f));
}

TEST_F(HitLocations, RootsAndAncestorsFollowTheParentLinks) {
  // mast <- yard <- sail; a second mast makes the yard two-parented in the second tree.
  auto make = [] {
    igSmartPointer<qenArmorHitLocation> made = qenArmorHitLocation::_instantiateRef();
    return igSmartPointer<qenCombatantTypeHitLocation>(made.get());
  };
  auto link = [](qenCombatantTypeHitLocation* parent, qenCombatantTypeHitLocation* child) {
    parent->getChildren()->append(child);
    child->getParents()->append(parent);
  };
  auto mast = make(), yard = make(), sail = make(), other = make(), loose = make();
  link(mast, yard);
  link(yard, sail);
  EXPECT_EQ(sail->findRoot(), mast.get());
  EXPECT_EQ(mast->findRoot(), mast.get());
  EXPECT_TRUE(sail->hasParent(mast));
  EXPECT_TRUE(sail->hasParent(yard));
  EXPECT_FALSE(mast->hasParent(sail));
  EXPECT_FALSE(sail->hasParent(loose));
  link(other, yard);
  EXPECT_EQ(sail->findRoot(), nullptr);  // two parents on the way up
  EXPECT_TRUE(sail->hasParent(other));
  // A loop in the data ends the walks instead of running forever.
  link(sail, mast);
  EXPECT_EQ(loose->findRoot(), loose.get());
  EXPECT_TRUE(mast->hasParent(mast));
  EXPECT_FALSE(mast->hasParent(loose));
  igSmartPointer<qenCombatantTypeHitLocation> a = make(), b = make();
  link(a, b);
  link(b, a);
  EXPECT_EQ(a->findRoot(), nullptr);
  // The children hold references around the loops; cut them so the test leaks nothing.
  for (auto* l : {mast.get(), yard.get(), sail.get(), other.get(), a.get(), b.get()}) l->getChildren()->removeAll();
}

TEST_F(HitLocations, ColourCategoriesAreReadInSectionOrderAndPackTheirDefault) {
  igSmartPointer<igRegistry> file = registry(
      "[Primary]\nreplacementColor = 1 0 0\nindex = 0\ndefaultColor = 0.5 0.25 1\n"
      "[Trim]\nindex = 1\nbogus = 3\n");
  igSmartPointer<qenShipColorCategoryList> list = qenShipColorCategoryList::_instantiateRef();
  list->readFromRegistry(file);
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_STREQ(list->get(0)->getName(), "Primary");
  EXPECT_EQ(list->get(0)->getReplacementColor(), (igVec3f{1, 0, 0}));
  EXPECT_EQ(list->get(1)->getIndex(), 1);
  EXPECT_EQ(list->get(1)->getDefaultColor(), (igVec3f{1, 1, 1}));  // missing keys keep the default
  EXPECT_TRUE(log.contains("readObjectFromRegistry found a bogus field entry named bogus under section Trim in file " +
                           std::string(getRegFileName(file))))
      << log.dump();
  const igVec3f primary{0.5f, 0.25f, 1.0f};
  EXPECT_EQ(list->getDefaultColorAsRGB(qenEnums::PRIMARY), primary.packColor(4, 0.0f));
  EXPECT_EQ(list->getDefaultColorAsRGB(qenEnums::TRIM), (igVec3f{1, 1, 1}).packColor(4, 0.0f));
  EXPECT_EQ(list->getDefaultColorAsRGB(qenEnums::UNDERHULL), 0u);  // no entry for the slot
}

}  // namespace hitLocationsTest
