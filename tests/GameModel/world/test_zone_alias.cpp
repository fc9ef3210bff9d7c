// Zone aliases: look-ups by name and by zone, criteria specialised for each nation and their
// descriptions, the hand-over to a tweaker, the mapping lists it merges, and alias ids.
#include <string>
#include <vector>

#include "GameModel/missions/qenMissionStageTemplate.h"
#include "GameModel/world/qenZoneAlias.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A mapping that describes itself by its tag, as the mapping kinds do.
class qenDescribedSpawnMapping : public qenSpawnMappingBase {
  IG_DECLARE_CLASS(qenDescribedSpawnMapping, qenSpawnMappingBase)

 public:
  igStringRef getDescription() const override { return igStringRef((std::string("Map ") + getTag()).c_str()); }
};

IG_IMPLEMENT_CLASS(qenDescribedSpawnMapping, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenDescribedSpawnMapping)

}  // namespace Zez::Qen

namespace zoneAliasTest {

class ZoneAlias : public GameModelTest {
 protected:
  static igSmartPointer<qenZoneAlias> alias(const char* name, const char* encounter, int32_t instance) {
    igSmartPointer<qenZoneAlias> a = qenZoneAlias::_instantiateRef();
    a->setAliasName(name);
    a->setEncounter(encounter);
    a->setEncounterInst(instance);
    return a;
  }
  static igSmartPointer<igStringRefList> strings(std::initializer_list<const char*> values) {
    igSmartPointer<igStringRefList> list = igStringRefList::_instantiateRef();
    for (const char* v : values) list->append(v);
    return list;
  }
  static std::vector<std::string> texts(const igStringRefList* list) {
    std::vector<std::string> out;
    for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i) out.emplace_back(list->get(i));
    return out;
  }
  static std::vector<std::string> texts(const qenSharedStringList* list) { return texts(list->getSimpleList()); }
};

TEST_F(ZoneAlias, ListsFindAliasesByNameAndByZoneAndRefuseDuplicateNames) {
  igSmartPointer<qenZoneAliasList> list = qenZoneAliasList::_instantiateRef();
  igSmartPointer<qenZoneAlias> rescue = alias("Rescue_br", "m_Rescue", 3);
  igSmartPointer<qenZoneAlias> siege = alias("Siege", "m_Rescue", 7);
  EXPECT_TRUE(list->addAlias(rescue.get()));
  EXPECT_TRUE(list->addAlias(siege.get()));
  EXPECT_EQ(rescue->getParent(), list.get());

  EXPECT_FALSE(list->addAlias(alias("RESCUE_BR", "m_Other", 1).get()));
  EXPECT_EQ(list->getCount(), 2);

  EXPECT_EQ(list->findEntry("rescue_BR"), rescue.get());
  EXPECT_EQ(std::as_const(*list).findEntry("SIEGE"), siege.get());
  EXPECT_EQ(list->findEntry("Rescue"), nullptr);

  struct Case {
    const char* encounter;
    int32_t instance;
    qenZoneAlias* expected;
  };
  const Case cases[] = {{"M_RESCUE", 7, siege.get()},
                        {"m_rescue", 3, rescue.get()},
                        {"m_Rescue", qenZoneAliasList::kAnyInstance, rescue.get()},
                        {"m_Rescue", 5, nullptr},
                        {"m_Other", qenZoneAliasList::kAnyInstance, nullptr}};
  for (const Case& c : cases)
    EXPECT_EQ(list->findEntryByZone(c.encounter, c.instance), c.expected) << c.encounter << " " << c.instance;

  EXPECT_FALSE(list->removeAlias(alias("Unknown", "m_Rescue", 3).get()));
  EXPECT_TRUE(list->removeAlias(rescue.get()));
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->findEntry("Rescue_br"), nullptr);
}

