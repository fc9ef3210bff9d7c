// Damage over time and integrity caps: pulses paid on time, late and past expiry; the batteries
// area; the structure guard; templates read from ini text; caps on the next pulse.
#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/skills/effects/qenDOTEffect.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/ships/combat/DamageTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace dotEffectsTest {

class DOTEffects : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    view = makeDamageTestView({4, 4}, {100, 100, 100, 100, 100, 40, 40, 40, 40});
  }
  void TearDown() override {
    view = nullptr;
    GameModelTest::TearDown();
  }
  static void at(double seconds) { setClock(static_cast<int64_t>(seconds * 1000.0)); }
  igSmartPointer<qenDOTEffectTemplate> dot(float duration, qenEnums::DamageArea area, float damage) {
    igSmartPointer<qenDOTEffectTemplate> t = qenDOTEffectTemplate::_instantiateRef();
    t->setEffectType("Fire");
    t->setBaseDuration(duration);
    t->setDamageType(qenEnums::DAMAGE_FIRE);
    t->setDamage(area, damage);
    return t;
  }
  // Starts an effect of the template on the view at time 0.
  igSmartPointer<qenGameEffect> start(qenGameEffectTemplate* t) {
    at(0.0);
    igSmartPointer<qenGameEffect> effect = t->createEffect();
    t->onStart(view.get(), effect.get());
    return effect;
  }
  float integrity(qenEnums::DamageArea area, int battery = 0) const {
    return view->summary->getIntegrity(area, battery);
  }
  igSmartPointer<igRegistry> registry(const std::string& text) {
    igSmartPointer<igRegistry> r = createInsensitiveRegistry();
    EXPECT_TRUE(r->load(dir.write("effects.ini", text).c_str()));
    return r;
  }

  TempDir dir;
  igSmartPointer<qenDamageTestView> view;
};

TEST_F(DOTEffects, PulsesPayForTheTimeSinceTheLastPaymentButNotPastExpiry) {
  igSmartPointer<qenDOTEffectTemplate> t = dot(10.0f, qenEnums::DAMAGE_AREA_HULL_PORT, 50.0f);
  EXPECT_TRUE(t->getUpdate()) << "these effects pulse by default";
  igSmartPointer<qenGameEffect> effect = start(t.get());
  const struct {
    double time;
    float expected;  // port hull after the pulse
  } pulses[] = {
      {0.5, 100.0f},                // before the first pulse target: nothing
      {1.0, 95.0f},                 // on time: one second of 50 over 10
      {2.0, 90.0f},  {4.0, 80.0f},  // a second late: two seconds paid
      {9.0, 55.0f},                 // 4 s late
      {10.5, 50.0f},                // expired at 10: only up to the expiry
  };
  for (const auto& p : pulses) {
    at(p.time);
    EXPECT_TRUE(t->update(view.get(), effect.get())) << p.time;
    EXPECT_NEAR(integrity(qenEnums::DAMAGE_AREA_HULL_PORT), p.expected, 1e-3) << p.time;
  }
}

TEST_F(DOTEffects, AnEffectWithoutEndPaysPerSecondAndIntensityScales) {
  igSmartPointer<qenDOTEffectTemplate> t = dot(-1.0f, qenEnums::DAMAGE_AREA_STRUCTURE, 3.0f);
  igSmartPointer<qenGameEffect> effect = start(t.get());
  effect->setIntensityMult(2.0f);
  at(3.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_NEAR(integrity(qenEnums::DAMAGE_AREA_STRUCTURE), 100.0f - 3.0f * 2.0f * 3.0f, 1e-3);
  ASSERT_EQ(view->summary->getStructureDamageHistory()->getCount(), 1) << "entered under the effect's id";
  EXPECT_EQ(view->summary->getStructureDamageHistory()->get(0)->getSourceID(), effect->getId());
}

TEST_F(DOTEffects, TheBatteriesAreaHitsEachBatteryOnce) {
  igSmartPointer<qenDOTEffectTemplate> t = dot(-1.0f, qenEnums::DAMAGE_AREA_BATTERIES, 1.0f);
  igSmartPointer<qenGameEffect> effect = start(t.get());
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_BATTERIES, 0), 3.0f);
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_BATTERIES, 1), 3.0f);
  EXPECT_EQ(view->summary->getCannonCount(), 6) << "not a second time over all batteries";
}

