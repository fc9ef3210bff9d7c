// The port summary a tweaker carries: tax rates falling back to the economy configuration's base
// rates, refused nations, and its packed form with the rates after the plain fields.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/setup/qenLandmarkInfo.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace landmarkInfoTest {

// Installs an economy configuration whose French-port base rates are `rates`; puts back the one
// that was there.
class EconomyScope {
 public:
  explicit EconomyScope(std::vector<float> rates) : _previous(qenEconomyConfig::getInstanceNonConst()) {
    _config = qenEconomyConfig::_instantiateRef();
    for (int i = 0; i < 4; ++i) _config->_frenchPortTaxRates[i] = rates[i];
    qenEconomyConfig::initialize(_config.get());
  }
  ~EconomyScope() { qenEconomyConfig::initialize(_previous.get()); }
  qenEconomyConfig* config() { return _config.get(); }

 private:
  igSmartPointer<qenEconomyConfig> _previous;
  igSmartPointer<qenEconomyConfig> _config;
};

class LandmarkInfoTest : public GameModelTest {
 protected:
  static igSmartPointer<qenLandmarkInfo> frenchPort() {
    igSmartPointer<qenLandmarkInfo> info = qenLandmarkInfo::_instantiateRef();
    info->setLandmarkName("Tortue");
    info->setLandmarkOwner(qenEnums::FRANCE);
    return info;
  }
};

TEST_F(LandmarkInfoTest, UnsetRatesFollowTheBaseRatesUntilOneIsSet) {
  EconomyScope economy({0.1f, 0.2f, 0.3f, 0.4f});
  igSmartPointer<qenLandmarkInfo> info = frenchPort();
  EXPECT_FLOAT_EQ(info->getTaxRate(qenEnums::SPAIN), 0.2f);
  economy.config()->_frenchPortTaxRates[1] = 0.25f;
  EXPECT_FLOAT_EQ(info->getTaxRate(qenEnums::SPAIN), 0.25f) << "read at the time of asking";

  info->setTaxRate(qenEnums::FRANCE, 0.05f);
  economy.config()->_frenchPortTaxRates[0] = 0.9f;
  economy.config()->_frenchPortTaxRates[1] = 0.9f;
  const std::vector<float> expected = {0.1f, 0.25f, 0.05f, 0.4f};
  for (int nation = 0; nation < 4; ++nation)
    EXPECT_FLOAT_EQ(info->getTaxRate(static_cast<qenEnums::Nation>(nation)), expected[nation]) << nation;
  EXPECT_EQ(info->getTaxRates()->getCount(), 4);
}

TEST_F(LandmarkInfoTest, OnlyPlayerNationsTakeARate) {
  EconomyScope economy({0.1f, 0.2f, 0.3f, 0.4f});
  for (qenEnums::Nation nation : {qenEnums::DUTCH, qenEnums::UNKNOWN_NATION, qenEnums::LAST_NATION}) {
    SCOPED_TRACE(static_cast<int>(nation));
    LogCapture::clear();
    igSmartPointer<qenLandmarkInfo> info = frenchPort();
    info->setTaxRate(nation, 0.5f);
    EXPECT_EQ(info->getTaxRates()->getCount(), 0);
    EXPECT_EQ(
        LogCapture::count("qenLandmarkInfo::setTaxRate(0.500000) called on landmark Tortue with unsupported nation " +
                          std::to_string(static_cast<int>(nation))),
        1);
    // Nothing outside the base-rate table is read for them either.
    EXPECT_EQ(info->getTaxRate(nation), 0.0f);
  }
}

TEST_F(LandmarkInfoTest, RatesFollowThePlainFieldsAsCountAndFloats) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    EconomyScope economy({0.1f, 0.2f, 0.3f, 0.4f});
    igSmartPointer<qenLandmarkInfo> info = frenchPort();
    info->setTaxRate(qenEnums::PIRATE, 0.75f);

    CPackedData packet;
    packet.setDebug(tagged);
    info->pack(&packet);
    // The plain fields in order (other than strings, each in its binary form as a data block),
    // then the count (tagged 'e') and the rates (tagged 'g').
    CPackedData expected;
    expected.setDebug(tagged);
    const auto block = [&expected](auto value) { expected.PutData(&value, sizeof value); };
    expected.PutString("Tortue");
    block(int32_t{qenEnums::FRANCE});
    block(int32_t{qenEnums::UNKNOWN_NATION});
    block(int32_t{LM_UNKNOWN});
    block(uint8_t{0});
    block(int32_t{-1});
    block(1.0f);
    block(1.0f);
    expected.PutInt32(4);
    for (float rate : {0.1f, 0.2f, 0.3f, 0.75f}) expected.PutFloat(rate);
    EXPECT_EQ(bytesOf(packet), bytesOf(expected));

    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    igSmartPointer<qenLandmarkInfo> copy = qenLandmarkInfo::_instantiateRef();
    copy->unpack(&received);
    EXPECT_FALSE(received.getReadErrorFlag());
    EXPECT_STREQ(copy->getLandmarkName(), "Tortue");
    EXPECT_EQ(copy->getLandmarkOwner(), qenEnums::FRANCE);
    ASSERT_EQ(copy->getTaxRates()->getCount(), 4);
    EXPECT_FLOAT_EQ(copy->getTaxRate(qenEnums::PIRATE), 0.75f);
    EXPECT_FLOAT_EQ(copy->getTaxRate(qenEnums::ENGLAND), 0.1f);
  }
}

TEST_F(LandmarkInfoTest, ACountThatCannotBeTrustedLeavesNoRates) {
  struct Case {
    const char* name;
    int32_t count;
    bool readError;
  };
  const std::vector<Case> cases = {
      {"no rates", 0, false},
      {"negative", -3, false},
      {"more than the packet holds", 1 << 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPackedData packet;
    igSmartPointer<qenLandmarkInfo> source = qenLandmarkInfo::_instantiateRef();
    source->qenCustomPackObject::pack(&packet);
    packet.PutInt32(c.count);
    packet.PutFloat(0.5f);

    igSmartPointer<qenLandmarkInfo> info = frenchPort();
    info->setTaxRate(qenEnums::ENGLAND, 0.3f);  // rates held before are replaced
    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    info->unpack(&received);
    EXPECT_EQ(info->getTaxRates()->getCount(), 0);
    EXPECT_EQ(received.getReadErrorFlag(), c.readError);
  }
}

}  // namespace landmarkInfoTest
