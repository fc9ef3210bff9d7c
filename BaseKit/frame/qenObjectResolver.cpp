#include "BaseKit/frame/qenObjectResolver.h"

#include "BaseKit/frame/qenMetaMap.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"

namespace Zez::Qen {

igSmartPointer<qenObjectResolver> qenObjectResolver::s_pInstance;

IG_IMPLEMENT_CLASS(qenObjectResolver, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenObjectResolver)

qenObjectResolver* qenObjectResolver::getInstance() {
  if (!s_pInstance) s_pInstance = qenObjectResolver::_instantiateRef();
  return s_pInstance.get();
}

void qenObjectResolver::cleanup() { s_pInstance = nullptr; }

igSmartPointer<igObject> qenObjectResolver::resolve(const char*) { return nullptr; }

igSmartPointer<igMetaObject> qenObjectResolver::findMeta(const char* className) {
  return qenMetaMap::findMeta(className);
}

igStringRef qenObjectResolver::findMetaName(const igObject* object) {
  const igMetaObject* meta = object ? object->getMeta() : nullptr;
  return igStringRef(meta ? meta->getName() : nullptr);
}

bool qenObjectResolver::processField(igSmartPointer<igObject>, const char*, igSmartPointer<igMetaField>) {
  return false;
}

igStringRef qenObjectResolver::getValue(igSmartPointer<igObject>, igSmartPointer<igMetaField>) { return igStringRef(); }

bool qenObjectResolver::handleXMLWrite(igObject*, igFile*, const char*) { return false; }

bool qenObjectResolver::handleXMLRead(igObject*, igXmlNode*) { return false; }

bool qenObjectResolver::ShouldOutputTags(igObject*) { return true; }

}  // namespace Zez::Qen
