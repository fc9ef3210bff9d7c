#pragma once
// A fixture with the bundled attribute table ("data\modifications\characteristics.xml") loaded
// as the process's attribute manager; the previous manager and data root come back afterwards.
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "NetBase/util/GamePaths.h"
#include "tests/GameModel/GameModelTestSupport.h"

class ModifierTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    Zez::Qen::libGameModel_arkRegister();
    savedRemote = GetRemoteGamePath();
    savedManager = Zez::Qen::qenAttributeManager::s_pInstance;
    InitRemotePath(VEXIL_SOURCE_DIR "/data");
    nugget = Zez::Qen::qenAttributeNugget::_instantiateRef();
    ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr)) << LogCapture::dump();
    manager = Zez::Qen::qenAttributeManager::getInstance();
  }
  void TearDown() override {
    Zez::Qen::qenAttributeManager::s_pInstance = savedManager;
    InitRemotePath(savedRemote.c_str());
    GameModelTest::TearDown();
  }
  // Whether a line of that severity holds `part`.
  static bool logged(LogItemSeverityLevel severity, const std::string& part) {
    for (const CapturedLine& line : LogCapture::lines()) {
      if (line.severity == severity && line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  Zez::Qen::qenAttributeMapEntry* attribute(const char* name) const { return manager->findAttribute(name); }
  Zez::Qen::qenStackingCategory* category(const char* name) const { return manager->findStackingCategory(name); }

  std::string savedRemote;
  Zez::igSmartPointer<Zez::Qen::qenAttributeManager> savedManager;
  Zez::igSmartPointer<Zez::Qen::qenAttributeNugget> nugget;
  Zez::Qen::qenAttributeManager* manager = nullptr;
};
