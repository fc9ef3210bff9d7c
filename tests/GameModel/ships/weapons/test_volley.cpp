// Volleys: effects recorded per area, the packed form to the byte and back, and what a short or
// forged body does to the reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/weapons/qenVolley.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A client's entry: what the receiver makes in place of the plain entry.
class qenTestClientVolleyEntry : public qenVolleyEntry {
  IG_DECLARE_CLASS(qenTestClientVolleyEntry, qenVolleyEntry)
};

IG_IMPLEMENT_CLASS(qenTestClientVolleyEntry, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestClientVolleyEntry)

}  // namespace Zez::Qen

namespace volleyTest {

std::vector<std::pair<int, int>> effectsOf(const qenVolleyEntry* entry, VOLLEY_EFFECT_TYPE type) {
  std::vector<std::pair<int, int>> out;
  const qenVolleyEntryEffectList* list = entry->getEffects(type);
  for (int i = 0; i < list->getCount(); ++i) {
    const VolleyEffect effect = list->get(i);
    const int area = effect.area, amount = effect.amount;  // packed members: copied, never bound
    out.emplace_back(area, amount);
  }
  return out;
}

igMetaObject* clientEntryMeta() { return qenTestClientVolleyEntry::getClassMetaSafe(); }

class Volley : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
  }
};

TEST_F(Volley, EffectsAccumulateRoundedAndDestroyedSticks) {
  igSmartPointer<qenVolleyEntry> entry = qenVolleyEntry::create(3, 0.5f, 0.5f);
  EXPECT_EQ(entry->getCannonId(), 3);
  EXPECT_FLOAT_EQ(entry->getFireDelay(), 0.5f);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 0.49f, VOLLEY_EFFECT_MODIFIED);
  EXPECT_FALSE(entry->hitSomething()) << "below 0.5 makes no record";
  EXPECT_TRUE(log.contains(
      "Damage effect to area DAMAGE_AREA_HULL_PORT ignored because the damage is not significant enough."));
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_HULL_BOW, 0, 0.5f, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 2.4f, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 2.6f, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_BATTERIES, 3, 4.0f, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 9.0f, VOLLEY_EFFECT_UNMODIFIED);
  entry->addDestroyEffect(qenEnums::DAMAGE_AREA_HULL_BOW, 0, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_HULL_BOW, 0, 7.0f, VOLLEY_EFFECT_MODIFIED);
  EXPECT_TRUE(
      log.contains("Damage effect to area DAMAGE_AREA_HULL_BOW ignored because location has been destroyed "
                   "by this volley entry."));
  const std::vector<std::pair<int, int>> modified = {{2, -1}, {4, 5}, {12, 4}};
  EXPECT_EQ(effectsOf(entry.get(), VOLLEY_EFFECT_MODIFIED), modified);
  EXPECT_EQ(effectsOf(entry.get(), VOLLEY_EFFECT_UNMODIFIED), (std::vector<std::pair<int, int>>{{4, 9}}));
  EXPECT_TRUE(entry->hitSomething());
}

TEST_F(Volley, LargeSumsSaturateInsteadOfWrappingOntoTheDestroyedMarker) {
  igSmartPointer<qenVolleyEntry> entry = qenVolleyEntry::create(0, 0.0f, 0.0f);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 32767.0f, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 32769.0f, VOLLEY_EFFECT_MODIFIED);
  entry->addDamageEffect(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 1.0e9f, VOLLEY_EFFECT_MODIFIED);
  EXPECT_EQ(effectsOf(entry.get(), VOLLEY_EFFECT_MODIFIED), (std::vector<std::pair<int, int>>{{4, 32767}}));
}

