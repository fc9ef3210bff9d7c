#pragma once
// The client's renderers of the 3D view (game, reflection, shadow and screenshot), their render
// layers, and the messages that bring scenes and avatars to them.
#include <cstdint>

#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "RenderKit/render/qenRenderer.h"
#include "client/avatars/qenAvatarAppearance.h"
#include "client/avatars/qenAvatarInstance.h"
#include "client/presentation/qenTextureRenderer.h"
#include "client/shell/qenCamera.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/render/igTraversal.h"

namespace Zez::Qen {

// Node flag bits the renderers read on the root of a scene.
inline constexpr uint32_t kNodeFlagNoShadow = 0x02000000u;
inline constexpr uint32_t kNodeFlagNoReflection = 0x80000000u;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRenderLayer : public igObject {
  IG_DECLARE_CLASS(qenRenderLayer, igObject)

 public:
  // Drawn in this order.
  enum Layer : int32_t {
    LayerFirst = 0,
    Stars = 1,
    Moon = 2,
    Sky = 3,
    Sun = 4,
    SunWash = 5,
    Clouds = 6,
    Main = 7,
    LayerMax = 8
  };
  static igMetaEnum* getLayerMetaEnum();
  friend igMetaEnum* igMetaEnumOf(Layer*) { return getLayerMetaEnum(); }

  // The root of the layer: appended scenes are its children.
  IG_FIELD(igSmartPointer<igAttrSet>, scene);
  IG_FIELD(Layer, layer);
  IG_GET(scene, Scene)
  IG_GETSET(layer, Layer)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFrustCullTraversal : public igFrustCullTraversal {
  IG_DECLARE_CLASS(qenFrustCullTraversal, igFrustCullTraversal)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenGameRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenGameRenderer, qenRenderer)

 public:
  // Nothing is drawn by this renderer yet.
  void initializeDrawing() override {}
  void terminateDrawing() override {}
  void traverse() override {}
  void draw() override {}

  using Layer = qenRenderLayer::Layer;

  IG_FIELD(igSmartPointer<qenCamera>, camera);
  IG_FIELD(bool, visible);
  // The one traversal used for every layer.
  IG_FIELD(igSmartPointer<qenFrustCullTraversal>, sceneTraversal);
  IG_GET(camera, Camera)
  IG_GETSET(visible, Visible)

  // The layer object of a layer value, made on first use; null outside 0 .. LayerMax - 1.
  qenRenderLayer* getLayer(int32_t layer);
  // Whatever the layer, the renderer's one scene traversal.
  qenFrustCullTraversal* getSceneTraversal(int32_t /*layer*/) const { return _sceneTraversal.get(); }
  qenFrustCullTraversal* getSceneTraversal() const { return _sceneTraversal.get(); }
  // The scene becomes (stops being) a child of the layer's root.
  void appendScene(igNode* scene, int32_t layer);
  void removeScene(igNode* scene, int32_t layer);

  void viewportResized(int32_t width, int32_t height);
  int32_t getViewportWidth() const { return _width; }
  int32_t getViewportHeight() const { return _height; }
  bool getWireframe() const { return _wireframe; }
  bool setWireframe(bool on) {
    _wireframe = on;
    return true;
  }

 private:
  // One layer per value; the engine has no field kind for arrays of references.
  igSmartPointer<qenRenderLayer> _layers[qenRenderLayer::LayerMax];
  int32_t _width = 0;
  int32_t _height = 0;
  bool _wireframe = false;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenReflectionRenderer : public qenGameRenderer {
  IG_DECLARE_CLASS(qenReflectionRenderer, qenGameRenderer)

 public:
  IG_FIELD(bool, showBlur);
  // The registered instance, or null.
  static qenReflectionRenderer* s_pInstance;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenShadowRenderer : public qenTextureRenderer {
  IG_DECLARE_CLASS(qenShadowRenderer, qenTextureRenderer)

 public:
  // Only the main layer casts shadows; a scene flagged as casting none is ignored.
  void appendScene(igNode* scene, int32_t layer);
  void removeScene(igNode* scene, int32_t layer);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenScreenshotRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenScreenshotRenderer, qenRenderer)

 public:
  // Nothing is drawn by this renderer yet.
  void initializeDrawing() override {}
  void terminateDrawing() override {}
  void traverse() override {}
  void draw() override {}

  // Full path of the pending shot; empty when none is pending.
  IG_FIELD(igStringRef, filename);
  IG_FIELD(int32_t, bandCount);
  IG_FIELD(bool, cubeMap);
  IG_FIELD(int32_t, cubeMapSize);
  IG_GETSET(filename, Filename)
  IG_GETSET(bandCount, BandCount)
  IG_GETSET(cubeMap, CubeMap)

  // A shot is pending that the frame has to be drawn for specially: banded or a cube map (a
  // single off-screen target needs display output, which does not exist yet).
  virtual bool isTakingHighResolutionScreenshot() const;
  // The size of the pending shot, and of the frame before it. Without display output there is
  // no render destination, so the frame's size is 0 by 0.
  virtual void getSize(int32_t& width, int32_t& height) const;
  virtual void getOriginalSize(int32_t& width, int32_t& height) const;
  // Without display output nothing can be captured: the shot only ends.
  virtual void takeCubeMapScreenShot(qenGameRenderer* gameRenderer, qenReflectionRenderer* reflectionRenderer);
  virtual void takeBandedHighResolutionScreenShot(qenGameRenderer* gameRenderer);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMsgAppendScene : public qenMessage {
  IG_DECLARE_CLASS(qenMsgAppendScene, qenMessage)

 public:
  IG_FIELD(igSmartPointer<igNode>, scene);
  IG_FIELD(qenRenderLayer::Layer, layer);
  IG_GETSET(scene, Scene)
  IG_GETSET(layer, Layer)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMsgRemoveScene : public qenMessage {
  IG_DECLARE_CLASS(qenMsgRemoveScene, qenMessage)

 public:
  IG_FIELD(igSmartPointer<igNode>, scene);
  IG_FIELD(qenRenderLayer::Layer, layer);
  IG_GETSET(scene, Scene)
  IG_GETSET(layer, Layer)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMsgRenderAvatar : public qenMessage {
  IG_DECLARE_CLASS(qenMsgRenderAvatar, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenAvatarAppearance>, avatar);
  IG_FIELD(igSmartPointer<qenAvatarInstance>, avatarInstance);
  IG_FIELD(igSmartPointer<qenAvatarDesc>, avatarDesc);
  IG_FIELD(bool, portrait);
  IG_FIELD(igStringRef, filename);
  IG_GETSET(avatar, Avatar)
  IG_GETSET(avatarInstance, AvatarInstance)
  IG_GETSET(avatarDesc, AvatarDesc)
  IG_GETSET(portrait, Portrait)
  IG_GETSET(filename, Filename)
};

}  // namespace Zez::Qen
