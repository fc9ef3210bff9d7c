#include "BaseKit/config/qenIniRegistry.h"

#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/NetUtil.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igOutput.h"
#include "platform/engine/system/igReport.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {
namespace iniRegistry {

const char* fieldName(const igMetaField* field) {
  const char* n = field ? field->getName() : nullptr;
  return n ? n : "";
}

const char* sectionName(const igRegistry* registry, int section) {
  const char* n = registry->getSectionName(section);
  return n ? n : "";
}

// Element kind of a fixed array field, or of the field itself.
igFieldKind valueKind(const igMetaField* field) {
  if (field->getKind() == igFieldKind::Array) {
    return static_cast<const igArrayMetaField*>(field)->getElementKind();
  }
  return field->getKind();
}

const igArrayMetaField* asArray(const igMetaField* field) {
  if (field == nullptr || field->getKind() != igFieldKind::Array) return nullptr;
  return static_cast<const igArrayMetaField*>(field);
}

bool isEnumArray(const igMetaField* field) {
  const igArrayMetaField* a = asArray(field);
  return a != nullptr && a->getElementKind() == igFieldKind::Enum;
}

// Text of one element of a number kind, read from its raw bytes.
std::string numberText(igFieldKind kind, const void* p) {
  switch (kind) {
    case igFieldKind::Bool:
      return int64ToString(*static_cast<const bool*>(p) ? 1 : 0);
    case igFieldKind::Char:
      return int64ToString(*static_cast<const int8_t*>(p));
    case igFieldKind::UChar:
      return int64ToString(*static_cast<const uint8_t*>(p));
    case igFieldKind::Short:
      return int64ToString(*static_cast<const int16_t*>(p));
    case igFieldKind::UShort:
      return int64ToString(*static_cast<const uint16_t*>(p));
    case igFieldKind::Int:
      return int64ToString(*static_cast<const int32_t*>(p));
    case igFieldKind::UInt:
      return uint64ToString(*static_cast<const uint32_t*>(p));
    case igFieldKind::Long:
      return int64ToString(*static_cast<const int64_t*>(p));
    case igFieldKind::ULong:
      return uint64ToString(*static_cast<const uint64_t*>(p));
    case igFieldKind::Float:
      return floatToString(*static_cast<const float*>(p));
    case igFieldKind::Double:
      return floatToString(*static_cast<const double*>(p));
    default:
      return "0";
  }
}

// --- number lists ----------------------------------------------------------------------------

// How each list type is read from text: the stream type, then narrowed to the element.
template <class List>
struct ListTraits;
#define QEN_LIST_TRAITS(List, Elem, Read) \
  template <>                             \
  struct ListTraits<List> {               \
    using elem = Elem;                    \
    using read = Read;                    \
  };
QEN_LIST_TRAITS(igFloatList, float, float)
QEN_LIST_TRAITS(igCharList, int8_t, int16_t)
QEN_LIST_TRAITS(igShortList, int16_t, int16_t)
QEN_LIST_TRAITS(igLongList, int64_t, int64_t)
QEN_LIST_TRAITS(igIntList, int32_t, int32_t)
QEN_LIST_TRAITS(igUnsignedCharList, uint8_t, uint16_t)
QEN_LIST_TRAITS(igUnsignedIntList, uint32_t, uint32_t)
QEN_LIST_TRAITS(igUnsignedLongList, uint64_t, uint64_t)
QEN_LIST_TRAITS(igUnsignedShortList, uint16_t, uint16_t)
QEN_LIST_TRAITS(igDoubleList, double, double)
QEN_LIST_TRAITS(igBoolList, bool, bool)
#undef QEN_LIST_TRAITS

template <class List>
std::string listText(List* list) {
  using E = typename ListTraits<List>::elem;
  std::string out;
  for (int32_t i = 0; i < list->getCount(); ++i) {
    if (i > 0) out += ' ';
    const E v = list->get(i);
    if constexpr (std::is_same_v<E, float> || std::is_same_v<E, double>) {
      out += floatToString(v);
    } else if constexpr (std::is_same_v<E, uint64_t> || std::is_same_v<E, uint32_t>) {
      out += uint64ToString(v);
    } else {
      out += int64ToString(static_cast<int64_t>(v));
    }
  }
  return out;
}

template <class List>
void listFromText(List* list, const char* text) {
  using E = typename ListTraits<List>::elem;
  using R = typename ListTraits<List>::read;
  list->removeAll();
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  while (!in.eof()) {
    R v{};
    if (!(in >> v)) {
      NETBASE_LOG(LogSevError, Log::Registry, "Invalid float field reading list %s from registry",
                  list->getMeta()->getName());
      break;
    }
    list->append(static_cast<E>(v));
  }
}

// Calls fn with the list cast to its typed class; false when it is no number list.
template <class Fn>
bool withNumberList(igObject* list, Fn&& fn) {
  if (list == nullptr) return false;
#define QEN_TRY_LIST(List)                     \
  if (auto* typed = List::dynamicCast(list)) { \
    fn(typed);                                 \
    return true;                               \
  }
  QEN_TRY_LIST(igFloatList)
  QEN_TRY_LIST(igCharList)
  QEN_TRY_LIST(igShortList)
  QEN_TRY_LIST(igLongList)
  QEN_TRY_LIST(igIntList)
  QEN_TRY_LIST(igUnsignedCharList)
  QEN_TRY_LIST(igUnsignedIntList)
  QEN_TRY_LIST(igUnsignedLongList)
  QEN_TRY_LIST(igUnsignedShortList)
  QEN_TRY_LIST(igDoubleList)
  QEN_TRY_LIST(igBoolList)
#undef QEN_TRY_LIST
  return false;
}

bool isNumberListClass(const igMetaObject* meta) {
  if (meta == nullptr) return false;
  const igMetaObject* lists[] = {igFloatList::getClassTypeSafe(),         igCharList::getClassTypeSafe(),
                                 igShortList::getClassTypeSafe(),         igLongList::getClassTypeSafe(),
                                 igIntList::getClassTypeSafe(),           igUnsignedCharList::getClassTypeSafe(),
                                 igUnsignedIntList::getClassTypeSafe(),   igUnsignedLongList::getClassTypeSafe(),
                                 igUnsignedShortList::getClassTypeSafe(), igDoubleList::getClassTypeSafe(),
                                 igBoolList::getClassTypeSafe()};
  for (const igMetaObject* m : lists) {
    if (meta == m) return true;
  }
  return false;
}

// --- logger ------------------------------------------------------------------------------------

int loggerReportHandler(int type, const char* text) {
  const igReportHandler::Fn fallback = igReportHandler::getDefaultHandler();
  if (type == kReportDirect) return fallback(type, text);
  LogItemSeverityLevel severity = LogSevAssert;
  switch (type) {
    case kReportError:
    case kReportSevereError:
      severity = LogSevError;
      break;
    case kReportWarning:
    case kReportNotice:
      severity = LogSevWarning;
      break;
    case kReportInfo:
    case kReportDebug:
      severity = LogSevInfo;
      break;
    default:
      severity = LogSevAssert;
      break;
  }
  NETBASE_LOG(severity, Log::Alchemy, "%s", text ? text : "");
  if ((type == kReportInfo || type == kReportDebug) && theLogger != nullptr) return 0;
  return fallback(type, text);
}

void applyLoggerCategory(Logger* logger, int category, const std::string& value) {
  std::string level = value;
  std::string channel;
  std::string flags;
  const size_t c1 = value.find(',');
  if (c1 != std::string::npos) {
    level = value.substr(0, c1);
    const size_t c2 = value.find(',', c1 + 1);
    channel = value.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    if (c2 != std::string::npos) flags = value.substr(c2 + 1);
  }
  int32_t sev = LogSevNameToLevel(level);
  if (sev < 0) {
    NETBASE_LOG(LogSevAssert, Log::Registry,
                "Logger value '%s' not one of 'detail', 'info', 'fatal', 'warning', 'error' or 'none'", value.c_str());
    sev = LogSevInfo;
  }
  logger->SetConditional(category, static_cast<LogItemSeverityLevel>(sev));
  if (!channel.empty()) logger->SetConditionalChannel(category, channel.c_str());
  if (flags.find("NoDate") != std::string::npos) logger->SetConditionalDateFlag(category, false);
  if (flags.find("NoName") != std::string::npos) logger->SetConditionalNameFlag(category, false);
  if (flags.find("NoLevel") != std::string::npos) logger->SetConditionalLevelFlag(category, false);
}

}  // namespace iniRegistry

