#pragma once
// A fixture with the recording path-finding library installed and the process-wide navigation
// state (avatar configuration, AI configuration, ship catalogue, surface types) put back after.
#include "FakePathEngine.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/navigation/qenSurfaceType.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "tests/GameModel/GameModelTestSupport.h"

class NavigationTest : public GameModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A mesh whose library mesh is a fresh fake (loaded from "tok" bytes through init).
  Zez::igSmartPointer<Zez::Qen::qenNavMesh> initialisedMesh(float scale = 1.0f);
  Zez::Qen::fakePath::Mesh* lastFakeMesh() { return engine.meshes.empty() ? nullptr : engine.meshes.back().get(); }
  // Publishes a catalogue of ship types with these names.
  static void publishShipTypes(std::initializer_list<const char*> names);
  // Runs `body` with the current directory at a fresh folder holding `relativePath` with `text`.
  static void withDataFile(const char* relativePath, const std::string& text, const std::function<void()>& body);

  Zez::Qen::fakePath::Engine engine;
  iPathEngine* previousEngine = nullptr;
  Zez::igSmartPointer<Zez::Qen::qenAvatarConfig> previousAvatarConfig;
  Zez::igSmartPointer<Zez::Qen::qenAIConfig> previousAIConfig;
};
