#include "BaseKit/data/qenObjectHelpers.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/system/igOutput.h"

namespace Zez::Qen {

namespace qenObjectHelpers {

const char* orEmpty(const char* text) { return text ? text : ""; }

uint32_t addressWord(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

void out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void out(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  igOutput::writeStandardOutput(buffer);
}

std::string tabs(int depth) { return std::string(depth > 0 ? static_cast<size_t>(depth) : 0, '\t'); }

void printMatrixRows(const std::string& indent, const igMatrix44f& m, int index, bool indexed) {
  for (int r = 0; r < 4; ++r) {
    if (indexed)
      out("%s\t[%d][%d]: %g %g %g %g\n", indent.c_str(), index, r, m.m[r][0], m.m[r][1], m.m[r][2], m.m[r][3]);
    else
      out("%s\t[%d]: %g %g %g %g\n", indent.c_str(), r, m.m[r][0], m.m[r][1], m.m[r][2], m.m[r][3]);
  }
}

bool isSkippedAlways(const char* name) {
  static const char* const kSkipped[] = {"_parent",  "_context",         "_vc", "_visualContext", "_textDefinition",
                                         "_memPool", "_binaryDefinition"};
  for (const char* s : kSkipped)
    if (std::strcmp(name, s) == 0) return true;
  return false;
}

bool isInternal(const char* name) {
  return std::strcmp(name, "_meta") == 0 || std::strcmp(name, "_refCount") == 0 ||
         std::strcmp(name, "_memPoolIndex") == 0;
}

// Objects being printed on the current chain, so that a cycle is printed once and not followed.
std::vector<const igObject*>& printChain() {
  static std::vector<const igObject*> chain;
  return chain;
}

void printDataListElements(igDataList* list, const std::string& indent) {
  const int32_t n = list->getCount();
  const auto print = [&](auto* typed, auto&& each) {
    for (int32_t i = 0; i < n; ++i) each(i, typed->getData()[i]);
  };
  if (auto* l = igMatrix44fList::dynamicCast(list)) {
    print(l, [&](int32_t i, const igMatrix44f& m) {
      if (i > 0) out("%s\t\n", indent.c_str());
      printMatrixRows(indent, m, i, true);
    });
  } else if (auto* l4 = igVec4fList::dynamicCast(list)) {
    print(l4,
          [&](int32_t i, const igVec4f& v) { out("%s\t[%d]: %g %g %g %g\n", indent.c_str(), i, v.x, v.y, v.z, v.w); });
  } else if (auto* l3 = igVec3fList::dynamicCast(list)) {
    print(l3, [&](int32_t i, const igVec3f& v) { out("%s\t[%d]: %g %g %g\n", indent.c_str(), i, v.x, v.y, v.z); });
  } else if (auto* l2 = igVec2fList::dynamicCast(list)) {
    print(l2, [&](int32_t i, const igVec2f& v) { out("%s\t[%d]: %g %g\n", indent.c_str(), i, v.x, v.y); });
  } else if (auto* lf = igFloatList::dynamicCast(list)) {
    print(lf, [&](int32_t i, float v) { out("%s\t[%d]: %g\n", indent.c_str(), i, v); });
  } else if (auto* ls = igStringRefList::dynamicCast(list)) {
    for (int32_t i = 0; i < n; ++i) out("%s\t[%d]: %s\n", indent.c_str(), i, orEmpty(ls->get(i)));
  } else if (auto* ll = igLongList::dynamicCast(list)) {
    print(ll, [&](int32_t i, int64_t v) { out("%s\t[%d]: %ld\n", indent.c_str(), i, static_cast<long>(v)); });
  } else if (auto* li = igIntList::dynamicCast(list)) {
    print(li, [&](int32_t i, int32_t v) { out("%s\t[%d]: %d\n", indent.c_str(), i, v); });
  } else if (auto* lsh = igShortList::dynamicCast(list)) {
    print(lsh, [&](int32_t i, int16_t v) { out("%s\t[%d]: %d\n", indent.c_str(), i, v); });
  } else if (auto* lc = igCharList::dynamicCast(list)) {
    print(lc, [&](int32_t i, int8_t v) { out("%s\t[%d]: %d\n", indent.c_str(), i, v); });
  } else if (auto* lul = igUnsignedLongList::dynamicCast(list)) {
    print(lul,
          [&](int32_t i, uint64_t v) { out("%s\t[%d]: %lu\n", indent.c_str(), i, static_cast<unsigned long>(v)); });
  } else if (auto* lu = igUnsignedIntList::dynamicCast(list)) {
    print(lu, [&](int32_t i, uint32_t v) { out("%s\t[%d]: %u\n", indent.c_str(), i, v); });
  } else if (auto* lus = igUnsignedShortList::dynamicCast(list)) {
    print(lus, [&](int32_t i, uint16_t v) { out("%s\t[%d]: %u\n", indent.c_str(), i, v); });
  } else if (auto* luc = igUnsignedCharList::dynamicCast(list)) {
    print(luc, [&](int32_t i, uint8_t v) { out("%s\t[%d]: %u\n", indent.c_str(), i, v); });
  } else if (auto* lb = igBoolList::dynamicCast(list)) {
    print(lb, [&](int32_t i, uint8_t v) { out("%s\t[%d]: %u\n", indent.c_str(), i, v); });
  } else {
    const uint32_t size = list->elementSize();
    const auto* base = static_cast<const unsigned char*>(list->getData());
    for (int32_t i = 0; i < n; ++i) {
      const unsigned char* e = base + static_cast<size_t>(i) * size;
      std::string value;
      if (size == 4) {
        uint32_t word;
        std::memcpy(&word, e, 4);
        char b[16];
        std::snprintf(b, sizeof b, "0x%X", word);
        value = b;
      } else {
        value = "hex ";
        for (uint32_t k = 0; k < size; ++k) {
          char b[4];
          std::snprintf(b, sizeof b, "%02X", e[k]);
          value += b;
        }
      }
      out("%s\t[%d]: (0x%X) = %s\n", indent.c_str(), i, addressWord(e), value.c_str());
    }
  }
}

struct SizeWalk {
  std::unordered_set<const igObject*> objects;
  std::unordered_set<const char*> texts;

  void text(const char* s, int64_t& total) {
    if (s != nullptr && texts.insert(s).second) total += static_cast<int64_t>(std::strlen(s));
  }

  int64_t walk(igObject* object) {
    if (object == nullptr || !objects.insert(object).second) return 0;
    igMetaObject* meta = object->getMeta();
    int64_t total = meta->getInstanceSize();
    for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
      igMetaField* field = meta->getIndexedMetaField(i);
      switch (field->getKind()) {
        case igFieldKind::String:
          text(static_cast<igStringMetaField*>(field)->get(object), total);
          break;
        case igFieldKind::ObjectRef:
          total += walk(static_cast<igObjectRefMetaField*>(field)->get(object));
          break;
        case igFieldKind::MemoryRef:
          if (void* block = static_cast<igMemoryRefMetaField*>(field)->get(object))
            total += static_cast<int64_t>(igMemory::getBlockSize(block));
          break;
        default:
          break;
      }
    }
    if (auto* list = igDataList::dynamicCast(object)) {
      total += static_cast<int64_t>(list->getCapacity()) * list->elementSize();
      if (auto* objects = igObjectList::dynamicCast(list)) {
        for (int32_t i = 0; i < objects->getCount(); ++i) total += walk(objects->get(i));
      } else if (auto* strings = igStringRefList::dynamicCast(list)) {
        for (int32_t i = 0; i < strings->getCount(); ++i) text(strings->get(i), total);
      }
    }
    NETBASE_LOG(LogSevInfo, Log::Memory, "I am a %s and I am %ld bytes big", meta->getName(), static_cast<long>(total));
    return total;
  }
};

std::vector<int64_t>& lastInstanceCounts() {
  static std::vector<int64_t> counts;
  return counts;
}

void dumpClassTree(igMetaObject* meta) {
  std::vector<int64_t>& counts = lastInstanceCounts();
  const int32_t index = meta->getTypeIndex();
  const int64_t count = meta->getInstanceCount();
  if (index >= 0 && static_cast<size_t>(index) < counts.size()) {
    const int64_t stored = counts[static_cast<size_t>(index)];
    if (count != stored && stored != 0)
      NETBASE_LOG(LogSevInfo, Log::Memory, "%s: %d change (%d cur total)", meta->getName(),
                  static_cast<int>(count - stored), static_cast<int>(count));
    counts[static_cast<size_t>(index)] = count;
  }
  for (int32_t i = 0; i < meta->getSubclassCount(); ++i) dumpClassTree(meta->getSubclass(i));
  const long size = static_cast<long>(meta->getInstanceSize());
  NETBASE_LOG(count ? LogSevInfo : LogSevDetail, Log::Memory,
              "%s has %ld total instances and %ld derivedInstances %ld bytes each. total mem = %ldk", meta->getName(),
              static_cast<long>(count), static_cast<long>(meta->getDerivedInstanceCount()), size,
              static_cast<long>(count * size / 1000));
}

void collectClasses(igMetaObject* meta, std::vector<igMetaObject*>& all) {
  for (int32_t i = 0; i < meta->getSubclassCount(); ++i) collectClasses(meta->getSubclass(i), all);
  all.push_back(meta);
}

}  // namespace qenObjectHelpers

// --- comparators ---------------------------------------------------------------------------------

int compareStringRefsNoCase(const void* a, const void* b, void*) {
  const char* x = static_cast<const igStringRef*>(a)->c_str();
  const char* y = static_cast<const igStringRef*>(b)->c_str();
  return strcasecmp(qenObjectHelpers::orEmpty(x), qenObjectHelpers::orEmpty(y));
}

namespace qenObjectHelpers {
const char* stringObjText(const void* slot) {
  const auto* s = *static_cast<igObject* const*>(slot);
  const auto* obj = s ? igStringObj::dynamicCast(const_cast<igObject*>(s)) : nullptr;
  return obj ? obj->getString() : "";
}
const char* namedObjectName(const void* slot) {
  const auto* s = *static_cast<igObject* const*>(slot);
  const auto* obj = s ? igNamedObject::dynamicCast(const_cast<igObject*>(s)) : nullptr;
  return obj ? orEmpty(obj->getName()) : "";
}
}  // namespace qenObjectHelpers

int compareStringObjsNoCase(const void* a, const void* b, void*) {
  return strcasecmp(qenObjectHelpers::stringObjText(a), qenObjectHelpers::stringObjText(b));
}

int compareStringObjs(const void* a, const void* b, void*) {
  return std::strcmp(qenObjectHelpers::stringObjText(a), qenObjectHelpers::stringObjText(b));
}

int compareNamedObjectsNoCase(const void* a, const void* b, void*) {
  return strcasecmp(qenObjectHelpers::namedObjectName(a), qenObjectHelpers::namedObjectName(b));
}

// --- meta objects ---------------------------------------------------------------------------------

bool isDerivedFromClass(igMetaObject* meta, igMetaObject* base) { return meta && meta->isOfType(base); }

igMetaField* findMetaObjectMetaFieldNoCase(igMetaObject* meta, const char* name) {
  if (meta == nullptr || name == nullptr) return nullptr;
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (strcasecmp(field->getName(), name) == 0) return field;
  }
  return nullptr;
}