// ---------------------------------------------------------------------------------------------
// Registries

igSmartPointer<igRegistry> createInsensitiveRegistry() {
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  registry->setCaseInsensitive(true);
  return registry;
}

std::string makeLocalRegistryName(const char* path) {
  std::string p = path ? path : "";
  const size_t dot = p.rfind('.');
  const size_t slash = p.find_last_of("/\\");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    return p.substr(0, dot) + "_local" + p.substr(dot);
  }
  return p + "_local";
}

igSmartPointer<igRegistry> readRegistryWithLocal(const char* path) {
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  if (path == nullptr || !registry->load(path, ".")) {
    NETBASE_LOG(LogSevError, Log::Registry, "Could not load %s", path ? path : "");
    return nullptr;
  }
  // A missing local file is the usual case and changes nothing.
  registry->merge(makeLocalRegistryName(path).c_str(), true);
  return registry;
}

const char* getRegFileName(const igRegistry* registry) {
  if (registry == nullptr) return nullptr;
  const igFile* file = registry->getRegistryFile();
  if (file == nullptr) return nullptr;
  return file->getFileName();
}

// ---------------------------------------------------------------------------------------------
// Objects from sections

void readObjectFromRegistry(igObject* object, igRegistry* registry, int section, bool warnMissing, bool warnUnknown) {
  if (object == nullptr || registry == nullptr || section < 0) return;
  igMetaObject* meta = object->getMeta();
  const int32_t count = meta->getMetaFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (field == nullptr || !field->isPersistent()) continue;
    const char* key = field->getKey();
    const char* text = nullptr;
    if (!registry->getValue(section, key, text, "")) {
      if (warnMissing && qplat::_stricmp(key, "name") != 0) {
        const char* file = getRegFileName(registry);
        NETBASE_LOG(LogSevWarning, Log::Registry,
                    "readObjectFromRegistry didn't find field %s in file %s under section %s", key,
                    file ? file : "Unknown", iniRegistry::sectionName(registry, section));
      }
      continue;
    }
    if (iniRegistry::isEnumArray(field)) {
      setEnumArrayFromString(object, text, field);
    } else if (field->getKind() == igFieldKind::Enum) {
      auto* enumField = static_cast<igEnumMetaField*>(field);
      igMetaEnum* e = enumField->getMetaEnum();
      int32_t value = 0;
      if (e != nullptr && e->getEnumValue(text, &value) == 0) {
        enumField->set(object, value);
      } else {
        NETBASE_LOG(LogSevError, Log::Registry, "Invalid enum value on field %s reading object from registry: %s",
                    iniRegistry::fieldName(field), text);
      }
    } else if (isNumberArray(field)) {
      setArrayFromString(object, field, text);
    } else if (isNumberList(field)) {
      setNumberListFromString(object, text, field);
    } else {
      field->fromText(object, text);
    }
  }

  if (warnUnknown) {
    const int keys = registry->getKeyCount(section);
    for (int k = 0; k < keys; ++k) {
      const char* key = registry->getKeyName(section, k);
      const std::string fieldName = std::string("_") + (key ? key : "");
      if (meta->getMetaFieldNoCase(fieldName.c_str()) != nullptr) continue;
      const char* file = getRegFileName(registry);
      NETBASE_LOG(LogSevWarning, Log::Registry,
                  "readObjectFromRegistry found a bogus field entry named %s under section %s in "
                  "file %s",
                  key ? key : "", iniRegistry::sectionName(registry, section), file ? file : "Unknown ");
    }
  }
}

