#include "ModelBase/resolvers/qenSharedObjectResolver.h"

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "ModelBase/collections/qenSpecialDbSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/xml/igXmlDocument.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSharedObjectResolver, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenSharedObjectResolver)

void qenSharedObjectResolver::init() {
  igSmartPointer<qenSharedObjectResolver> resolver = qenSharedObjectResolver::_instantiateRef();
  qenObjectResolver::s_pInstance = resolver.get();
}

void qenSharedObjectResolver::cleanup() { qenObjectResolver::s_pInstance = nullptr; }

igSmartPointer<igObject> qenSharedObjectResolver::resolve(const char* key) {
  return igSmartPointer<igObject>(qenSharedObject::getObjectFromKey(key));
}

bool qenSharedObjectResolver::handleXMLWrite(igObject* object, igFile* file, const char* indent) {
  auto* collection = qenSpecialDbSharedObject::dynamicCast(object);
  if (collection == nullptr || collection->getObjectCount() < 1) return false;
  const std::string childIndent = std::string(indent ? indent : "") + "\t";
  for (int i = 0; i < collection->getObjectCount(); ++i) {
    igSmartPointer<qenSharedObject> child = collection->getObject(i);
    if (!child) continue;
    // The element's parent link leads back to this collection: written, it would recurse
    // without end. The link is rebuilt when the file is read.
    qenSharedObject* parent = child->getParent();
    child->setParent(nullptr);
    writeObjectToXMLFile(child.get(), file, childIndent.c_str(), true);
    child->setParent(parent);
  }
  return true;
}

bool qenSharedObjectResolver::handleXMLRead(igObject* object, igXmlNode* node) {
  auto* collection = qenSpecialDbSharedObject::dynamicCast(object);
  if (collection == nullptr || node == nullptr) return false;
  for (const igXmlNode* child = node->firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->type() == igXmlNode::kComment) continue;
    igSmartPointer<igObject> read;
    readObjectFromXMLNode(child, read, false);
    auto* element = qenSharedObject::dynamicCast(read.get());
    // The collection's own fields sit beside its elements.
    if (element == nullptr && !read && readObjectField(collection, child, false)) continue;
    if (element == nullptr) {
      NETBASE_LOG(LogSevError, Log::XML, "Unable to read child object for entity %s", child->name());
      return false;
    }
    collection->appendObject(element);
  }
  return true;
}

}  // namespace Zez::Qen