TEST_F(DOTEffects, StructureDamageDoomsTheShipUnlessItIsKeptAfloat) {
  igSmartPointer<qenDOTEffectTemplate> t = dot(-1.0f, qenEnums::DAMAGE_AREA_STRUCTURE, 200.0f);
  igSmartPointer<qenGameEffect> effect = start(t.get());
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_STRUCTURE), 0.0f);
  EXPECT_TRUE(view->isDoomed());
  at(2.5);
  EXPECT_FALSE(t->update(view.get(), effect.get())) << "a doomed owner ends the effect";

  view->alive = false;
  at(4.0);
  EXPECT_FALSE(t->update(view.get(), effect.get())) << "so does a dead one";
  EXPECT_FALSE(t->update(nullptr, effect.get()));
  EXPECT_TRUE(log.contains("Fire is being applied on a NULL object."));
}

TEST_F(DOTEffects, SailDamageNeverBringsAMastFullyDown) {
  igSmartPointer<qenDOTEffectTemplate> t = dot(-1.0f, qenEnums::DAMAGE_AREA_MAST_MAINMAST, 100.0f);
  igSmartPointer<qenGameEffect> effect = start(t.get());
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_GT(integrity(qenEnums::DAMAGE_AREA_MAST_MAINMAST), 0.0f);
  EXPECT_LT(integrity(qenEnums::DAMAGE_AREA_MAST_MAINMAST), 1e-5f);
}

TEST_F(DOTEffects, TemplatesReadFromIniWithTheirDefaultsAndRefusals) {
  igSmartPointer<igRegistry> r = registry(
      "[Leak]\neffectClass = qenDOTEffectTemplate\nbaseDuration = 10\npulseInterval = 2\ndamageType = DAMAGE_LEAK\n"
      "damage_DAMAGE_AREA_HULL_PORT = 50\ndamage_DAMAGE_AREA_ALL_MASTS = -5\nenergy = 4\n"
      "[Cap]\neffectClass = qenMaxIntegrityEffectTemplate\nbaseDuration = 10\n"
      "maxIntegrity_DAMAGE_AREA_CREW = 20\n"
      "[Share]\neffectClass = qenProportionalMaxIntegrityEffectTemplate\nbaseDuration = 10\n"
      "maxIntegrityPercent_DAMAGE_AREA_STRUCTURE = 0.5\n"
      "[Pointless]\neffectClass = qenDOTEffectTemplate\nbaseDuration = 0\n"
      "[NoPulse]\neffectClass = qenDOTEffectTemplate\nbaseDuration = 5\npulseInterval = 0\n"
      "[Guns]\neffectClass = qenProportionalDOTEffectTemplate\nbaseDuration = 5\n"
      "damagePercent_DAMAGE_AREA_BATTERIES = 0.1\n");
  const auto load = [&](const char* section, igMetaObject* meta) {
    igSmartPointer<qenGameEffectTemplate> t =
        igSmartPointer<qenGameEffectTemplate>::adopt(static_cast<qenGameEffectTemplate*>(meta->createInstance()));
    t->setEffectType(section);
    const bool ok = t->init(r.get(), r->findSection(section));
    return std::make_pair(ok, t);
  };
  auto [leakOk, leakTemplate] = load("Leak", qenDOTEffectTemplate::getClassMetaSafe());
  ASSERT_TRUE(leakOk) << log.dump();
  auto* leak = static_cast<qenDOTEffectTemplate*>(leakTemplate.get());
  EXPECT_FLOAT_EQ(leak->getPulseInterval(), 2.0f);
  EXPECT_EQ(leak->getDamageType(), qenEnums::DAMAGE_LEAK);
  EXPECT_FLOAT_EQ(leak->getDamage(qenEnums::DAMAGE_AREA_HULL_PORT), 50.0f);
  EXPECT_FLOAT_EQ(leak->getDamage(qenEnums::DAMAGE_AREA_STRUCTURE), 0.0f);
  EXPECT_FLOAT_EQ(leak->getEnergy(), 4.0f);
  igIntList* cancels = leak->getCancelEvents();
  ASSERT_EQ(cancels->getCount(), 2);
  EXPECT_EQ(static_cast<uint32_t>(cancels->get(0)), makeStringID("AvatarDeath"));
  EXPECT_EQ(static_cast<uint32_t>(cancels->get(1)), makeStringID("ShipDeath"));
  igSmartPointer<qenStringKeyDescList> none = qenStringKeyDescList::_instantiateRef();
  EXPECT_TRUE(leak->appendUIDescription(none.get()));

  auto [capOk, capTemplate] = load("Cap", qenMaxIntegrityEffectTemplate::getClassMetaSafe());
  ASSERT_TRUE(capOk);
  auto* cap = static_cast<qenMaxIntegrityEffectTemplate*>(capTemplate.get());
  EXPECT_FLOAT_EQ(cap->getMaxIntegrity(qenEnums::DAMAGE_AREA_CREW), 20.0f);
  EXPECT_FLOAT_EQ(cap->getMaxIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT), -1.0f);
  EXPECT_FALSE(cap->appendUIDescription(none.get()));
  auto [shareOk, shareTemplate] = load("Share", qenProportionalMaxIntegrityEffectTemplate::getClassMetaSafe());
  ASSERT_TRUE(shareOk);
  auto* share = static_cast<qenProportionalMaxIntegrityEffectTemplate*>(shareTemplate.get());
  EXPECT_FLOAT_EQ(share->getMaxIntegrityPercent(qenEnums::DAMAGE_AREA_STRUCTURE), 0.5f);
  EXPECT_FLOAT_EQ(share->getMaxIntegrityPercent(qenEnums::DAMAGE_AREA_HULL_BOW), 1.0f);

  EXPECT_FALSE(load("Pointless", qenDOTEffectTemplate::getClassMetaSafe()).first);
  EXPECT_TRUE(log.contains("qenDOTEffectTemplate has a duration of 0, which is pointless"));
  EXPECT_FALSE(load("NoPulse", qenDOTEffectTemplate::getClassMetaSafe()).first);
  EXPECT_TRUE(log.contains("qenDOTEffectTemplate has an invalid pulse interval"));
  EXPECT_FALSE(load("Guns", qenProportionalDOTEffectTemplate::getClassMetaSafe()).first);
  EXPECT_TRUE(
      log.contains("qenProportionalDOTEffectTemplate defined a proportional DOT effect for damage area "
                   "DAMAGE_AREA_BATTERIES which is NOT supported!"));
}

