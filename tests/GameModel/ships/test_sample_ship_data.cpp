// The bundled combat data (the repository's data/ folder) loads without a complaint.
#include <gtest/gtest.h>

#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "NetBase/util/GamePaths.h"
#include "tests/BaseKit/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(SampleShipData, HitLocationsAndCannonTypesLoadCleanly) {
  libGameModel_arkRegister();
  LogCapture log;
  const std::string savedRemote = GetRemoteGamePath();
  igSmartPointer<qenShipHitLocationList> savedParts = qenShipHitLocation::s_list;
  igSmartPointer<qenCannonTypeManager> savedManager = qenCannonTypeManager::s_manager;
  InitRemotePath(VEXIL_SOURCE_DIR "/data");

  igSmartPointer<qenShipHitNugget> parts = qenShipHitNugget::_instantiateRef();
  EXPECT_TRUE(parts->buildNuggetFromXML(nullptr));
  EXPECT_GT(qenShipHitLocation::getCount(), 10);
  qenShipHitLocation* jib = qenShipHitLocation::findByName("Jib");
  ASSERT_NE(jib, nullptr);
  EXPECT_TRUE(qenShipHitLocation::findByName("Bowsprit")->hasChild(jib));
  EXPECT_TRUE(qenShipHitLocation::findByName("Foremast")->hasChild(jib));

  igSmartPointer<qenCannonNugget> cannons = qenCannonNugget::_instantiateRef();
  EXPECT_TRUE(cannons->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(cannons->initFromNugget(nullptr));
  ASSERT_EQ(qenCannonTypeManager::getInstance()->getCount(), 4);
  EXPECT_EQ(qenCannonTypeManager::getInstance()->findTypeByName("swivel")->getGunStyle(), qenEnums::SWIVEL);
  EXPECT_EQ(log.count(LogSevFatal) + log.count(LogSevAssert) + log.count(LogSevError) + log.count(LogSevWarning), 0)
      << log.dump();

  InitRemotePath(savedRemote.c_str());
  qenShipHitLocation::s_list = savedParts;
  qenCannonTypeManager::s_manager = savedManager;
}