TEST_F(Volley, PacksToTheExactBytesAndBackWithOnlyTheModifiedList) {
  igSmartPointer<qenVolleyData> volley = qenVolleyData::_instantiateRef();
  EXPECT_EQ(volley->getFromId(), -1);
  EXPECT_EQ(volley->getToId(), -1);
  volley->setExpiration(1.5f);
  volley->setBattery(2);
  volley->setFromId(0x0102030405060708LL);
  volley->setToId(-7);
  volley->setAmmoType(9);
  igSmartPointer<qenVolleyEntry> miss = qenVolleyEntry::create(1, 0.25f, 0.25f);
  igSmartPointer<qenVolleyEntry> hit = qenVolleyEntry::create(4, 0.75f, 0.75f);
  hit->addDamageEffect(qenEnums::DAMAGE_AREA_MAST_MAINMAST, 0, 12.0f, VOLLEY_EFFECT_MODIFIED);
  hit->addDestroyEffect(qenEnums::DAMAGE_AREA_BATTERIES, 1, VOLLEY_EFFECT_MODIFIED);
  hit->addDamageEffect(qenEnums::DAMAGE_AREA_CREW, 0, 3.0f, VOLLEY_EFFECT_UNMODIFIED);
  hit->setRollHit(true);
  volley->append(miss.get());
  volley->append(hit.get());

  for (const bool tagged : {false, true}) {
    CPackedData expected;
    expected.setDebug(tagged);
    const float expiration = 1.5f;
    const uint8_t battery = 2, ammo = 9;
    const int64_t from = 0x0102030405060708LL, to = -7;
    expected.PutData(&expiration, 4);
    expected.PutData(&battery, 1);
    expected.PutData(&from, 8);
    expected.PutData(&to, 8);
    expected.PutData(&ammo, 1);
    expected.PutUint16(2);
    const uint8_t cannons[] = {1, 4};
    const float delays[] = {0.25f, 0.75f};
    expected.PutData(&cannons[0], 1);
    expected.PutData(&delays[0], 4);
    expected.PutUint8(0);
    expected.PutData(nullptr, 0);
    expected.PutData(&cannons[1], 1);
    expected.PutData(&delays[1], 4);
    expected.PutUint8(2);
    const unsigned char records[] = {7, 12, 0, 10, 0xFF, 0xFF};
    expected.PutData(records, 6);

    CPackedData packet;
    packet.setDebug(tagged);
    volley->pack(&packet);
    EXPECT_EQ(bytesOf(packet), bytesOf(expected)) << (tagged ? "tagged" : "untagged");

    CPackedData reader(packet.data(), static_cast<int>(packet.size()));
    reader.setDebug(tagged);
    igSmartPointer<qenVolleyData> back = qenVolleyData::_instantiateRef();
    back->unpack(&reader);
    EXPECT_FALSE(reader.getReadErrorFlag());
    EXPECT_FLOAT_EQ(back->getExpiration(), 1.5f);
    EXPECT_EQ(back->getBattery(), 2);
    EXPECT_EQ(back->getFromId(), from);
    EXPECT_EQ(back->getToId(), -7);
    EXPECT_EQ(back->getAmmoType(), 9);
    ASSERT_EQ(back->getCount(), 2);
    EXPECT_FALSE(back->get(0)->hitSomething());
    EXPECT_EQ(back->get(1)->getCannonId(), 4);
    EXPECT_FLOAT_EQ(back->get(1)->getFireDelay(), 0.75f);
    EXPECT_EQ(effectsOf(back->get(1), VOLLEY_EFFECT_MODIFIED), (std::vector<std::pair<int, int>>{{7, 12}, {10, -1}}));
    EXPECT_TRUE(effectsOf(back->get(1), VOLLEY_EFFECT_UNMODIFIED).empty());
    EXPECT_FALSE(back->get(1)->getRollHit()) << "never sent";
  }
  // An untagged volley takes 22 + 2 + the entries' 6 + 3n bytes.
  CPackedData plain;
  volley->pack(&plain);
  CPackedData empty;
  igSmartPointer<qenVolleyData> fresh = qenVolleyData::_instantiateRef();
  fresh->pack(&empty);
  EXPECT_EQ(plain.size() - empty.size(), 6u + 6u + 6u);
}

