#pragma once
// Consulted when objects are read from or written to XML files; another deliverable may install
// a subclass that resolves names and fields of its own objects.
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez {
inline namespace Core {
class igFile;
class igMetaField;
class igXmlNode;
}  // namespace Core
}  // namespace Zez

namespace Zez::Qen {

class qenObjectResolver : public igObject {
  IG_DECLARE_CLASS(qenObjectResolver, igObject)

 public:
  // The installed resolver; a plain one is made on first use when none is installed.
  static qenObjectResolver* getInstance();
  static void cleanup();

  // The object of that name: none in the base.
  virtual igSmartPointer<igObject> resolve(const char* name);
  virtual igSmartPointer<igMetaObject> findMeta(const char* className);
  virtual igStringRef findMetaName(const igObject* object);
  // True when the resolver handled the field itself.
  virtual bool processField(igSmartPointer<igObject> object, const char* fieldName, igSmartPointer<igMetaField> field);
  // Text to write for the field instead of its value; null for none.
  virtual igStringRef getValue(igSmartPointer<igObject> object, igSmartPointer<igMetaField> field);
  // True when the resolver wrote, or read, the object itself.
  virtual bool handleXMLWrite(igObject* object, igFile* file, const char* name);
  virtual bool handleXMLRead(igObject* object, igXmlNode* node);
  virtual bool ShouldOutputTags(igObject* object);

  static igSmartPointer<qenObjectResolver> s_pInstance;
};

}  // namespace Zez::Qen
