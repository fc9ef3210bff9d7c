#include "BaseKit/frame/qenMetaMap.h"

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMetaIndex, BaseKit, IG_CONCRETE)
void qenMetaIndex::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(igMeta);
  IG_F(nameHash).def(0u);
  IG_F(instanceCount).def(0u);
}

IG_IMPLEMENT_CLASS(qenMetaMap, BaseKit, IG_CONCRETE | IG_ELEMENT(qenMetaIndex),
                   IG_DEPENDS(qenMetaIndex, igUnsignedIntMetaField))
IG_NO_FIELDS(qenMetaMap)

igSmartPointer<qenMetaMap> qenMetaMap::s_nameMap;
igSmartPointer<qenMetaMap> qenMetaMap::s_instanceList;

void qenMetaMap::init() {
  s_nameMap = qenMetaMap::_instantiateRef();
  s_instanceList = qenMetaMap::_instantiateRef();
  qenMetaIndex::getClassTypeSafe();
  const int32_t count = igMetaObject::getMetaObjectCount();
  for (int32_t i = 0; i < count; ++i) {
    igMetaObject* meta = igMetaObject::getMetaObjectByIndex(i);
    if (meta == nullptr) continue;
    igSmartPointer<qenMetaIndex> index = qenMetaIndex::_instantiateRef();
    index->setIgMeta(meta);
    index->setNameHash(makeStringID(meta->getName()));
    s_nameMap->insertByKey(qenMetaIndex::k_nameHash, index);
  }
}

void qenMetaMap::cleanup() {
  s_nameMap = nullptr;
  s_instanceList = nullptr;
}

igMetaObject* qenMetaMap::findMeta(const char* className) { return findMetaByID(makeStringID(className)); }

igMetaObject* qenMetaMap::findMetaByID(unsigned int id) {
  if (!s_nameMap) return nullptr;
  const qenMetaIndex* index = s_nameMap->findByKey(qenMetaIndex::k_nameHash, id);
  return index ? index->getIgMeta() : nullptr;
}

void qenMetaMap::refreshInstanceCountList() {
  if (!s_nameMap) return;
  if (!s_instanceList) s_instanceList = qenMetaMap::_instantiateRef();
  s_instanceList->removeAll();
  const int32_t count = s_nameMap->getCount();
  for (int32_t i = 0; i < count; ++i) {
    qenMetaIndex* index = s_nameMap->get(i);
    const igMetaObject* meta = index->getIgMeta();
    const auto live = static_cast<uint32_t>(meta ? meta->getInstanceCount() : 0);
    index->setInstanceCount(live);
    if (live != 0) s_instanceList->insertByKey(qenMetaIndex::k_instanceCount, index);
  }
}

int qenMetaMap::getMetaCount() { return s_instanceList ? s_instanceList->getCount() : 0; }

qenMetaIndex* qenMetaMap::getMetaByIndex(int index) { return s_instanceList ? s_instanceList->get(index) : nullptr; }

}  // namespace Zez::Qen
