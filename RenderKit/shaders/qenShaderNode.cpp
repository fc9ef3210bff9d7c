#include "RenderKit/shaders/qenShaderNode.h"

#include <strings.h>

#include <string>

#include "BaseKit/config/qenPreferences.h"
#include "NetBase/logger/Logger.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/shaders/qenShaders.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/shader/qenShaderFactory.h"

namespace Zez::Qen {

namespace shaderNode {
igSmartPointer<igTextureAttr>& shadowTexture() {
  static igSmartPointer<igTextureAttr> texture;
  return texture;
}
}  // namespace shaderNode

IG_IMPLEMENT_CLASS(qenShaderNode, RenderKit, IG_CONCRETE | IG_USER_REGISTER(&qenShaderNode::userRegister))
void qenShaderNode::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shaderName);
}

void qenShaderNode::userRegister() {
  igInterpretedShader::getClassMetaSafe()->setAbstractProxy(&qenShaderNode::getClassMetaSafe);
}

void qenShaderNode::bindByNames() {
  if (_shaderName && *_shaderName.c_str()) {
    const std::string name = _shaderName.c_str();
    setShaderName(name.c_str());
    return;
  }
  if (getName() && *getName()) {
    const std::string name = getName();
    setShaderName(name.c_str());
    return;
  }
  igInterpretedShaderData* data = getInterpretedShaderData();
  auto* factory = data ? qenShaderFactory::dynamicCast(data->getFactory()) : nullptr;
  // A node with no name to go by stays unbound.
  if (factory && factory->getName()) {
    const std::string name = factory->getName();
    setShaderName(name.c_str());
  }
}

void qenShaderNode::userInstantiate(bool flag) {
  igInterpretedShader::userInstantiate(flag);
  if (flag) bindByNames();
}

void qenShaderNode::postFileRead() {
  igInterpretedShader::postFileRead();
  bindByNames();
}

bool qenShaderNode::configure(igCapabilityManager* capabilities) {
  igInterpretedShaderData* data = getInterpretedShaderData();
  qenVisualContext* context = qenGetVisualContext();
  if (!data || !data->getFactory() || !context || !context->isDeviceValid()) return false;
  return igInterpretedShader::configure(capabilities);
}

void qenShaderNode::update(igCommonTraversal* traversal) { igInterpretedShader::update(traversal); }

void qenShaderNode::setShaderName(const char* name) {
  _shaderName = igStringRef(name);
  qenShaderFactory* factory = findFactory(name);
  igSmartPointer<igInterpretedShaderData> data(getInterpretedShaderData());
  if (!data) data = igInterpretedShaderData::_instantiateRef();
  data->setFactory(factory);
  setShaderData(data.get());
  reset();
}

IG_IMPLEMENT_CLASS(qenShadowShaderNode, RenderKit, IG_CONCRETE)
void qenShadowShaderNode::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(caster).def(true);
  IG_F(receiver).def(true);
}

void qenShadowShaderNode::init(igTextureAttr* shadowTexture) { shaderNode::shadowTexture() = shadowTexture; }

igTextureAttr* qenShadowShaderNode::getShadowTexture() { return shaderNode::shadowTexture().get(); }

void qenShadowShaderNode::userInstantiate(bool flag) { qenShaderNode::userInstantiate(flag); }

void qenShadowShaderNode::setShaderName(const char* name) {
  qenShaderNode::setShaderName(name);
  igInterpretedShaderData* data = getInterpretedShaderData();
  igObjectList* map = data ? data->getObjectMap() : nullptr;
  igTextureAttr* shadow = getShadowTexture();
  if (!map) return;
  for (int32_t i = 0; i < map->getCount(); ++i) {
    auto* named = igNamedObject::dynamicCast(map->get(i));
    if (named && named->getName() && std::string(named->getName()) == "ShadowTexture") map->set(i, shadow);
  }
}

IG_IMPLEMENT_CLASS(qenPrefShaderDefine, RenderKit, IG_CONCRETE)
void qenPrefShaderDefine::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def("");
  IG_F(prefSet).def("");
  IG_F(field).def("");
  IG_F(default).def("");
}

void qenPrefShaderDefine::postFileRead() {
  igNamedObject::postFileRead();
  _value = _default;
  qenPreferencesManager* prefs = qenPreferencesManager::getInstance();
  if (!prefs) return;
  qenClientPreferenceSet* set = prefs->findPreferenceSetByName(_prefSet);
  if (!set) {
    NETBASE_LOG(LogSevError, Log::Generic, "Could not find preference set '%s' in qenPrefShaderDefine",
                _prefSet.c_str() ? _prefSet.c_str() : "");
    return;
  }
  const std::string fieldName = _field.c_str() ? _field.c_str() : "";
  igMetaField* field = set->getMeta()->getMetaField(fieldName.c_str());
  if (!field) field = set->getMeta()->getMetaField(("_" + fieldName).c_str());
  if (!field) {
    NETBASE_LOG(LogSevError, Log::Generic, "Could not find field '%s' in client pref set '%s'", fieldName.c_str(),
                _prefSet.c_str() ? _prefSet.c_str() : "");
    return;
  }
  const igStringRef fieldText = field->toText(set);
  std::string text = fieldText.c_str() ? fieldText.c_str() : "";
  if (strcasecmp(text.c_str(), "true") == 0) text = "1";
  if (strcasecmp(text.c_str(), "false") == 0) text = "0";
  _value = igStringRef(text);
}

}  // namespace Zez::Qen