igMetaField* findMetaFieldNoCase(igObject* object, const char* name) {
  return object ? findMetaObjectMetaFieldNoCase(object->getMeta(), name) : nullptr;
}

igMetaEnum* findMetaEnum(const char* name) {
  if (name == nullptr) return nullptr;
  for (int32_t i = 0; i < igMetaEnum::getMetaEnumCount(); ++i) {
    igMetaEnum* e = igMetaEnum::getMetaEnumByIndex(i);
    if (e != nullptr && strcasecmp(e->getName(), name) == 0) return e;
  }
  return nullptr;
}

void setMemoryPoolRecurse(igMetaObject* meta, const char* pool) {
  if (meta == nullptr || pool == nullptr) return;
  igMemoryPool* p = igMemoryPool::findPool(pool);
  if (p == nullptr) p = igMemoryPool::createPool(pool);
  for (int32_t i = 0; i < meta->getSubclassCount(); ++i) setMemoryPoolRecurse(meta->getSubclass(i), pool);
  meta->setMemoryPool(p);
}

bool setObjectField(igObject* object, const char* name, const char* value) {
  if (object == nullptr || name == nullptr) return false;
  igMetaField* field = object->getMeta()->getMetaField(name);
  if (field == nullptr) field = object->getMeta()->getMetaField(("_" + std::string(name)).c_str());
  if (field == nullptr) return false;
  field->fromText(object, value);
  return true;
}

