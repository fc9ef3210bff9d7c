#include "platform/engine/core/igMetaEnum.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/os/Crt.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igMetaEnum, igCore, IG_CONCRETE)
IG_NO_FIELDS(igMetaEnum)

namespace metaEnum {
struct EnumRegistry {
  std::mutex lock;
  std::vector<igMetaEnum*> enums;
};
EnumRegistry& enumRegistry() {
  static EnumRegistry* r = new EnumRegistry;
  return *r;
}
}  // namespace metaEnum

igMetaEnum* igMetaEnum::createMetaEnum(const char* name, const char* const* names, const int32_t* values,
                                       int32_t count) {
  auto* metaEnum = new igMetaEnum();
  metaEnum->addRef();  // kept by the registry for the life of the process
  metaEnum->_name = name ? name : "";
  if (names && values && count > 0) {
    metaEnum->_entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) metaEnum->_entries.push_back({names[i] ? names[i] : "", values[i]});
  }
  if (igMemoryPool* pool = igMemoryPool::getMetaDataPool()) pool->noteAllocation(sizeof(igMetaEnum));
  metaEnum::EnumRegistry& r = metaEnum::enumRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.enums.push_back(metaEnum);
  return metaEnum;
}

igMetaEnum* igMetaEnum::findMetaEnum(const char* name) {
  if (!name) return nullptr;
  metaEnum::EnumRegistry& r = metaEnum::enumRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  for (igMetaEnum* e : r.enums)
    if (qplat::_stricmp(e->_name.c_str(), name) == 0) return e;
  return nullptr;
}

int32_t igMetaEnum::getMetaEnumCount() {
  metaEnum::EnumRegistry& r = metaEnum::enumRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  return static_cast<int32_t>(r.enums.size());
}

igMetaEnum* igMetaEnum::getMetaEnumByIndex(int32_t index) {
  metaEnum::EnumRegistry& r = metaEnum::enumRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  return index >= 0 && static_cast<size_t>(index) < r.enums.size() ? r.enums[static_cast<size_t>(index)] : nullptr;
}

int32_t igMetaEnum::getEnumValue(const char* name, int32_t* value) const {
  if (!name) return -1;
  for (const Entry& e : _entries) {
    if (e.name == name) {
      if (value) *value = e.value;
      return 0;
    }
  }
  return -1;
}

const char* igMetaEnum::getEnumName(int32_t value) const {
  for (const Entry& e : _entries)
    if (e.value == value) return e.name.c_str();
  return nullptr;
}

const char* igMetaEnum::getIndexedEnumName(int32_t index) const {
  return index >= 0 && index < getEnumCount() ? _entries[static_cast<size_t>(index)].name.c_str() : nullptr;
}

int32_t igMetaEnum::getIndexedEnumValue(int32_t index) const {
  return index >= 0 && index < getEnumCount() ? _entries[static_cast<size_t>(index)].value : -1;
}

}  // namespace Core
}  // namespace Zez
