#include "UI/core/qenUCCache.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUCCacheManagerConfig, UI, IG_CONCRETE)
void qenUCCacheManagerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxFiles).def(0);
  IG_F(maxHours).def(0);
  IG_F(useCreationTime).def(false);
}

IG_IMPLEMENT_CLASS(qenUCCacheEntry, UI, IG_CONCRETE)
void qenUCCacheEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(filename);
  IG_F(time).def(uint64_t{0});
}

IG_IMPLEMENT_CLASS(qenUCCacheEntryList, UI, IG_CONCRETE | IG_ELEMENT(qenUCCacheEntry))
IG_NO_FIELDS(qenUCCacheEntryList)

IG_IMPLEMENT_CLASS(qenUCCacheManager, UI, IG_CONCRETE, IG_DEPENDS(qenUCCacheManagerConfig, qenUCCacheEntryList))
void qenUCCacheManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
  IG_F(entries).construct();
}

}  // namespace Zez::Qen
