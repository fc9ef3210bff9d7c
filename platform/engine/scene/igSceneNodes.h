#pragma once
// Scene-graph nodes beyond the plain group: transforms with their animation sources, geometry,
// levels of detail, actors, light sets, shaders and the scene info that a scene file holds.
//
// Transform source kinds (getKind): 0 none, 1 a key sequence of matrices, 2 a spin about an
// axis; 9 and above animate texture coordinates (9 a texture-coordinate scroll, 10 a
// texture-coordinate key sequence). Shader choice treats a transform whose source kind is 9
// or more as a texture transform.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"

namespace Zez {
inline namespace Core {

class igTransformSource : public igObject {
  IG_DECLARE_CLASS(igTransformSource, igObject)

 public:
  static constexpr int32_t kTextureAnimationKinds = 9;
  virtual int32_t getKind() const { return 0; }
  // Writes the matrix for `time` (nanoseconds); false when it has none.
  virtual bool update(int64_t time, igMatrix44f& matrix) const;
  // Whether a matrix can be folded into the source (freezing transforms).
  virtual bool acceptsTransform() const { return false; }
  virtual void transform(const igMatrix44f&) {}
};

// Matrices at key times; the matrix of the last key not after the time (looping over the
// sequence's length when _loop is set).
class igTransformSequence : public igTransformSource {
  IG_DECLARE_CLASS(igTransformSequence, igTransformSource)

 public:
  IG_FIELD(igSmartPointer<igLongList>, keyTimes);
  IG_FIELD(igSmartPointer<igMatrix44fList>, keyMatrices);
  IG_FIELD(bool, loop);
  int32_t getKind() const override { return 1; }
  bool update(int64_t time, igMatrix44f& matrix) const override;
  bool acceptsTransform() const override { return true; }
  void transform(const igMatrix44f& m) override;
  void addKey(int64_t time, const igMatrix44f& matrix);
};

// A turn about an axis at a constant rate.
class igTimeTransform : public igTransformSource {
  IG_DECLARE_CLASS(igTimeTransform, igTransformSource)

 public:
  IG_FIELD(igVec3f, axis);
  IG_FIELD(float, radiansPerSecond);
  int32_t getKind() const override { return 2; }
  bool update(int64_t time, igMatrix44f& matrix) const override;
};

// Texture coordinates moving at a constant velocity (units per second).
class igTextureScrollSource : public igTransformSource {
  IG_DECLARE_CLASS(igTextureScrollSource, igTransformSource)

 public:
  IG_FIELD(igVec2f, velocity);
  int32_t getKind() const override { return 9; }
  bool update(int64_t time, igMatrix44f& matrix) const override;
};

class igTransform : public igGroup {
  IG_DECLARE_CLASS(igTransform, igGroup)

 public:
  IG_FIELD(igMatrix44f, matrix);
  IG_FIELD(igSmartPointer<igTransformSource>, transformSource);
  IG_FIELD(bool, commonHandling);
  IG_GETSET(transformSource, TransformSource)
  IG_GETSET(commonHandling, CommonHandling)
  const igMatrix44f& getMatrix() const { return _matrix; }
  void setMatrix(const igMatrix44f& m) { _matrix = m; }
  void setTranslation(const igVec3f& t) { _matrix.setTranslation(t); }
  // The source's kind, 0 without a source.
  int32_t getTransformSourceKind() const { return _transformSource ? _transformSource->getKind() : 0; }
  // Takes the source's matrix for the time (nanoseconds); nothing without a source.
  virtual void update(int64_t time);
};

// A node holding geometry attributes (and any other attributes for them).
class igGeometry : public igAttrSet {
  IG_DECLARE_CLASS(igGeometry, igAttrSet)

 public:
  int32_t getGeometryAttrCount() const;
  igGeometryAttr* getGeometryAttr(int32_t index) const;
};

// Children are levels: level i is shown from squared distance _ranges[i] up to
// _ranges[i + 1]; _transitions holds one value per range.
class igLod : public igGroup {
  IG_DECLARE_CLASS(igLod, igGroup)

 public:
  IG_FIELD(igSmartPointer<igFloatList>, ranges);
  IG_FIELD(igSmartPointer<igFloatList>, transitions);
  IG_FIELD(int32_t, lastSelected);
  IG_GETSET(ranges, Ranges)
  IG_GETSET(transitions, Transitions)
  IG_GET(lastSelected, LastSelected)
  // The level for a squared distance: the last range entry not greater than it; -1 below
  // the first entry or without ranges. Remembered as the last selected level.
  int32_t select(float distanceSquared);
  static int32_t selectIndex(const igFloatList* ranges, float distanceSquared);
};

class igSwitch : public igGroup {
  IG_DECLARE_CLASS(igSwitch, igGroup)

 public:
  IG_FIELD(int32_t, selected);  // -1 shows no child
  IG_GETSET(selected, Selected)
};

// An animated character: its skinned scene graph is drawn with it.
class igActor : public igGroup {
  IG_DECLARE_CLASS(igActor, igGroup)

 public:
  IG_FIELD(igSmartPointer<igNode>, sceneGraph);
  IG_GETSET(sceneGraph, SceneGraph)
};

class igLightSet : public igGroup {
  IG_DECLARE_CLASS(igLightSet, igGroup)

 public:
  IG_FIELD(igSmartPointer<igAttrList>, lights);
};

class igLightStateSet : public igLightSet {
  IG_DECLARE_CLASS(igLightStateSet, igLightSet)
};

// The program of an interpreted shader: a factory name, named objects (textures and the like)
// and one attribute list per pass.
class igCommonTraversal;

class igInterpretedShaderData : public igObject {
  IG_DECLARE_CLASS(igInterpretedShaderData, igObject)

 public:
  IG_FIELD(igStringRef, factoryName);
  IG_FIELD(igSmartPointer<igObjectList>, objectMap);      // named objects (igNamedObject)
  IG_FIELD(igSmartPointer<igObjectList>, passAttrLists);  // one igAttrList per pass
  IG_FIELD_RAW(igObject*, factory);                       // the factory, found by name at run time
  IG_GETSET(factoryName, FactoryName)
  IG_GETSET(factory, Factory)
  igObjectList* getObjectMap() const { return _objectMap.get(); }
  // The object of that name in the map (names compared exactly), or null.
  igObject* findObject(const char* name) const;
  // Puts the object under its name, replacing one of the same name.
  void setObject(igNamedObject* object);
  igAttrList* getPassAttrList(int32_t pass) const;
  int32_t getPassCount() const { return _passAttrLists ? _passAttrLists->getCount() : 0; }
  void appendPass(igAttrList* attrs);
};

class igInterpretedShader : public igGroup {
  IG_DECLARE_CLASS(igInterpretedShader, igGroup)

 public:
  IG_FIELD(igSmartPointer<igObject>, shaderData);
  IG_FIELD(bool, configured);
  IG_GETSET(shaderData, ShaderData)
  igInterpretedShaderData* getInterpretedShaderData() const {
    return igInterpretedShaderData::dynamicCast(_shaderData.get());
  }
  // Forgets the configuration; the next configure builds it again.
  virtual void reset() { _configured = false; }
  // True when the shader can draw on the device described.
  virtual bool configure(igCapabilityManager* capabilities);
  virtual void update(igCommonTraversal* traversal);
};

class igMultiTextureShader : public igGroup {
  IG_DECLARE_CLASS(igMultiTextureShader, igGroup)

 public:
  IG_FIELD(igSmartPointer<igAttrList>, textureUnits);  // one igTextureBindAttr per unit
};

// A scene file's entry: a named scene graph.
class igSceneInfo : public igInfo {
  IG_DECLARE_CLASS(igSceneInfo, igInfo)

 public:
  IG_FIELD(igSmartPointer<igNode>, sceneGraph);
  IG_GETSET(sceneGraph, SceneGraph)
};

}  // namespace Core
}  // namespace Zez