TEST_F(ZoneAlias, ANewAliasHasItsDefaultsAndItsClassNeverTravels) {
  igSmartPointer<qenZoneAlias> a = qenZoneAlias::_instantiateRef();
  EXPECT_EQ(a->getEncounterInst(), -1);
  EXPECT_EQ(a->getPrevEncounterInst(), -1);
  EXPECT_TRUE(a->getPublic());
  EXPECT_FALSE(a->getPersistent());
  EXPECT_TRUE(a->getSuppressWhenInactive());
  EXPECT_EQ(a->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_NE(a->getTweakerEvents(), nullptr);
  EXPECT_NE(a->getSpawnMappings(), nullptr);
  EXPECT_FALSE(qenZoneAlias::getClassMetaSafe()->getMetaField("_tweaker")->isPersistent());
  EXPECT_FALSE(qenZoneAlias::getClassMetaSafe()->getMetaField("_trackingName")->isPersistent());
  EXPECT_FALSE(addClass(95, qenZoneAlias::getClassMetaSafe())->getSendInPackets());
  EXPECT_FALSE(addClass(96, qenZoneAliasList::getClassMetaSafe())->getSendInPackets());
}

TEST_F(ZoneAlias, CriteriaTakeTheNationsSuffixAndItsOverrideOnce) {
  igSmartPointer<qenMissionStageTemplate> stage = qenMissionStageTemplate::_instantiateRef();
  stage->setMissionName("The Long Voyage");
  struct Case {
    qenEnums::Nation nation;
    const char* name;
  };
  const Case cases[] = {{qenEnums::ENGLAND, "Harbour_br"},
                        {qenEnums::SPAIN, "Harbour_sp"},
                        {qenEnums::FRANCE, "Harbour_fr"},
                        {qenEnums::PIRATE, "Harbour_pi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenZoneAliasCriteria> criteria = qenZoneAliasCriteria::_instantiateRef();
    criteria->setAliasName("Harbour");
    criteria->setEncounter("m_Base");
    criteria->setCustomLocus("m_Base|quay");
    // Every nation gets an override that would replace the encounter; only its own applies.
    for (qenEnums::Nation n : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE, qenEnums::PIRATE}) {
      igSmartPointer<qenZACNationOverride> o = qenZACNationOverride::_instantiateRef();
      o->setFlags(qenZACNationOverride::OverrideEncounter);
      o->setEncounter((std::string("m_") + std::to_string(n)).c_str());
      EXPECT_EQ(criteria->setNationOverride(o.get(), n), o.get());
      EXPECT_EQ(criteria->getNationOverride(n), o.get());
    }
    criteria->initForNation(stage.get(), c.nation);
    EXPECT_STREQ(criteria->getAliasName(), c.name);
    EXPECT_STREQ(criteria->getDisplayName(), "The Long Voyage");
    EXPECT_EQ(criteria->getEncounter(), "m_" + std::to_string(c.nation));
    EXPECT_STREQ(criteria->getCustomLocus(), "m_Base|quay");
    EXPECT_EQ(criteria->getNation(), c.nation);
    for (qenEnums::Nation n : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE, qenEnums::PIRATE})
      EXPECT_EQ(criteria->getNationOverride(n), nullptr);
  }
  igSmartPointer<qenZoneAliasCriteria> criteria = qenZoneAliasCriteria::_instantiateRef();
  igSmartPointer<qenZACNationOverride> o = qenZACNationOverride::_instantiateRef();
  EXPECT_EQ(criteria->setNationOverride(o.get(), qenEnums::UNKNOWN_NATION), o.get());
  EXPECT_EQ(criteria->getNationOverride(qenEnums::UNKNOWN_NATION), nullptr);
}

