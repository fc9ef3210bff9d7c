// The bundled combat data (the repository's data/ folder) loads without a complaint.
#include <gtest/gtest.h>

#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "platform/engine/io/igRegistry.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "NetBase/util/GamePaths.h"
#include "tests/support/LogCapture.h"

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

TEST(SampleShipData, ShipTypesFortsAndColoursLoadCleanly) {
  libGameModel_arkRegister();
  LogCapture log;
  const std::string savedRemote = GetRemoteGamePath();
  igSmartPointer<qenShipHitLocationList> savedParts = qenShipHitLocation::s_list;
  igSmartPointer<qenCannonTypeManager> savedManager = qenCannonTypeManager::s_manager;
  InitRemotePath(VEXIL_SOURCE_DIR "/data");

  igSmartPointer<qenShipHitNugget> parts = qenShipHitNugget::_instantiateRef();
  ASSERT_TRUE(parts->buildNuggetFromXML(nullptr));
  igSmartPointer<qenCannonNugget> cannons = qenCannonNugget::_instantiateRef();
  ASSERT_TRUE(cannons->buildNuggetFromXML(nullptr));
  ASSERT_TRUE(cannons->initFromNugget(nullptr));
  igSmartPointer<qenShipTypeConstantsList> types = qenShipTypeConstantsList::_instantiateRef();
  EXPECT_TRUE(types->initialize());
  ASSERT_EQ(types->getCount(), 3);
  EXPECT_STREQ(types->get(0)->getName(), "Brig");
  EXPECT_STREQ(types->get(1)->getName(), "Sloop");
  EXPECT_STREQ(types->get(2)->getShipTypeFriendlyName(), "Harbour Tower");
  EXPECT_TRUE(types->get(2)->isFort());
  EXPECT_EQ(types->get(0)->getStaticConstants()->getBatteryCount(), 3);
  EXPECT_GT(types->get(0)->getStaticConstants()->getHitLocationCount(), 8);

  igSmartPointer<igRegistry> colours = createInsensitiveRegistry();
  ASSERT_TRUE(colours->load(GetRemoteFullPath(qenShipColorCategoryList::kFileName).c_str()));
  igSmartPointer<qenShipColorCategoryList> list = qenShipColorCategoryList::_instantiateRef();
  list->readFromRegistry(colours);
  EXPECT_EQ(list->getCount(), qenEnums::SHIP_COLOR_MAX);
  EXPECT_EQ(log.count(LogSevFatal) + log.count(LogSevAssert) + log.count(LogSevError) + log.count(LogSevWarning), 0)
      << log.dump();

  parts->cleanup();
  cannons->cleanup();
  InitRemotePath(savedRemote.c_str());
  qenShipHitLocation::s_list = savedParts;
  qenCannonTypeManager::s_manager = savedManager;
}