bool readObjectFromRegistrySection(igObject* object, igRegistry* registry, const char* section, bool warnMissing,
                                   bool warnUnknown) {
  if (object == nullptr || registry == nullptr) return false;
  const int index = registry->findSection(section ? section : "");
  if (index < 0) {
    NETBASE_LOG(LogSevFatal, Log::Configuration, "Failed to find config section named %s in registry",
                section ? section : "");
    return false;
  }
  readObjectFromRegistry(object, registry, index, warnMissing, warnUnknown);
  return true;
}

bool readNamedObjectFromRegistry(igNamedObject* object, igRegistry* registry, const char* section, bool warnMissing,
                                 bool warnUnknown) {
  if (object == nullptr) return false;
  object->setName(section);
  if (registry == nullptr) return false;
  const int index = registry->findSection(section ? section : "");
  if (index < 0) return false;
  readObjectFromRegistry(object, registry, index, warnMissing, warnUnknown);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Enum-indexed arrays

namespace iniRegistry {

// Reads the key of each entry in enumeration order; `store(n, text, found)` receives the n-th
// text read. Returns false when a required key was missing.
template <class Store>
bool readEnumKeys(igMetaField* field, igMetaEnum* enumeration, igRegistry* registry, int section, bool required,
                  const char* defaultText, Store&& store) {
  const igArrayMetaField* array = asArray(field);
  const int length = array ? array->getElementCount() : 0;
  bool result = true;
  int n = 0;
  const int entries = enumeration->getEnumCount();
  for (int e = 0; e + 1 < entries; ++e) {
    const int32_t value = enumeration->getIndexedEnumValue(e);
    if (value < 0 || value >= length) continue;
    const std::string key = std::string(field->getKey()) + "_" + enumeration->getIndexedEnumName(e);
    const char* text = nullptr;
    const bool found = registry->getValue(section, key.c_str(), text, defaultText);
    if (!found) {
      if (required) {
        NETBASE_LOG(LogSevError, Log::Registry, "couldn't find field %s in registry", key.c_str());
        result = false;
      } else {
        NETBASE_LOG(LogSevDetail, Log::Registry, "couldn't find field %s in registry, using default", key.c_str());
      }
      text = defaultText;
    }
    if (n < length) store(n, text ? text : "");
    ++n;
  }
  return result;
}

}  // namespace iniRegistry

bool readEnumStringArrayFromRegistry(igObject* object, igMetaField* field, igMetaEnum* enumeration,
                                     igRegistry* registry, int section, bool required, const char* defaultText) {
  auto* strings = igStringArrayMetaField::dynamicCast(field);
  if (object == nullptr || strings == nullptr || enumeration == nullptr || registry == nullptr || section == -1) {
    NETBASE_LOG(LogSevAssert, Log::Registry, "invalid parameters in readEnumStringArrayFromRegistry");
    return false;
  }
  return iniRegistry::readEnumKeys(field, enumeration, registry, section, required, defaultText ? defaultText : "",
                                   [&](int n, const char* text) { strings->set(object, n, text); });
}

bool readEnumNumberArrayFromRegistry(igObject* object, igMetaField* field, igMetaEnum* enumeration,
                                     igRegistry* registry, int section, bool required, float defaultValue) {
  if (object == nullptr || iniRegistry::asArray(field) == nullptr || enumeration == nullptr || registry == nullptr ||
      section == -1) {
    NETBASE_LOG(LogSevAssert, Log::Registry, "invalid parameters in readEnumNumberArrayFromRegistry");
    return false;
  }
  return iniRegistry::readEnumKeys(field, enumeration, registry, section, required, "", [&](int n, const char* text) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || *end != '\0') v = defaultValue;
    setVal(field, object, n, v);
  });
}

