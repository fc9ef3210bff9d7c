#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine/system/igArkCore.h"
#include "platform/linkhub/qenInstanceManager.h"

using Zez::igSmartPointer;
using Zez::Qen::qenInstanceManager;

TEST(InstanceManager, InitReadsTheFileAndCleanupForgetsIt) {
  Zez::igRefAlchemy(0);
  const std::string path = (std::filesystem::temp_directory_path() / "vexil_instances_test.ini").string();
  std::ofstream(path) << "[Instances]\ncount=0\n";
  igSmartPointer<qenInstanceManager> manager = qenInstanceManager::_instantiateRef();
  EXPECT_TRUE(manager->init(path.c_str()));
  EXPECT_TRUE(manager->isInitialized());
  manager->cleanup();
  EXPECT_FALSE(manager->isInitialized());
  EXPECT_FALSE(manager->init((path + ".missing").c_str()));
  std::remove(path.c_str());
  Zez::igReleaseAlchemy();
}