bool lerpFields(igObject* a, igObject* b, igObject* out, igMetaField* field, float t) {
  const bool array = isNumberArray(field);
  if (a == nullptr || b == nullptr || out == nullptr || (!array && !isNumberField(field))) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "trying to lerp non number field");
    return false;
  }
  const int n = array ? getArraySize(field) : 1;
  for (int i = 0; i < n; ++i) {
    const double va = std::atof(getVal(field, a, i).c_str());
    const double vb = std::atof(getVal(field, b, i).c_str());
    const double v = va + t * (vb - va);
    if (array) {
      setVal(field, out, i, v);
    } else {
      char text[512];
      std::snprintf(text, sizeof text, "%lf", v);
      // Integer kinds take no fraction from text; they keep the value's whole part.
      if (!field->fromText(out, text)) setVal(field, out, 0, v);
    }
  }
  return true;
}

void printObjectFields(igObject* object, int depth, bool skipInternal, bool printElements) {
  using namespace qenObjectHelpers;
  if (object == nullptr) return;
  std::vector<const igObject*>& chain = printChain();
  for (const igObject* o : chain)
    if (o == object) return;
  chain.push_back(object);
  const std::string indent = tabs(depth);
  igMetaObject* meta = object->getMeta();
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    const char* name = field->getName();
    if ((skipInternal && isInternal(name)) || isSkippedAlways(name)) continue;
    switch (field->getKind()) {
      case igFieldKind::Enum: {
        auto* f = static_cast<igEnumMetaField*>(field);
        const char* n = f->getMetaEnum() ? f->getMetaEnum()->getEnumName(f->get(object)) : nullptr;
        out("%s%s: %s\n", indent.c_str(), name, n ? n : f->toText(object).c_str());
        break;
      }
      case igFieldKind::ObjectRef: {
        igObject* ref = static_cast<igObjectRefMetaField*>(field)->get(object);
        if (ref == nullptr) {
          out("%s%s: %s\n", indent.c_str(), name, "NULL");
        } else {
          char text[256];
          std::snprintf(text, sizeof text, "%s(0x%X)", ref->getMeta()->getName(), addressWord(ref));
          out("%s%s: %s\n", indent.c_str(), name, text);
          printObjectFields(ref, depth + 1, skipInternal, printElements);
        }
        break;
      }
      case igFieldKind::Matrix44f: {
        out("%s%s:\n", indent.c_str(), name);
        printMatrixRows(indent, static_cast<igMatrix44fMetaField*>(field)->get(object), 0, false);
        break;
      }
      case igFieldKind::Array:
        if (static_cast<igArrayMetaField*>(field)->getElementKind() == igFieldKind::Matrix44f) {
          auto* f = static_cast<igMatrix44fArrayMetaField*>(field);
          out("%s%s:\n", indent.c_str(), name);
          for (int32_t m = 0; m < f->getElementCount(); ++m) {
            if (m > 0) out("%s\t\n", indent.c_str());
            printMatrixRows(indent, f->get(object, m), m, true);
          }
          break;
        }
        [[fallthrough]];
      default: {
        const igStringRef text = field->toText(object);
        if (!text.isNull()) {
          out("%s%s: %s\n", indent.c_str(), name, text.c_str());
        } else if (field->getKind() == igFieldKind::RawRef || field->getKind() == igFieldKind::MemoryRef) {
          char t[32];
          std::snprintf(t, sizeof t, "0x%X", addressWord(static_cast<igRawRefMetaField*>(field)->get(object)));
          out("%s%s: %s\n", indent.c_str(), name, t);
        } else {
          out("%s%s: %s\n", indent.c_str(), name, "");
        }
        break;
      }
    }
  }
  if (printElements) {
    if (auto* list = igObjectList::dynamicCast(object)) {
      for (int32_t i = 0; i < list->getCount(); ++i) {
        igObject* e = list->get(i);
        if (e == nullptr) {
          out("%s\t[%d]: NULL\n", indent.c_str(), i);
        } else {
          out("%s\t[%d]: %s(0x%X)\n", indent.c_str(), i, e->getMeta()->getName(), addressWord(e));
          printObjectFields(e, depth + 2, skipInternal, printElements);
        }
      }
    } else if (auto* data = igDataList::dynamicCast(object)) {
      printDataListElements(data, indent);
    }
  }
  chain.pop_back();
}