bool readEnumEnumArrayFromRegistry(igObject* object, igMetaField* field, igMetaEnum* indexEnum, igMetaEnum* valueEnum,
                                   igRegistry* registry, int section, bool required, int defaultValue) {
  if (object == nullptr || iniRegistry::asArray(field) == nullptr || indexEnum == nullptr || valueEnum == nullptr ||
      registry == nullptr || section == -1) {
    return false;
  }
  return iniRegistry::readEnumKeys(field, indexEnum, registry, section, required, "", [&](int n, const char* text) {
    int32_t value = 0;
    if (valueEnum->getEnumValue(text, &value) != 0) {
      if (required) {
        NETBASE_LOG(LogSevError, Log::Registry, "Trying to get value for unrecognized enum name %s.", text);
      }
      value = defaultValue;
    }
    setVal(field, object, n, value);
  });
}

// ---------------------------------------------------------------------------------------------
// Logger

void configureLoggerFromRegistry(Logger* logger, igRegistry* registry) {
  if (logger == nullptr || registry == nullptr) return;
  igReportHandler::setReportHandlerFunction(&iniRegistry::loggerReportHandler);

  const int section = registry->findSection("Logger");
  if (section >= 0) {
    bool b = false;
    int32_t n = 0;
    if (registry->getValue(section, "flushOnWrite", b, false)) logger->setFlushOnWrite(b);
    if (registry->getValue(section, "squelchLogger", b, false)) logger->setBSquelchLogger(b);
    if (registry->getValue(section, "secondsBetweenFlushes", n, 0)) logger->setSecondsBetweenFlushes(n);
    if (registry->getValue(section, "OutputToDebugger", b, false)) logger->setOutputToDebugger(b);
    if (registry->getValue(section, "IncludePIDInName", b, false)) {
      logger->setIncludePIDInName(b);
      logger->resetFilePrefix();
    }
    int32_t defaultLevel = -1;
    const char* text = nullptr;
    if (registry->getValue(section, "Default", text, "")) defaultLevel = LogSevNameToLevel(text);

    for (int32_t c = 0; c < kLogCategoryCount; ++c) {
      const char* name = Log_ValueToName(static_cast<Log>(c));
      if (registry->getValue(section, name, text, "")) {
        iniRegistry::applyLoggerCategory(logger, c, text);
      } else if (defaultLevel >= 0) {
        logger->SetConditional(c, static_cast<LogItemSeverityLevel>(defaultLevel));
      }
    }
  }

  NETBASE_LOG(LogSevInfo, Log::Generic, "Logging started");
  // Engine output goes to the same file as the log lines; with no file there is nothing to
  // redirect to, and the process streams stay.
  const std::string fileName = logger->getFileName();
  if (!fileName.empty()) {
    igSmartPointer<igFile> file = igFile::_instantiateRef();
    if (file->fopen(fileName.c_str(), "a") != nullptr) {
      igOutput::setStandardOutput(file);
      igOutput::setStandardError(file);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Field kinds and values

bool isNumberField(const igMetaField* field) { return field != nullptr && igIsNumberKind(field->getKind()); }

bool isNumberArray(const igMetaField* field) {
  const igArrayMetaField* a = iniRegistry::asArray(field);
  return a != nullptr && igIsNumberKind(a->getElementKind());
}

bool isNumberList(const igMetaField* field) {
  if (field == nullptr || field->getKind() != igFieldKind::ObjectRef) return false;
  return iniRegistry::isNumberListClass(static_cast<const igObjectRefMetaField*>(field)->getMetaObject());
}

int getArraySize(const igMetaField* field) {
  const igArrayMetaField* a = iniRegistry::asArray(field);
  if (a == nullptr || !igIsNumberKind(a->getElementKind())) return -1;
  const uint16_t width = a->getElementSize();
  if (width != 1 && width != 2 && width != 4 && width != 8) return -1;
  return field->getSize() / width;
}

void setVal(igMetaField* field, igObject* object, int index, double value) {
  if (field == nullptr || object == nullptr) return;
  const igFieldKind kind = iniRegistry::valueKind(field);
  if (!igIsNumberKind(kind) && kind != igFieldKind::Enum) {
    NETBASE_LOG(LogSevAssert, Log::Registry, "Called setVal with field type %s, which is not handled.",
                iniRegistry::fieldName(field));
    return;
  }
  if (const igArrayMetaField* a = iniRegistry::asArray(field)) {
    if (index < 0 || index >= a->getElementCount()) return;
  }
  field->setDouble(object, index, value);
}

std::string getVal(igMetaField* field, igObject* object, int index) {
  if (field == nullptr || object == nullptr) return "0";
  const igFieldKind kind = iniRegistry::valueKind(field);
  if (!igIsNumberKind(kind)) {
    NETBASE_LOG(LogSevAssert, Log::Registry, "Called getVal with field type %s, which is not handled.",
                iniRegistry::fieldName(field));
    return "0";
  }
  const char* base = static_cast<const char*>(field->addressIn(object));
  if (const igArrayMetaField* a = iniRegistry::asArray(field)) {
    if (index < 0 || index >= a->getElementCount()) return "0";
    base += static_cast<size_t>(index) * a->getElementSize();
  }
  return iniRegistry::numberText(kind, base);
}

double getFloatVal(igMetaField* field, igObject* object, int index) {
  return std::strtod(getVal(field, object, index).c_str(), nullptr);
}

std::string getArrayAsString(igObject* object, igMetaField* field) {
  const int n = getArraySize(field);
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += getVal(field, object, i);
    out += ' ';
  }
  return out;
}

bool setArrayFromString(igObject* object, igMetaField* field, const char* text) {
  if (text == nullptr) return true;
  const int n = getArraySize(field);
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  for (int i = 0; i < n; ++i) {
    double v = 0;
    if (!(in >> v)) {
      NETBASE_LOG(LogSevError, Log::Registry, "Invalid float field reading array %s from registry",
                  iniRegistry::fieldName(field));
      return false;
    }
    setVal(field, object, i, v);
  }
  return true;
}

std::string getNumberListAsString(igObject* list) {
  std::string out;
  iniRegistry::withNumberList(list, [&](auto* typed) { out = iniRegistry::listText(typed); });
  return out;
}

std::string getNumberListAsString(igObject* object, igMetaField* field) {
  if (object == nullptr || !isNumberList(field)) return "";
  return getNumberListAsString(static_cast<igObjectRefMetaField*>(field)->get(object));
}

bool setNumberListFromString(igObject* list, const char* text) {
  return iniRegistry::withNumberList(list, [&](auto* typed) {
    if (text != nullptr) iniRegistry::listFromText(typed, text);
  });
}

bool setNumberListFromString(igObject* object, const char* text, igMetaField* field) {
  if (object == nullptr || !isNumberList(field)) return false;
  auto* ref = static_cast<igObjectRefMetaField*>(field);
  igObject* list = ref->get(object);
  if (list == nullptr) {
    igObject* created = ref->getMetaObject()->createInstance();
    if (created == nullptr) return false;
    ref->set(object, created);
    created->release();
    list = ref->get(object);
  }
  return setNumberListFromString(list, text);
}

bool setEnumArrayFromString(igObject* object, const char* text, igMetaField* field) {
  if (!iniRegistry::isEnumArray(field)) return false;
  if (text == nullptr) return true;
  const auto* array = static_cast<const igEnumArrayMetaField*>(field);
  igMetaEnum* e = array->getMetaEnum();
  std::istringstream in{std::string(text)};
  const int n = array->getElementCount();
  for (int i = 0; i < n; ++i) {
    std::string word;
    if (!(in >> word)) {
      NETBASE_LOG(LogSevError, Log::Registry, "Invalid enum field reading array %s from registry",
                  iniRegistry::fieldName(field));
      break;
    }
    int32_t value = 0;
    if (e == nullptr || e->getEnumValue(word.c_str(), &value) != 0) {
      NETBASE_LOG(LogSevError, Log::Registry, "Invalid enum array value on field %s reading object from registry: %s",
                  iniRegistry::fieldName(field), word.c_str());
      continue;
    }
    setVal(field, object, i, value);
  }
  return true;
}

}  // namespace Zez::Qen