TEST_F(ZoneAlias, OverrideBitsReplaceTheirParts) {
  struct Case {
    uint64_t flags;
    const char* encounter;
    const char* description;
    const char* locus;
    const char* destination;
    bool eventsShared;
    bool spawnsShared;
  };
  const Case cases[] = {
      {0, "m_Base", "base", "m_Base|quay", "m_Base|fort", false, false},
      {1, "m_Other", "base", "m_Base|quay", "m_Base|fort", false, false},
      {2, "m_Base", "other", "m_Base|quay", "m_Base|fort", false, false},
      {4, "m_Base", "base", "m_Other|dock", "", false, false},
      {8, "m_Base", "base", "m_Base|quay", "m_Base|fort", true, false},
      {16, "m_Base", "base", "m_Base|quay", "m_Base|fort", false, true},
      {31, "m_Other", "other", "m_Other|dock", "", true, true},
      // Only the low five bits count.
      {32, "m_Base", "base", "m_Base|quay", "m_Base|fort", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    igSmartPointer<qenZoneAliasCriteria> criteria = qenZoneAliasCriteria::_instantiateRef();
    criteria->setAliasName("Harbour");
    criteria->setDisplayName("Kept");
    criteria->setEncounter("m_Base");
    criteria->setDescription("base");
    criteria->setCustomLocus("m_Base|quay");
    criteria->setCustomDestination("m_Base|fort");
    igSmartPointer<qenZACNationOverride> o = qenZACNationOverride::_instantiateRef();
    o->setFlags(c.flags);
    o->setEncounter("m_Other");
    o->setDescription("other");
    o->setCustomLocus("m_Other|dock");
    o->setCustomDestination("");
    o->getCustomTweakerEvents()->append("bell");
    criteria->setNationOverride(o.get(), qenEnums::FRANCE);
    igStringRefList* events = o->getCustomTweakerEvents();
    qenSpawnMappingList* spawns = o->getSpawnMappings();
    o = nullptr;

    criteria->initForNation(nullptr, qenEnums::FRANCE);
    EXPECT_STREQ(criteria->getAliasName(), "Harbour_fr");
    EXPECT_STREQ(criteria->getDisplayName(), "Kept");
    EXPECT_STREQ(criteria->getEncounter(), c.encounter);
    EXPECT_STREQ(criteria->getDescription(), c.description);
    EXPECT_STREQ(criteria->getCustomLocus(), c.locus);
    EXPECT_STREQ(criteria->getCustomDestination(), c.destination);
    EXPECT_EQ(criteria->getTweakerEvents() == events, c.eventsShared);
    EXPECT_EQ(criteria->getSpawnMappings() == spawns, c.spawnsShared);
    if (c.eventsShared) {
      EXPECT_EQ(texts(criteria->getTweakerEvents()), std::vector<std::string>{"bell"});
    }
  }
}

TEST_F(ZoneAlias, DescriptionsKeepTheirExactSpacing) {
  igSmartPointer<qenZoneAliasCriteria> criteria = qenZoneAliasCriteria::_instantiateRef();
  criteria->setAliasName("Harbour");
  criteria->setEncounter("m_Base");
  criteria->setCustomDestination("m_Base|fort");
  criteria->setDescription("Sail in");
  criteria->getTweakerEvents()->append("bell");
  criteria->getTweakerEvents()->append("fog");
  struct Case {
    bool persistent;
    bool isPublic;
    const char* expected;
  };
  const Case cases[] = {
      {false, true,
       "Nm: Harbour;Enc: m_Base;m_Base|fort;Not Persistent,  Public;Trigger Events: bell,fog;Desc: Sail in"},
      {true, false,
       "Nm: Harbour;Enc: m_Base;m_Base|fort; Persistent, Not Public;Trigger Events: bell,fog;Desc: Sail in"},
  };
  for (const Case& c : cases) {
    criteria->setPersistent(c.persistent);
    criteria->setPublic(c.isPublic);
    EXPECT_STREQ(criteria->getZACDescription().c_str(), c.expected);
  }
  criteria->setCustomLocus("m_Base|quay");
  EXPECT_STREQ(criteria->getZACDescription().c_str(),
               "Nm: Harbour;Enc: m_Base;m_Base|quay; Persistent, Not Public;Trigger Events: bell,fog;Desc: Sail in");

  igSmartPointer<qenZACNationOverride> o = qenZACNationOverride::_instantiateRef();
  o->setEncounter("m_Other");
  o->setCustomDestination("m_Other|dock");
  o->setDescription("French");
  o->getCustomTweakerEvents()->append("drums");
  for (const char* tag : {"a", "b"}) {
    igSmartPointer<qenDescribedSpawnMapping> mapping = qenDescribedSpawnMapping::_instantiateRef();
    mapping->setTag(tag);
    o->getSpawnMappings()->append(mapping.get());
  }
  EXPECT_STREQ(o->getZACDescription("FR:").c_str(),
               "    FR: Enc: m_Other;m_Other|dock;Trigger Events drums;Spawn Maps: Map a,Map b;Desc: French");
}

TEST_F(ZoneAlias, ATweakerTakesTheAliasSetUpWithoutLosingItsOwn) {
  igSmartPointer<qenZoneAlias> a = alias("Harbour", "m_Base", 2);
  a->setTweakerEvents(strings({"bell", "fog", "bell"}).get());
  EXPECT_EQ(texts(a->getTweakerEvents()), (std::vector<std::string>{"bell", "fog", "bell"}));
  a->setTweakerEvents(strings({"fog", "drums"}).get());
  EXPECT_EQ(texts(a->getTweakerEvents()), (std::vector<std::string>{"fog", "drums"}));

  igSmartPointer<qenPersonaMappingList> personas = qenPersonaMappingList::_instantiateRef();
  for (auto [key, value] : {std::pair{"Captain", "Blackbeard"}, std::pair{"Mate", "Smee"}}) {
    igSmartPointer<qenPersonaMapping> m = qenPersonaMapping::_instantiateRef();
    m->setPersonaToRemap(key);
    m->setPersona(value);
    personas->addPersonaMapping(m);
  }
  a->setPersonaMapping(personas.get());
  EXPECT_EQ(texts(a->getPersonaMapping()), (std::vector<std::string>{"Captain", "Blackbeard", "Mate", "Smee"}));
  igSmartPointer<qenRoleMappingList> roles = qenRoleMappingList::_instantiateRef();
  igSmartPointer<qenRoleMapping> role = qenRoleMapping::_instantiateRef();
  role->setRoleToRemap("Guard");
  role->setPersona("Soldier");
  roles->addRoleMapping(role);
  a->setRoleMapping(roles.get());
  a->setNation(qenEnums::PIRATE);
  a->setPersistent(true);

  igSmartPointer<qenTweaker> tweaker = qenTweaker::_instantiateRef();
  tweaker->getEvents()->append("drums");
  igSmartPointer<qenPersonaMapping> own = qenPersonaMapping::_instantiateRef();
  own->setPersonaToRemap("captain");
  own->setPersona("Morgan");
  tweaker->getPersonaMapping()->addPersonaMapping(own);

  a->setTweaker(tweaker.get());
  EXPECT_EQ(a->getTweaker(), tweaker.get());
  EXPECT_EQ(texts(tweaker->getEvents()), (std::vector<std::string>{"drums", "fog"}));
  qenPersonaMappingList* merged = tweaker->getPersonaMapping();
  ASSERT_EQ(merged->getCount(), 2);
  EXPECT_STREQ(merged->get(0)->getPersona(), "Morgan");
  EXPECT_STREQ(merged->get(1)->getPersonaToRemap(), "Mate");
  ASSERT_EQ(tweaker->getRoleMapping()->getCount(), 1);
  EXPECT_STREQ(tweaker->getRoleMapping()->get(0)->getPersona(), "Soldier");
  EXPECT_EQ(tweaker->getPersonaToRoleMapping()->getCount(), 0);
  EXPECT_EQ(tweaker->getNation(), qenEnums::PIRATE);
  EXPECT_TRUE(tweaker->getPersistentEncounter());

  a->setTweaker(nullptr);
  EXPECT_EQ(a->getTweaker(), nullptr);
}

TEST_F(ZoneAlias, MappingListsKeepTheFirstOfEachKeyAndReadPairs) {
  igSmartPointer<qenRoleMappingList> list = qenRoleMappingList::_instantiateRef();
  const auto add = [&](const char* key, const char* value) {
    igSmartPointer<qenRoleMapping> m = qenRoleMapping::_instantiateRef();
    m->setRoleToRemap(key);
    m->setPersona(value);
    return list->addRoleMapping(m);
  };
  EXPECT_TRUE(add("A", "1"));
  EXPECT_TRUE(add("B", "2"));
  EXPECT_FALSE(add("a", "3"));
  EXPECT_EQ(texts(list->toSharedStringList().get()), (std::vector<std::string>{"A", "1", "B", "2"}));

  struct Case {
    std::vector<const char*> pairs;
    int count;
  };
  const Case cases[] = {{{}, 2}, {{"C", "3", "D"}, 2}, {{"b", "9", "C", "3"}, 3}};
  for (const Case& c : cases) {
    igSmartPointer<qenSharedStringList> pairs = qenSharedStringList::_instantiateRef();
    for (const char* p : c.pairs) pairs->append(igStringRef(p));
    list->addRoleMappingList(pairs.get());
    EXPECT_EQ(list->getCount(), c.count) << c.pairs.size();
  }
  EXPECT_EQ(texts(list->toSharedStringList().get()), (std::vector<std::string>{"A", "1", "B", "2", "C", "3"}));
  igSmartPointer<qenPersonaToRoleMappingList> empty = qenPersonaToRoleMappingList::_instantiateRef();
  EXPECT_EQ(empty->toSharedStringList()->getCount(), 0);
}

TEST_F(ZoneAlias, AliasIdsKeepIncreasingFromTheTrackersLastOne) {
  qenSharedMeta* aliases = addClass(97, qenZoneAlias::getClassMetaSafe());
  ASSERT_NE(aliases, nullptr);
  igSmartPointer<qenZoneIDTracker> tracker = qenZoneIDTracker::_instantiateRef();
  EXPECT_EQ(tracker->getSuggestedLocalId(), 1);
  tracker->_lastZoneInstID = 41;
  tracker->initBaseAliasID();
  EXPECT_EQ(tracker->reserveNextAliasID(), 42);
  EXPECT_EQ(tracker->reserveNextAliasID(), 43);
  EXPECT_EQ(tracker->getLastZoneInstID(), 43);
}

}  // namespace zoneAliasTest
