#pragma once
// The program's renderer: owns the client's sub-renderers, runs their passes in a fixed
// order and turns a few messages into renderer and preference calls.
#include <cstdint>

#include "BaseKit/frame/qenMessenger.h"
#include "UI/core/qenUIObjectManager.h"
#include "client/presentation/qenGameRenderer.h"
#include "client/shell/qenCameraConfig.h"
#include "libOrv/map/qenNavMeshRenderer.h"
#include "platform/engine/render/igRenderer.h"

namespace Zez::Qen {

// The program's message-box function: text key, title key, box type; returns the answer.
using qenMessageBoxCallback = int (*)(const char* textKey, const char* titleKey, uint32_t type);

// Switch the traverse and the draw pass; both on at load.
extern bool g_traverseEnabled;
extern bool g_drawEnabled;

class qenUberRenderer : public igRenderer {
  IG_DECLARE_CLASS(qenUberRenderer, igRenderer)

 public:
  IG_FIELD(igSmartPointer<qenAvatarRenderer>, avatarPortraitRenderer);
  IG_FIELD(igSmartPointer<qenAvatarRenderer>, avatarBackgroundRenderer);
  IG_FIELD(igSmartPointer<qenGameRenderer>, gameRenderer);
  IG_FIELD(igSmartPointer<qenShadowRenderer>, shadowRenderer);
  IG_FIELD(igSmartPointer<qenScreenshotRenderer>, screenshotRenderer);
  IG_FIELD(igSmartPointer<qenReflectionRenderer>, reflectionRenderer);
  IG_FIELD(igSmartPointer<qenUIRenderer>, uiRenderer);
  IG_FIELD(igSmartPointer<qenNavMeshRenderer>, navMeshRenderer);
  IG_FIELD(bool, skipTraverse);
  IG_FIELD(bool, skipDraw);
  IG_FIELD_RAW(qenMessageBoxCallback, windowsMessageBoxCallback);

  qenGameRenderer* getGameRenderer() const { return _gameRenderer.get(); }
  qenUIRenderer* getUIRenderer() const { return _uiRenderer.get(); }
  qenVisualContext* getVisualContext() const { return _visualContext; }

  void initializeDrawing() override;
  void terminateDrawing() override;
  void traverse() override;
  void draw() override;
  void configure(igRegistry* registry, bool flag) override;

  void setupRenderers(qenUIObjectManager* uiManager);
  // One rendered frame; nothing while the visual context reports an error.
  void renderFrame();
  void handleMessage(qenMessage* message);
  int32_t getRenderedFrames() const { return _renderedFrames; }

  // The preference set "PrefCamera" of the preferences manager, added when missing; null
  // before the manager has its list.
  static qenCameraConfig* fetchCameraPreferences();

 private:
  // The scene traversals handed the frame's time: avatar portrait and background,
  // navigation mesh, shadow, and the main layer of the reflection and game renderers.
  void collectTimedTraversals(igTraversal* (&out)[6]) const;

  qenVisualContext* _visualContext = nullptr;  // borrowed from the program
  int32_t _renderedFrames = 0;
};

}  // namespace Zez::Qen
