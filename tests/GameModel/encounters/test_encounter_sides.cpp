// Encounter sides: prefixing, resolving enemies and allies against the encounter's sides, the
// agents on a side, the effects a side gives, and the coup map and its packed list.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterEffect.h"
#include "GameModel/encounters/qenEncounterSide.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encounterSidesTest {

igSmartPointer<qenEncounterSide> namedSide(const char* name, std::vector<const char*> attacks = {},
                                           std::vector<const char*> defends = {}) {
  libGameModel_arkRegister();
  igSmartPointer<qenEncounterSide> made = qenEncounterSide::_instantiateRef();
  made->setSideName(name);
  for (const char* a : attacks) made->getAttackList()->append(a);
  for (const char* d : defends) made->getDefendList()->append(d);
  made->init();
  return made;
}

igSmartPointer<qenEncounterSideList> sidesOf(std::initializer_list<qenEncounterSide*> sides) {
  igSmartPointer<qenEncounterSideList> list = qenEncounterSideList::_instantiateRef();
  for (qenEncounterSide* s : sides) list->append(s);
  return list;
}

igSmartPointer<qenContextObj> newAgent() { return qenContextObj::_instantiateRef(); }

class EncounterSides : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(283, qenZonePropertyRegistry::getClassMetaSafe());
  }
};

}  // namespace encounterSidesTest

using namespace encounterSidesTest;

TEST(EncounterSide, PrefixingRenamesTheSideItsStartRoomObjectivesAndTheSidesItNames) {
  igSmartPointer<qenEncounterSide> s = namedSide("Navy", {"Pirates", ""}, {"Crown"});
  s->setObjectiveList("Goals");
  s->setStartPlacer("Dock");
  s->_displayName = "The Navy";
  s->prefixNames("P_");
  EXPECT_STREQ(s->getSideName(), "P_Navy");
  EXPECT_EQ(s->getSideNameID(), makeStringID("P_Navy"));
  EXPECT_STREQ(s->getStartRoom(), "P_");  // an empty start room becomes the prefix
  EXPECT_STREQ(s->getObjectiveList(), "P_Goals");
  EXPECT_STREQ(s->getAttackList()->get(0), "P_Pirates");
  EXPECT_STREQ(s->getAttackList()->get(1), "");
  EXPECT_STREQ(s->getDefendList()->get(0), "P_Crown");
  EXPECT_STREQ(s->getStartPlacer(), "Dock");
  EXPECT_STREQ(s->getDisplayName(), "The Navy");

  // No objective list: the side's name stands for it, prefixed with it.
  igSmartPointer<qenEncounterSide> bare = namedSide("Crown");
  EXPECT_STREQ(bare->getObjectiveList(), "Crown");
  bare->prefixNames("P_");
  EXPECT_STREQ(bare->getObjectiveList(), "P_Crown");

  for (const char* none : {static_cast<const char*>(nullptr), ""}) {
    igSmartPointer<qenEncounterSide> kept = namedSide("Crown", {"Navy"});
    kept->prefixNames(none);
    EXPECT_STREQ(kept->getSideName(), "Crown");
    EXPECT_STREQ(kept->getStartRoom(), "");
    EXPECT_STREQ(kept->getAttackList()->get(0), "Navy");
  }
  // Renaming keeps the id until the side is initialised again.
  igSmartPointer<qenEncounterSide> renamed = namedSide("Crown");
  renamed->setSideName("Navy");
  EXPECT_EQ(renamed->getSideNameID(), makeStringID("Crown"));
}