int calcObjectSize(igObject* object) {
  qenObjectHelpers::SizeWalk walk;
  return static_cast<int>(walk.walk(object));
}

// --- memory ------------------------------------------------------------------------------------------

void dumpMemoryStats(bool full) {
  using namespace qenObjectHelpers;
  std::vector<int64_t>& counts = lastInstanceCounts();
  counts.resize(static_cast<size_t>(igMetaObject::getMetaObjectCount()), 0);
  if (full) {
    dumpClassTree(igObject::getClassMetaSafe());
    const igStringPoolStatistics s = igStringPool::getStatistics();
    out("string pool: %u entries, %lu text bytes, %lu total bytes, %lu interns\n", s.entryCount,
        static_cast<unsigned long>(s.textBytes), static_cast<unsigned long>(s.totalBytes),
        static_cast<unsigned long>(s.internCount));
  }
  uint64_t total = 0;
  std::unordered_set<igMemoryPool*> seen;
  for (int32_t i = 0; i < igMemoryPool::kPoolCount; ++i) {
    igMemoryPool* pool = igMemoryPool::getPool(i);
    if (pool == nullptr || !seen.insert(pool).second) continue;
    if (full) pool->dumpHeap();
    const igMemoryPoolStatistics s = pool->getStatistics();
    if (!pool->isAlias() && !pool->isStringPool()) total += s.bytesInUse;
    NETBASE_LOG(LogSevInfo, Log::Memory, "Pool %-20s using %10u (high %10u) pool size %10u spanning %10u allocs %u",
                pool->getName(), static_cast<unsigned>(s.bytesInUse), static_cast<unsigned>(s.highWaterMark),
                static_cast<unsigned>(s.poolSize), static_cast<unsigned>(s.spanningBytes),
                static_cast<unsigned>(s.allocationCount));
  }
  NETBASE_LOG(LogSevInfo, Log::Memory, "igMemory is reporting %u", static_cast<unsigned>(total));
  NETBASE_LOG(LogSevInfo, Log::Memory, "igStringPool reporting %u",
              static_cast<unsigned>(igStringPool::getReportedBytes()));
}