TEST_F(Volley, AShortOrForgedBodyMakesNoRecordsItDoesNotHold) {
  igSmartPointer<qenVolleyData> volley = qenVolleyData::_instantiateRef();
  igSmartPointer<qenVolleyEntry> hit = qenVolleyEntry::create(4, 0.0f, 0.0f);
  hit->addDamageEffect(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 2.0f, VOLLEY_EFFECT_MODIFIED);
  hit->addDamageEffect(qenEnums::DAMAGE_AREA_HULL_STERN, 0, 2.0f, VOLLEY_EFFECT_MODIFIED);
  volley->append(hit.get());
  CPackedData packet;
  volley->pack(&packet);
  // The last record loses its final byte.
  CPackedData cut(packet.data(), static_cast<int>(packet.size()) - 1);
  igSmartPointer<qenVolleyData> back = qenVolleyData::_instantiateRef();
  back->unpack(&cut);
  EXPECT_TRUE(cut.getReadErrorFlag());
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_FALSE(back->get(0)->hitSomething()) << "no effect made of missing bytes";

  // A count of 65535 entries over a body holding one makes one.
  std::string forged = bytesOf(packet);
  const size_t countAt = 22;
  forged[countAt] = '\xFF';
  forged[countAt + 1] = '\xFF';
  CPackedData reader(forged.data(), static_cast<int>(forged.size()));
  back->unpack(&reader);
  EXPECT_EQ(back->getCount(), 1);
}

TEST_F(Volley, ReceivedEntriesAreMadeThroughTheRegisteredProxy) {
  igSmartPointer<qenVolleyData> volley = qenVolleyData::_instantiateRef();
  volley->append(qenVolleyEntry::create(1, 0.0f, 0.0f).get());
  CPackedData packet;
  volley->pack(&packet);
  igMetaObject* entryMeta = qenVolleyEntry::getClassMetaSafe();
  clientEntryMeta();
  entryMeta->setAbstractProxy(&clientEntryMeta);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenVolleyData> back = qenVolleyData::_instantiateRef();
  back->unpack(&reader);
  entryMeta->setAbstractProxy(nullptr);
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_TRUE(back->get(0)->isExactly(qenTestClientVolleyEntry::getClassMetaSafe()));
}

TEST_F(Volley, AListLongerThanTheWireHoldsIsCutAndAHugeVolleyIsNotWritten) {
  igSmartPointer<qenVolleyEntryEffectList> list = qenVolleyEntryEffectList::_instantiateRef();
  for (int i = 0; i < 300; ++i) list->append(VolleyEffect{static_cast<uint8_t>(i % 27), 1});
  CPackedData packet;
  list->pack(&packet);
  igSmartPointer<qenVolleyEntryEffectList> full = qenVolleyEntryEffectList::_instantiateRef();
  for (int i = 0; i < 255; ++i) full->append(list->get(i));
  CPackedData expected;
  full->pack(&expected);
  EXPECT_EQ(bytesOf(packet), bytesOf(expected));
  EXPECT_EQ(static_cast<uint8_t>(bytesOf(packet)[packet.size() - 766]), 255);
  EXPECT_EQ(log.count(LogSevAssert), 1);

  igSmartPointer<qenVolleyData> volley = qenVolleyData::_instantiateRef();
  igSmartPointer<qenVolleyEntry> entry = qenVolleyEntry::create(0, 0.0f, 0.0f);
  for (int i = 0; i < 65536; ++i) volley->append(entry.get());
  CPackedData none;
  volley->pack(&none);
  EXPECT_EQ(none.size(), 0u);
  EXPECT_TRUE(log.contains("Too many items in qenCustomPackObjectList (have 65536, max 65535)"));
}

}  // namespace volleyTest