TEST_F(EncounterSides, RelationsResolveAgainstTheSidesThatHaveIds) {
  igSmartPointer<qenEncounterSide> crown = namedSide("Crown", {"Pirates", "pirates", "Dutch"}, {"Crown", "Navy"});
  igSmartPointer<qenEncounterSide> pirates = namedSide("Pirates", {"Crown"});
  igSmartPointer<qenEncounterSide> navy = namedSide("Navy");
  igSmartPointer<qenEncounterSide> dutch = qenEncounterSide::_instantiateRef();
  dutch->setSideName("Dutch");  // never initialised: cannot be found
  igSmartPointer<qenEncounterSideList> all = sidesOf({crown.get(), pirates.get(), navy.get(), dutch.get()});

  EXPECT_FALSE(crown->initializeSide(all.get()));
  EXPECT_TRUE(log.contains("Unable to find target side: Dutch desired by Crown")) << log.dump();
  EXPECT_EQ(log.count(LogSevError), 1);
  // A name listed twice gives two coups under one key.
  ASSERT_EQ(crown->getEnemyMap()->getCount(), 2);
  const qenCoup* enemy = crown->findEnemy(makeStringID("Pirates"));
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->getTargetPtr(), pirates.get());
  EXPECT_EQ(enemy->getTargetValue(), 0);
  EXPECT_EQ(crown->getAllyMap()->getCount(), 2);
  // The registry went into the object manager.
  EXPECT_NE(crown->getProperties()->getId(), -1);

  EXPECT_TRUE(pirates->initializeSide(all.get()));
  EXPECT_TRUE(navy->initializeSide(all.get()));
  EXPECT_TRUE(navy->configureCoup(all.get(), navy->getAttackList(), navy->getEnemyMap()));
  EXPECT_EQ(navy->getEnemyMap()->getCount(), 0);

  struct Case {
    const qenEncounterSide* from;
    const qenEncounterSide* to;
    bool enemy;
    bool ally;
  };
  const Case cases[] = {
      {crown.get(), pirates.get(), true, false}, {crown.get(), navy.get(), false, true},
      {crown.get(), crown.get(), false, true},   {pirates.get(), crown.get(), true, false},
      {pirates.get(), navy.get(), false, false}, {navy.get(), navy.get(), false, true},
      {navy.get(), nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from->getSideName() << " -> " << (c.to ? c.to->getSideName() : "null"));
    EXPECT_EQ(c.from->isEnemy(c.to), c.enemy);
    EXPECT_EQ(c.from->isAlly(c.to), c.ally);
  }
  // A side that attacks itself is its own enemy, and still its own ally.
  igSmartPointer<qenEncounterSide> mad = namedSide("Mad", {"Mad"});
  EXPECT_TRUE(mad->initializeSide(sidesOf({mad.get()}).get()));
  EXPECT_TRUE(mad->isEnemy(mad.get()));
  EXPECT_TRUE(mad->isAlly(mad.get()));
}

TEST_F(EncounterSides, AgentsJoinOnceAndLeaveWithAWarningWhenAbsent) {
  igSmartPointer<qenEncounterSide> s = namedSide("Crown");
  igSmartPointer<qenContextObj> first = newAgent();
  igSmartPointer<qenContextObj> second = newAgent();
  igSmartPointer<qenContextObj> stranger = newAgent();
  s->removeFromSide(first.get());
  EXPECT_TRUE(log.contains("Could not find agent in side Crown for removal.")) << log.dump();
  s->addToSide(first.get());
  s->addToSide(first.get());
  s->addToSide(second.get());
  struct Case {
    const qenContextObj* asking;
    int32_t count;
  };
  for (const Case& c : {Case{nullptr, 2}, Case{first.get(), 1}, Case{stranger.get(), 2}})
    EXPECT_EQ(s->countSideAgents(c.asking), c.count);
  EXPECT_EQ(s->getSideAgent(1), second.get());
  s->removeFromSide(first.get());
  EXPECT_EQ(s->countSideAgents(nullptr), 1);
  EXPECT_EQ(s->getSideAgent(0), second.get());
  EXPECT_EQ(log.count(LogSevWarning), 1);
}