TEST_F(DOTEffects, CapsApplyAtTheNextPulseAsGodDamage) {
  qenDynamicCombatConstants* combat = view->summary->getCombatantConstants()->getCombatConsts();
  combat->_areaReceiveDamageMult[qenEnums::DAMAGE_AREA_STRUCTURE] = 0.5f;  // ignored for caps
  igSmartPointer<qenProportionalMaxIntegrityEffectTemplate> t =
      qenProportionalMaxIntegrityEffectTemplate::_instantiateRef();
  t->setEffectType("Cap");
  t->setBaseDuration(10.0f);
  for (int a = 0; a < kDOTAreaCount; ++a) t->_maxIntegrityPercent[a] = -1.0f;
  t->_maxIntegrityPercent[qenEnums::DAMAGE_AREA_STRUCTURE] = 0.25f;
  igSmartPointer<qenGameEffect> effect = start(t.get());
  auto* capped = qenMaxIntegrityEffect::dynamicCast(effect.get());
  ASSERT_NE(capped, nullptr);
  EXPECT_FLOAT_EQ(capped->getMaxIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE), 25.0f);
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_STRUCTURE), 100.0f) << "nothing until the pulse";
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_STRUCTURE), 25.0f);
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_HULL_PORT), 100.0f) << "-1: no cap";
}

TEST_F(DOTEffects, GuardsKeepAShipAfloatAndOneSailorStanding) {
  addDamageTestBlock(view.get(), "DestroyStructure");
  addDamageTestBlock(view.get(), "DestroyCrew");
  view->summary->setIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 0.5f);
  igSmartPointer<qenDOTEffectTemplate> t = dot(-1.0f, qenEnums::DAMAGE_AREA_STRUCTURE, 10.0f);
  t->setDamage(qenEnums::DAMAGE_AREA_CREW, 4.0f);
  view->getCrew()->setHealthy(3.0f);
  igSmartPointer<qenGameEffect> effect = start(t.get());
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_FLOAT_EQ(integrity(qenEnums::DAMAGE_AREA_STRUCTURE), 0.5f);
  EXPECT_FALSE(view->isDoomed());
  EXPECT_EQ(view->getCrew()->getHealthy(), 1) << "4 asked, 2 injured";
}

TEST_F(DOTEffects, ACrewCapInjuresTheSailorsAboveIt) {
  view->getCrew()->setHealthy(35.0f);
  igSmartPointer<qenMaxIntegrityEffectTemplate> t = qenMaxIntegrityEffectTemplate::_instantiateRef();
  t->setEffectType("Press");
  t->setBaseDuration(10.0f);
  t->_maxIntegrity[qenEnums::DAMAGE_AREA_CREW] = 20.0f;
  igSmartPointer<qenGameEffect> effect = start(t.get());
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), effect.get()));
  EXPECT_EQ(view->getCrew()->getHealthy(), 20);
  t->_maxIntegrity[qenEnums::DAMAGE_AREA_CREW] = -1.0f;
  igSmartPointer<qenGameEffect> uncapped = start(t.get());
  view->getCrew()->setHealthy(35.0f);
  at(1.0);
  EXPECT_TRUE(t->update(view.get(), uncapped.get()));
  EXPECT_EQ(view->getCrew()->getHealthy(), 35);
}

}  // namespace dotEffectsTest
