#include "NavigationTestSupport.h"

#include <unistd.h>

#include <filesystem>

#include "GameModel/GameModelLibrary.h"
#include "platform/os/Path.h"

using namespace Zez;
using namespace Zez::Qen;

void NavigationTest::SetUp() {
  GameModelTest::SetUp();
  libGameModel_arkRegister();
  previousEngine = qenPathEngine::installInterface(&engine);
  previousAvatarConfig = g_pAvatarConstants;
  previousAIConfig = g_pAIConfig;
  g_pAvatarConstants = nullptr;
  g_pAIConfig = nullptr;
  engine.log.calls.clear();
}

void NavigationTest::TearDown() {
  qenPathEngine::installInterface(previousEngine);
  g_pAvatarConstants = previousAvatarConfig;
  g_pAIConfig = previousAIConfig;
  qenCombatant::cleanupShipData();
  qenSurfaceTypeManager::cleanup();
  GameModelTest::TearDown();
}

igSmartPointer<qenNavMesh> NavigationTest::initialisedMesh(float scale) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  mesh->setScale(scale);
  // Something cached, so init loads instead of generating.
  mesh->getCollisionShapeData()->append('c');
  EXPECT_TRUE(mesh->init(false));
  engine.log.calls.clear();
  return mesh;
}

void NavigationTest::publishShipTypes(std::initializer_list<const char*> names) {
  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  for (const char* name : names) {
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName(name);
    list->append(type.get());
  }
  qenCombatant::setConstantsList(list.get());
}

void NavigationTest::withDataFile(const char* relativePath, const std::string& text,
                                  const std::function<void()>& body) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("navtest_" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path file = root / qplat::toForwardSlashes(relativePath);
  fs::create_directories(file.parent_path());
  if (FILE* out = std::fopen(file.c_str(), "w")) {
    std::fputs(text.c_str(), out);
    std::fclose(out);
  }
  const std::string previous = qplat::currentDirectory();
  qplat::setCurrentDirectory(root.string());
  qplat::invalidatePathCache();
  body();
  qplat::setCurrentDirectory(previous);
  qplat::invalidatePathCache();
  fs::remove_all(root);
}