TEST_F(EncounterSides, ASideGivesItsEffectsAndTakesBackExactlyThose) {
  qenGameEffectManager::init();
  igSmartPointer<qenEncounterEffectTemplate> generic = qenEncounterEffectTemplate::_instantiateRef();
  igSmartPointer<qenGameEffectTemplate> boarded = qenGameEffectTemplate::_instantiateRef();
  for (qenGameEffectTemplate* made : {static_cast<qenGameEffectTemplate*>(generic.get()), boarded.get()}) {
    made->setEffectType(made == boarded.get() ? "Boarded" : "GenericEncounter");
    made->setBaseDuration(-1.0f);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made);
  }
  igSmartPointer<qenGameEffect> owner = qenGameEffect::_instantiateRef();
  igSmartPointer<qenGameEffectContainer> container = qenGameEffectContainer::_instantiateRef();
  container->setParent(igSmartPointer<qenSharedObject>(owner.get()));

  igSmartPointer<qenEncounterSide> crown = namedSide("Crown");
  for (const char* name : {"Boarded", "Raider"}) crown->getInitialEffects()->append(name);
  igSmartPointer<qenEncounterSide> navy = namedSide("Navy");
  navy->getInitialEffects()->append("Raider");
  crown->addOtherSideEffects(container.get());
  navy->addOtherSideEffects(container.get());
  ASSERT_EQ(container->getEffectCount(), 3);
  EXPECT_TRUE(container->hasEffect("Boarded"));
  EXPECT_EQ(container->getEffect(0)->getCreatorStringID(), makeStringID("Crown"));

  crown->removeAllSideEffects(container.get());
  ASSERT_EQ(container->getEffectCount(), 1);
  EXPECT_EQ(container->getEffect(0)->getCreatorStringID(), makeStringID("Navy"));
  EXPECT_STREQ(container->getEffect(0)->getEffectName(), "Raider");

  // Without the generic template an unknown effect cannot be made: logged, the rest still given.
  qenGameEffectManager::getInstance()->getEffectTemplates()->remove(0);
  igSmartPointer<qenEncounterSide> dutch = namedSide("Dutch");
  for (const char* name : {"Raider", "Boarded"}) dutch->getInitialEffects()->append(name);
  dutch->addOtherSideEffects(container.get());
  EXPECT_TRUE(log.contains("Unable to generate effect Raider for encounter side")) << log.dump();
  EXPECT_EQ(container->getEffectCount(), 2);
  container->removeAllEffects();
  qenGameEffectManager::cleanup();
}

TEST(EncounterSide, CoupMapsKeepEqualKeysAndFindByNameOrId) {
  libGameModel_arkRegister();
  igSmartPointer<qenCoupMap> map = qenCoupMap::_instantiateRef();
  std::vector<igSmartPointer<qenCoup>> coups;
  for (const char* name : {"Pirates", "Crown", "pirates", "Navy"}) {
    igSmartPointer<qenCoup> c = qenCoup::_instantiateRef();
    c->setTargetName(name);
    c->setTargetNameID(makeStringID(name));
    map->addCoup(c.get());
    coups.push_back(c);
  }
  map->addCoup(coups[1].get());  // the same coup again: nothing new
  ASSERT_EQ(map->getCount(), 4);
  for (int32_t i = 1; i < map->getCount(); ++i)
    EXPECT_LE(map->get(i - 1)->getTargetNameID(), map->get(i)->getTargetNameID());
  EXPECT_EQ(map->findCoup("NAVY"), coups[3].get());
  EXPECT_EQ(map->findCoup(makeStringID("Crown")), coups[1].get());
  EXPECT_EQ(map->findCoup("Dutch"), nullptr);
  EXPECT_NE(map->findCoup("Pirates"), nullptr);

  // The packed list carries name, id and value; never the target.
  igSmartPointer<qenCoupPacketList> list = qenCoupPacketList::_instantiateRef();
  coups[0]->setTargetValue(9);
  coups[0]->setTargetPtr(map.get());
  list->append(coups[0].get());
  for (bool tagged : {false, true}) {
    CPackedData packet;
    packet.setDebug(tagged);
    list->pack(&packet);
    WireBytes expected(tagged);
    expected.count(1).text("Pirates").field(makeStringID("Pirates")).field(int32_t{9});
    EXPECT_EQ(std::string(packet.data(), packet.size()), expected.str());
  }
}
