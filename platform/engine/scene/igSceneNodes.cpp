#include "platform/engine/scene/igSceneNodes.h"

#include <cstring>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igTransformSource, igCore, IG_CONCRETE)
IG_NO_FIELDS(igTransformSource)
bool igTransformSource::update(int64_t, igMatrix44f&) const { return false; }

IG_IMPLEMENT_CLASS(igTransformSequence, igCore, IG_CONCRETE, IG_DEPENDS(igLongList, igMatrix44fList))
void igTransformSequence::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(keyTimes).construct();
  IG_F(keyMatrices).construct();
  IG_F(loop).def(false);
}

void igTransformSequence::addKey(int64_t time, const igMatrix44f& matrix) {
  _keyTimes->append(time);
  _keyMatrices->append(matrix);
}

bool igTransformSequence::update(int64_t time, igMatrix44f& matrix) const {
  const int32_t n = std::min(_keyTimes ? _keyTimes->getCount() : 0, _keyMatrices ? _keyMatrices->getCount() : 0);
  if (n == 0) return false;
  const int64_t length = _keyTimes->get(n - 1);
  if (_loop && length > 0) time %= length;
  int32_t at = 0;
  for (int32_t i = 0; i < n && _keyTimes->get(i) <= time; ++i) at = i;
  matrix = _keyMatrices->get(at);
  return true;
}

void igTransformSequence::transform(const igMatrix44f& m) {
  for (int32_t i = 0; _keyMatrices && i < _keyMatrices->getCount(); ++i) _keyMatrices->set(i, _keyMatrices->get(i) * m);
}

IG_IMPLEMENT_CLASS(igTimeTransform, igCore, IG_CONCRETE)
void igTimeTransform::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(axis).def(igVec3f{0.0f, 1.0f, 0.0f});
  IG_F(radiansPerSecond).def(0.0f);
}

bool igTimeTransform::update(int64_t time, igMatrix44f& matrix) const {
  const double seconds = static_cast<double>(time) * 1e-9;
  matrix.makeRotation(_axis, static_cast<float>(seconds * _radiansPerSecond));
  return true;
}

IG_IMPLEMENT_CLASS(igTextureScrollSource, igCore, IG_CONCRETE)
void igTextureScrollSource::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(velocity).def(igVec2f{0.0f, 0.0f});
}

bool igTextureScrollSource::update(int64_t time, igMatrix44f& matrix) const {
  const float seconds = static_cast<float>(static_cast<double>(time) * 1e-9);
  matrix.makeTranslation({_velocity.x * seconds, _velocity.y * seconds, 0.0f});
  return true;
}

IG_IMPLEMENT_CLASS(igTransform, igCore, IG_CONCRETE, IG_DEPENDS(igTransformSource))
void igTransform::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(matrix).def(igMatrix44f::identity());
  IG_F(transformSource);
  IG_F(commonHandling).def(false);
}

void igTransform::update(int64_t time) {
  if (_transformSource) _transformSource->update(time, _matrix);
}

IG_IMPLEMENT_CLASS(igGeometry, igCore, IG_CONCRETE)
IG_NO_FIELDS(igGeometry)

int32_t igGeometry::getGeometryAttrCount() const {
  int32_t n = 0;
  for (int32_t i = 0; i < getAttrCount(); ++i)
    if (igGeometryAttr::dynamicCast(getAttr(i))) ++n;
  return n;
}

igGeometryAttr* igGeometry::getGeometryAttr(int32_t index) const {
  for (int32_t i = 0; i < getAttrCount(); ++i)
    if (auto* g = igGeometryAttr::dynamicCast(getAttr(i)); g && index-- == 0) return g;
  return nullptr;
}

IG_IMPLEMENT_CLASS(igLod, igCore, IG_CONCRETE, IG_DEPENDS(igFloatList))
void igLod::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ranges).construct();
  IG_F(transitions).construct();
  IG_F(lastSelected).def(-1).transient();
}

int32_t igLod::selectIndex(const igFloatList* ranges, float d) {
  int32_t at = -1;
  for (int32_t i = 0; ranges && i < ranges->getCount() && ranges->get(i) <= d; ++i) at = i;
  return at;
}

int32_t igLod::select(float distanceSquared) {
  _lastSelected = selectIndex(_ranges.get(), distanceSquared);
  return _lastSelected;
}

IG_IMPLEMENT_CLASS(igSwitch, igCore, IG_CONCRETE)
void igSwitch::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(selected).def(0);
}

IG_IMPLEMENT_CLASS(igActor, igCore, IG_CONCRETE)
void igActor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sceneGraph);
}

IG_IMPLEMENT_CLASS(igLightSet, igCore, IG_CONCRETE)
void igLightSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lights).construct();
}

IG_IMPLEMENT_CLASS(igLightStateSet, igCore, IG_CONCRETE)
IG_NO_FIELDS(igLightStateSet)

IG_IMPLEMENT_CLASS(igInterpretedShaderData, igCore, IG_CONCRETE, IG_DEPENDS(igObjectList))
void igInterpretedShaderData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factoryName).def(nullptr);
  IG_F(objectMap).construct();
  IG_F(passAttrLists).construct();
  IG_F(factory);
}

igObject* igInterpretedShaderData::findObject(const char* name) const {
  if (!name || !_objectMap) return nullptr;
  for (int32_t i = 0; i < _objectMap->getCount(); ++i)
    if (auto* n = igNamedObject::dynamicCast(_objectMap->get(i));
        n && n->getName() && std::strcmp(n->getName(), name) == 0)
      return n;
  return nullptr;
}

void igInterpretedShaderData::setObject(igNamedObject* object) {
  if (!object) return;
  if (!_objectMap) _objectMap = igObjectList::_instantiateRef();
  if (igObject* old = findObject(object->getName())) {
    _objectMap->set(_objectMap->find(old), object);
    return;
  }
  _objectMap->append(object);
}

igAttrList* igInterpretedShaderData::getPassAttrList(int32_t pass) const {
  return _passAttrLists ? igAttrList::dynamicCast(_passAttrLists->get(pass)) : nullptr;
}

void igInterpretedShaderData::appendPass(igAttrList* attrs) {
  if (!_passAttrLists) _passAttrLists = igObjectList::_instantiateRef();
  _passAttrLists->append(attrs);
}

IG_IMPLEMENT_CLASS(igInterpretedShader, igCore, IG_CONCRETE, IG_DEPENDS(igInterpretedShaderData))
void igInterpretedShader::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shaderData);
  IG_F(configured).def(false).transient();
}

bool igInterpretedShader::configure(igCapabilityManager*) {
  _configured = getInterpretedShaderData() != nullptr;
  return _configured;
}

void igInterpretedShader::update(igCommonTraversal*) {}

IG_IMPLEMENT_CLASS(igMultiTextureShader, igCore, IG_CONCRETE)
void igMultiTextureShader::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(textureUnits).construct();
}

IG_IMPLEMENT_CLASS(igSceneInfo, igCore, IG_CONCRETE, IG_DEPENDS(igNode))
void igSceneInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sceneGraph);
}

}  // namespace Core
}  // namespace Zez