void dumpMemoryUsageSort() {
  std::vector<igMetaObject*> classes;
  qenObjectHelpers::collectClasses(igObject::getClassMetaSafe(), classes);
  std::vector<int64_t> usage;
  usage.reserve(classes.size());
  for (igMetaObject* m : classes) usage.push_back(m->getInstanceCount() * m->getInstanceSize());
  while (!classes.empty()) {
    size_t best = 0;
    for (size_t i = 1; i < usage.size(); ++i)
      if (usage[i] >= usage[best]) best = i;
    NETBASE_LOG(LogSevWarning, Log::Memory, "%ldk\t\t\t\tis being used by %s ", static_cast<long>(usage[best] / 1000),
                classes[best]->getName());
    classes.erase(classes.begin() + static_cast<std::ptrdiff_t>(best));
    usage.erase(usage.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

bool memAllocFailed(igMemoryPool* pool, uint32_t size, igAllocationFailureReason reason, int32_t attempt) {
  const char* name = pool ? pool->getName() : "";
  if (reason == IG_ALLOCATION_FAILURE_PRESIZE_REACHED) {
    NETBASE_LOG(LogSevWarning, Log::Memory, "preSize reached for pool %s", name);
    dumpMemoryStats(false);
    return true;
  }
  if (pool != nullptr && pool->reclaimMemory()) {
    NETBASE_LOG(LogSevWarning, Log::Memory,
                "memory allocation failed for pool %s, request size %u, but memory was reclaimed.  "
                "Retrying. (try #%d)",
                name, size, attempt);
    return true;
  }
  if (pool != nullptr && pool->getMinimumGrowthIncrement() != 0) {
    NETBASE_LOG(LogSevWarning, Log::Memory,
                "memory allocation failed for pool %s, request size %u, reason %d.  Removing "
                "minimum increment. (try #%d)",
                name, size, static_cast<int>(reason), attempt);
    pool->setMinimumGrowthIncrement(0);
    return true;
  }
  NETBASE_LOG(LogSevError, Log::Memory, "memory allocation failed for pool %s, request size %u, reason %d. (try #%d)",
              name, size, static_cast<int>(reason), attempt);
  if (theLogger != nullptr) {
    theLogger->SetConditional(Log::Memory, LogSevInfo);
    theLogger->SetConditional(Log::Alchemy, LogSevInfo);
    theLogger->setFlushOnWrite(true);
  }
  dumpMemoryStats(true);
  return false;
}

}  // namespace Zez::Qen
