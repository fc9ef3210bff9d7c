#include "GameModel/encounters/qenSpawnMapping.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSpawnMappingBase, GameModel, IG_CONCRETE)
void qenSpawnMappingBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag).def("");
}

IG_IMPLEMENT_CLASS(qenSpawnMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSpawnMappingBase))
IG_NO_FIELDS(qenSpawnMappingList)

IG_IMPLEMENT_CLASS(qenSharedSpawnMappingBase, GameModel, IG_CONCRETE)
void qenSharedSpawnMappingBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag).def("");
}

IG_IMPLEMENT_CLASS(qenSharedSpawnMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedSpawnMappingBase))
IG_NO_FIELDS(qenSharedSpawnMappingList)

igSmartPointer<qenSharedSpawnMappingList> qenSpawnMappingList::toSharedSpawnMappingList() const {
  igSmartPointer<qenSharedSpawnMappingList> shared = qenSharedSpawnMappingList::_instantiateRef();
  for (int i = 0; i < getCount(); ++i) {
    const qenSpawnMappingBase* mapping = get(i);
    if (mapping == nullptr) continue;
    if (igSmartPointer<qenSharedSpawnMappingBase> twin = mapping->toSharedMapping()) shared->append(twin.get(), false);
  }
  return shared;
}

void qenSpawnMappingList::appendSharedCopies(const qenSharedSpawnMappingList* shared, bool skipMatching) {
  if (shared == nullptr) return;
  const int held = getCount();
  for (int i = 0; i < shared->getCount(); ++i) {
    const qenSharedSpawnMappingBase* entry = shared->get(i);
    if (entry == nullptr) continue;
    bool matched = false;
    for (int j = 0; skipMatching && !matched && j < held; ++j) matched = get(j) != nullptr && get(j)->matches(entry);
    if (matched) continue;
    if (igSmartPointer<qenSpawnMappingBase> copy = createCopy(entry)) append(copy.get());
  }
}

void qenSpawnMappingList::mergeSpawnMappings(const qenSpawnMappingList* other, bool unique) {
  if (other == nullptr || other == this) return;
  for (int i = 0; i < other->getCount(); ++i) {
    const qenSpawnMappingBase* mapping = other->get(i);
    if (mapping == nullptr) continue;
    bool matched = false;
    for (int j = 0; unique && !matched && j < getCount(); ++j) matched = get(j) != nullptr && get(j)->matches(mapping);
    if (matched) continue;
    igSmartPointer<igObject> copy = mapping->copyDeep();
    if (copy) append(copy.get());
  }
}

igSmartPointer<qenSpawnMappingBase> qenSpawnMappingList::createCopy(const igObject*) { return nullptr; }

}  // namespace Zez::Qen
