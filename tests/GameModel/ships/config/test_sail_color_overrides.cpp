// Sail colours by name: byte order of the names, the packed form, and unpacking into a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/ships/config/qenSailColorOverrides.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sailColorOverridesTest {

class SailColorOverrides : public GameModelTest {};

TEST_F(SailColorOverrides, NamesPackInByteOrderWithPackedColours) {
  igSmartPointer<qenSailColorOverrides> table = qenSailColorOverrides::_instantiateRef();
  table->addSailColor("pirates", 0x00FF0000U);
  table->addSailColor("Pirates", 0x000000FFU);
  CPackedData expected;
  expected.PutInt32(2);
  expected.PutString("Pirates");  // upper case sorts first
  expected.PutInt32(static_cast<int32_t>(0xFF0000FFU));
  expected.PutString("pirates");
  expected.PutInt32(static_cast<int32_t>(0xFFFF0000U));
  CPackedData packet;
  table->pack(&packet);
  EXPECT_EQ(bytesOf(packet), bytesOf(expected));
}

TEST_F(SailColorOverrides, UnpackingMergesAndAnEmptyTableChangesNothing) {
  igSmartPointer<qenSailColorOverrides> source = qenSailColorOverrides::_instantiateRef();
  CPackedData empty;
  source->pack(&empty);
  igSmartPointer<qenSailColorOverrides> target = qenSailColorOverrides::_instantiateRef();
  target->addSailColor("navy", igVec3f{0.0F, 0.0F, 1.0F});
  target->addSailColor("merchants", igVec3f{1.0F, 1.0F, 1.0F});
  CPackedData emptyReader(empty.data(), static_cast<int>(empty.size()));
  target->unpack(&emptyReader);
  EXPECT_EQ(target->getCount(), 2);

  source->addSailColor("navy", 0x00102030U);
  CPackedData packet;
  source->pack(&packet);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  target->unpack(&reader);
  igVec3f expected;
  expected.unpackColor(4, 0x00102030U);
  ASSERT_NE(target->getSailColor("navy"), nullptr);
  EXPECT_EQ(*target->getSailColor("navy"), expected);
  ASSERT_NE(target->getSailColor("merchants"), nullptr) << "entries the packet does not name stay";
  EXPECT_EQ(target->getSailColor("Navy"), nullptr);
}

TEST_F(SailColorOverrides, AForgedCountStopsAtTheEndOfTheBody) {
  CPackedData forged;
  forged.PutInt32(1000000);
  forged.PutString("navy");
  forged.PutInt32(0x00102030);
  CPackedData reader(forged.data(), static_cast<int>(forged.size()));
  igSmartPointer<qenSailColorOverrides> table = qenSailColorOverrides::_instantiateRef();
  table->unpack(&reader);
  EXPECT_EQ(table->getCount(), 1);
  EXPECT_TRUE(log.contains("Sail colour overrides end after 1 of 1000000 entries"));
}

}  // namespace sailColorOverridesTest
