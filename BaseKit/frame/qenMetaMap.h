#pragma once
// The process-wide index from class names (their makeStringID) to engine meta-objects, and the
// list of classes with live instances.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

class qenMetaIndex : public igObject {
  IG_DECLARE_CLASS(qenMetaIndex, igObject)

 public:
  IG_FIELD(igSmartPointer<igMetaObject>, igMeta);
  IG_FIELD(uint32_t, nameHash);
  IG_FIELD(uint32_t, instanceCount);
  IG_GETSET(igMeta, IgMeta)
  IG_GETSET(nameHash, NameHash)
  IG_GETSET(instanceCount, InstanceCount)
};

using qenMetaMapBase = qenTKeyObjectList<qenMetaIndex, uint32_t, igUnsignedIntMetaField>;

class qenMetaMap : public qenMetaMapBase {
  IG_DECLARE_CLASS(qenMetaMap, qenMetaMapBase)

 public:
  // (Re)builds the name map from every class registered at this moment.
  static void init();
  static void cleanup();
  // Null when the name is unknown or the map is not built.
  static igMetaObject* findMeta(const char* className);
  static igMetaObject* findMetaByID(unsigned int id);

  // Rebuilds the list of classes with live instances, sorted by count ascending.
  static void refreshInstanceCountList();
  static int getMetaCount();
  static qenMetaIndex* getMetaByIndex(int index);

 private:
  static igSmartPointer<qenMetaMap> s_nameMap;
  static igSmartPointer<qenMetaMap> s_instanceList;
};

}  // namespace Zez::Qen
