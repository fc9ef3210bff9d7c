#include "BaseKit/config/qenXMLObjectFile.h"

#include <strings.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenTextHelpers.h"
#include "BaseKit/frame/qenObjectResolver.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igCompoundMetaField.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igFolder.h"
#include "platform/engine/xml/igXmlDocument.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace qenXMLObjectFile {

// The packed object list of the packed containers: an object holding its items in an engine
// object list field. Found by name, so this file does not depend on that class.
igMetaObject* packetObjectListMeta() { return igMetaObject::findByName("qenPacketObjectList"); }

bool isPacketObjectList(const igObject* object) {
  igMetaObject* meta = packetObjectListMeta();
  return meta != nullptr && object->isOfType(meta);
}

// The items of an object list or of a packed object list; null for anything else.
igObjectList* objectItems(igObject* object) {
  if (auto* list = igObjectList::dynamicCast(object)) return list;
  if (!isPacketObjectList(object)) return nullptr;
  igMetaField* f = object->getMeta()->getMetaField("_packetObjectList");
  if (f == nullptr || f->getKind() != igFieldKind::ObjectRef) return nullptr;
  return igObjectList::dynamicCast(static_cast<igObjectRefMetaField*>(f)->get(object));
}

bool isSkippedField(const igObject* object, const igMetaField* field) {
  const char* name = field->getName();
  if (std::strcmp(name, "_templateChecksum") == 0 || std::strcmp(name, "_rValues") == 0) return true;
  if ((std::strcmp(name, "_count") == 0 || std::strcmp(name, "_capacity") == 0) &&
      igDataList::dynamicCast(object) != nullptr)
    return true;
  return std::strcmp(name, "_packetObjectList") == 0 && isPacketObjectList(object);
}

// True when the referenced object is an empty engine data list or packed object list.
bool isEmptyList(igObject* object) {
  if (auto* list = igDataList::dynamicCast(object)) return list->getCount() == 0;
  if (isPacketObjectList(object)) {
    igObjectList* items = objectItems(object);
    return items == nullptr || items->getCount() == 0;
  }
  return false;
}

igObjectRefArrayMetaField* asRefArray(igMetaField* field) {
  if (field->getKind() != igFieldKind::Array) return nullptr;
  auto* array = static_cast<igArrayMetaField*>(field);
  return array->getElementKind() == igFieldKind::ObjectRef ? static_cast<igObjectRefArrayMetaField*>(field) : nullptr;
}

// A data list of compound records (one element per "e", in the record's text form).
const igCompoundMetaField* recordsOf(igObject* object) {
  auto* list = igDataList::dynamicCast(object);
  return list ? list->getElementDescription() : nullptr;
}

std::string escaped(const char* text) {
  if (text == nullptr) return {};
  const size_t n = std::strlen(text);
  std::vector<char> out(6 * n + 1);
  const int written = escapeXMLString(out.data(), text, static_cast<int>(n));
  return std::string(out.data(), static_cast<size_t>(written));
}

void put(igFile* file, const std::string& text) { file->fwrite(text.data(), 1, text.size()); }

// Item texts of the number and bool lists.
template <class List, class F>
bool eachItemText(igObject* object, F&& emit) {
  auto* list = List::dynamicCast(object);
  if (list == nullptr) return false;
  char text[64];
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const auto v = list->get(i);
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<List, igBoolList>)
      std::snprintf(text, sizeof text, "%s", v ? "true" : "false");
    else if constexpr (std::is_same_v<V, float>)
      std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
    else if constexpr (std::is_same_v<V, double>)
      std::snprintf(text, sizeof text, "%g", v);
    else if constexpr (std::is_same_v<V, int64_t>)
      std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
    else if constexpr (std::is_same_v<V, uint64_t>)
      std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(v));
    else if constexpr (std::is_same_v<V, uint32_t>)
      std::snprintf(text, sizeof text, "%u", v);
    else
      std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
    emit(text);
  }
  return true;
}

template <class F>
bool numberListItems(igObject* object, F&& emit) {
  return eachItemText<igCharList>(object, emit) || eachItemText<igUnsignedCharList>(object, emit) ||
         eachItemText<igShortList>(object, emit) || eachItemText<igUnsignedShortList>(object, emit) ||
         eachItemText<igIntList>(object, emit) || eachItemText<igUnsignedIntList>(object, emit) ||
         eachItemText<igLongList>(object, emit) || eachItemText<igUnsignedLongList>(object, emit) ||
         eachItemText<igFloatList>(object, emit) || eachItemText<igDoubleList>(object, emit) ||
         eachItemText<igBoolList>(object, emit);
}

// Decimal conversions of item texts: leading blanks skipped, reading stops at the first
// character that is not part of the number, no digits give 0.
int64_t toInt64(const std::string& text) {
  errno = 0;
  return std::strtoll(text.c_str(), nullptr, 10);
}
int32_t toInt32(const std::string& text) {
  const int64_t v = toInt64(text);
  return static_cast<int32_t>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
}
uint64_t toUInt64(const std::string& text) {
  // Written with "%llu", so values above the signed range must read back unchanged too.
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  if (*p == '-') return static_cast<uint64_t>(toInt64(text));
  return std::strtoull(p, nullptr, 10);
}

template <class List, class Convert>
bool appendItems(igObject* object, const igXmlNode* node, Convert&& convert) {
  auto* list = List::dynamicCast(object);
  if (list == nullptr) return false;
  for (const igXmlNode* c = node->firstChild(); c; c = c->nextSibling())
    if (c->type() != igXmlNode::kComment && std::strcmp(c->name(), "e") == 0) list->append(convert(c->text()));
  return true;
}

bool readValueList(igObject* object, const igXmlNode* node) {
  return appendItems<igCharList>(object, node, [](const std::string& t) { return static_cast<int8_t>(toInt32(t)); }) ||
         appendItems<igUnsignedCharList>(object, node,
                                         [](const std::string& t) { return static_cast<uint8_t>(toInt32(t)); }) ||
         appendItems<igShortList>(object, node,
                                  [](const std::string& t) { return static_cast<int16_t>(toInt32(t)); }) ||
         appendItems<igUnsignedShortList>(object, node,
                                          [](const std::string& t) { return static_cast<uint16_t>(toInt32(t)); }) ||
         appendItems<igIntList>(object, node, [](const std::string& t) { return toInt32(t); }) ||
         appendItems<igUnsignedIntList>(object, node,
                                        [](const std::string& t) { return static_cast<uint32_t>(toInt64(t)); }) ||
         appendItems<igLongList>(object, node, [](const std::string& t) { return toInt64(t); }) ||
         appendItems<igUnsignedLongList>(object, node, [](const std::string& t) { return toUInt64(t); }) ||
         appendItems<igFloatList>(
             object, node, [](const std::string& t) { return static_cast<float>(std::strtod(t.c_str(), nullptr)); }) ||
         appendItems<igDoubleList>(object, node,
                                   [](const std::string& t) { return std::strtod(t.c_str(), nullptr); }) ||
         appendItems<igBoolList>(object, node,
                                 [](const std::string& t) { return strcasecmp(t.c_str(), "true") == 0; }) ||
         appendItems<igStringRefList>(object, node, [](const std::string& t) { return igStringRef(t.c_str()); });
}

// A node named "e" (or a field's text) naming an object for the resolver.
bool resolveReference(const char* nodeName, const std::string& text, igSmartPointer<igObject>& out) {
  if (text.empty()) {
    out = nullptr;
    return true;
  }
  out = qenObjectResolver::getInstance()->resolve(text.c_str());
  if (out) return true;
  NETBASE_LOG(LogSevError, Log::XML, "Unable to resolve child %s from %s", nodeName, text.c_str());
  return false;
}

igSmartPointer<igObject> readDocument(const std::string& bytes, const char* where) {
  // `where` is " in file <path>" or " in xml string"; the messages are built around it.
  igXmlDocument doc;
  if (!doc.parse(bytes)) {
    NETBASE_LOG(LogSevError, Log::XML, "*** --- *** XML parsing error line %d%s", doc.errorLine(), where);
    NETBASE_LOG(LogSevError, Log::XML, "Reason: %s", doc.errorReason());
    if (*doc.errorSource()) NETBASE_LOG(LogSevError, Log::XML, "%s", doc.errorSource());
    return nullptr;
  }
  const igXmlNode* root = doc.firstChild();
  while (root != nullptr && root->type() == igXmlNode::kComment) root = root->nextSibling();
  const char* docName = std::strncmp(where, " in file ", 9) == 0 ? where + 9 : "";
  const char* space = *docName ? " " : "";
  if (root == nullptr) {
    NETBASE_LOG(LogSevError, Log::XML, "NULL first child in document%s%s", space, docName);
    return nullptr;
  }
  igSmartPointer<igObject> result;
  if (!readObjectFromXMLNode(root, result, true)) {
    NETBASE_LOG(LogSevError, Log::XML, "Error parsing children in document%s%s", space, docName);
    return nullptr;
  }
  return result;
}

}  // namespace qenXMLObjectFile

// --- writing ------------------------------------------------------------------------------------

namespace qenXMLObjectFile {

// Forces the written bytes of a closed file to the disk, so that the rename after it cannot
// leave an empty file behind a power cut.
bool syncToDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

// The whole contents of a regular file of `size` bytes, or false when it cannot be read so.
bool readExactly(const std::string& path, off_t size, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.resize(static_cast<size_t>(size));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  ::close(fd);
  return done == out.size();
}

// True when the regular file at `target` already holds exactly the bytes of `written`: putting
// one in place of the other would change nothing but the file's times, and the sync that makes
// the swap safe costs tens of milliseconds (the preferences are written at every exit).
bool holdsSameBytes(const std::string& written, const std::string& target) {
  struct stat newer {};
  struct stat older {};
  if (::stat(written.c_str(), &newer) != 0 || ::stat(target.c_str(), &older) != 0) return false;
  if (!S_ISREG(older.st_mode) || older.st_size != newer.st_size) return false;
  const int error = errno;
  std::string a;
  std::string b;
  const bool same = readExactly(written, newer.st_size, a) && readExactly(target, older.st_size, b) && a == b;
  errno = error;
  return same;
}

}  // namespace qenXMLObjectFile

// The file is written whole beside the old one and then renamed over it, so a crash or a full
// disk while writing leaves the old file as it was; a file that already holds those bytes is
// left as it is.
bool writeObjectToXML(igObject* object, const char* path) {
  if (path == nullptr || *path == '\0') {
    NETBASE_LOG(LogSevError, Log::XML, "Unable to open XML file %s for writing", "");
    errno = ENOENT;
    return false;
  }
  const std::string target = qplat::resolvePath(path, true);
  const std::string temporary = target + "." + std::to_string(::getpid()) + ".tmp";
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || file->fopen(temporary.c_str(), "wb+") == nullptr) {
    const int error = errno;
    NETBASE_LOG(LogSevError, Log::XML, "Unable to open XML file %s for writing", path);
    errno = error;
    return false;
  }
  bool ok = writeObjectToXMLFile(object, file, "", true);
  ok = file->fflush() == 0 && file->hasNoError() && ok;
  int error = ok ? 0 : (errno != 0 ? errno : EIO);
  if (file->fclose() != 0 && ok) {
    ok = false;
    error = errno != 0 ? errno : EIO;
  }
  if (ok && qenXMLObjectFile::holdsSameBytes(temporary, target)) {
    std::remove(temporary.c_str());
    qplat::invalidatePathCache();
    return true;
  }
  if (ok && !qenXMLObjectFile::syncToDisk(temporary)) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  qplat::invalidatePathCache();
  if (!ok) {
    std::remove(temporary.c_str());
    NETBASE_LOG(LogSevError, Log::XML, "Unable to write XML file %s: %s", path, std::strerror(error));
    errno = error;
  }
  return ok;
}

bool writeObjectToXMLFile(igObject* object, igFile* file, const char* indent, bool withTag) {
  using namespace qenXMLObjectFile;
  if (object == nullptr || file == nullptr) return false;
  qenObjectResolver* resolver = qenObjectResolver::getInstance();
  const std::string I = indent ? indent : "";
  const igStringRef metaName = resolver->findMetaName(object);
  const std::string tag = metaName.isNull() ? object->getMeta()->getName() : metaName.c_str();
  if (withTag) put(file, I + "<" + tag + ">\n");

  igMetaObject* meta = object->getMeta();
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (!field->isPersistent() || isSkippedField(object, field)) continue;
    const std::string key = field->getKey();
    switch (field->getKind()) {
      case igFieldKind::ObjectRef: {
        igObject* ref = static_cast<igObjectRefMetaField*>(field)->get(object);
        if (ref == nullptr || isEmptyList(ref)) break;
        if (resolver->ShouldOutputTags(ref)) {
          put(file, I + "\t<" + key + ">\n");
          writeObjectToXMLFile(ref, file, (I + "\t\t").c_str(), true);
          put(file, I + "\t</" + key + ">\n");
        } else {
          put(file, I + "\t<" + key + ">");
          writeObjectToXMLFile(ref, file, (I + "\t\t").c_str(), false);
          put(file, "</" + key + ">\n");
        }
        break;
      }
      case igFieldKind::RawRef:
      case igFieldKind::MemoryRef:
      case igFieldKind::Compound:
        break;
      default: {
        if (igObjectRefArrayMetaField* array = asRefArray(field)) {
          // One element per line, in slot order; an empty slot is an empty "e".
          bool any = false;
          for (int32_t e = 0; e < array->getElementCount() && !any; ++e) any = array->get(object, e) != nullptr;
          if (!any) break;
          put(file, I + "\t<" + key + ">\n");
          for (int32_t e = 0; e < array->getElementCount(); ++e) {
            igObject* element = array->get(object, e);
            if (element == nullptr)
              put(file, I + "\t\t<e></e>\n");
            else
              writeObjectToXMLFile(element, file, (I + "\t\t").c_str(), true);
          }
          put(file, I + "\t</" + key + ">\n");
          break;
        }
        if (isNumberArray(field)) {
          put(file, I + "\t<" + key + ">" + getArrayAsString(object, field) + "</" + key + ">\n");
          break;
        }
        igStringRef text = resolver->getValue(object, field);
        if (text.isNull()) text = field->toText(object);
        const igStringRef def = field->getDefaultText();
        if (text == def) break;  // interned: same text, same entry
        put(file, I + "\t<" + key + ">" + escaped(text.c_str()) + "</" + key + ">\n");
        break;
      }
    }
  }

  bool result = true;
  if (igObjectList* items = objectItems(object)) {
    for (int32_t i = 0; i < items->getCount(); ++i) {
      if (!writeObjectToXMLFile(items->get(i), file, (I + "\t").c_str(), true)) {
        result = false;
        break;
      }
    }
  } else if (auto* strings = igStringRefList::dynamicCast(object)) {
    for (int32_t i = 0; i < strings->getCount(); ++i) put(file, "\t" + I + "<e>" + escaped(strings->get(i)) + "</e>\n");
  } else if (numberListItems(object, [&](const char* text) { put(file, "\t" + I + "<e>" + text + "</e>\n"); })) {
    // written
  } else if (const igCompoundMetaField* record = recordsOf(object)) {
    auto* list = igDataList::dynamicCast(object);
    const auto* bytes = static_cast<const char*>(list->getData());
    for (int32_t i = 0; i < list->getCount(); ++i)
      put(file,
          "\t" + I + "<e>" + record->recordToText(bytes + static_cast<size_t>(i) * list->elementSize()) + "</e>\n");
  } else if (igDataList::dynamicCast(object) != nullptr) {
    result = false;
  } else {
    resolver->handleXMLWrite(object, file, I.c_str());
  }

  if (withTag) put(file, I + "</" + tag + ">\n");
  return result;
}

// --- reading --------------------------------------------------------------------------------------

igSmartPointer<igObject> readObjectFromXML(const char* path, bool quietIfMissing) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || path == nullptr || file->fopen(path, "rb") == nullptr) {
    if (!quietIfMissing) NETBASE_LOG(LogSevError, Log::XML, "Unable to open XML file %s for reading", path ? path : "");
    return nullptr;
  }
  std::string bytes;
  if (file->fseek(0, 2) != 0) {
    NETBASE_LOG(LogSevError, Log::XML, "Unable to get size of XML file %s", path);
    file->fclose();
    return nullptr;
  }
  const int64_t size = file->ftell();
  if (size < 0) {
    NETBASE_LOG(LogSevError, Log::XML, "Unable to get size of XML file %s", path);
    file->fclose();
    return nullptr;
  }
  if (file->fseek(0, 0) != 0) {
    NETBASE_LOG(LogSevError, Log::XML, "Unable to rewind XML file %s", path);
    file->fclose();
    return nullptr;
  }
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && file->fread(bytes.data(), 1, bytes.size()) != static_cast<int>(bytes.size())) {
    NETBASE_LOG(LogSevError, Log::XML, "Error reading XML file %s", path);
    file->fclose();
    return nullptr;
  }
  file->fclose();
  return qenXMLObjectFile::readDocument(bytes, (std::string(" in file ") + path).c_str());
}

igSmartPointer<igObject> readObjectFromXMLString(const char* text) {
  if (text == nullptr || *text == '\0') return nullptr;
  return qenXMLObjectFile::readDocument(text, " in xml string");
}

bool readObjectFromXMLNode(const igXmlNode* node, igSmartPointer<igObject>& out, bool warnUnknownClass) {
  using namespace qenXMLObjectFile;
  out = nullptr;
  if (node == nullptr) return false;
  if (std::strcmp(node->name(), "e") == 0) return resolveReference(node->name(), node->text(), out);

  qenObjectResolver* resolver = qenObjectResolver::getInstance();
  igSmartPointer<igMetaObject> meta = resolver->findMeta(node->name());
  if (!meta) {
    if (warnUnknownClass) NETBASE_LOG(LogSevError, Log::XML, "Unable to parse class %s", node->name());
    return false;
  }
  igSmartPointer<igObject> object = igSmartPointer<igObject>::adopt(meta->createInstance());
  if (!object) {
    NETBASE_LOG(LogSevError, Log::XML, "Unable to create instance of class %s.  Is it abstract?", node->name());
    return false;
  }

  bool result = true;
  if (igObjectList* items = objectItems(object)) {
    igMetaObject* element = items->getElementType();
    for (const igXmlNode* c = node->firstChild(); c; c = c->nextSibling()) {
      if (c->type() == igXmlNode::kComment) continue;
      igSmartPointer<igObject> child;
      readObjectFromXMLNode(c, child, false);
      if (child) {
        if (element == nullptr || child->isOfType(element)) {
          items->append(child);
        } else {
          NETBASE_LOG(LogSevError, Log::XML, "Child objects of entity %s must be of type %s not type %s", node->name(),
                      element->getName(), child->getMeta()->getName());
          result = false;
        }
      } else if (!readObjectField(object, c, false)) {
        NETBASE_LOG(LogSevError, Log::XML, "Unable to read child object for entity %s", c->name());
        result = false;
      }
    }
  } else if (readValueList(object, node)) {
    // items appended
  } else if (const igCompoundMetaField* record = recordsOf(object)) {
    auto* list = igDataList::dynamicCast(object);
    for (const igXmlNode* c = node->firstChild(); c; c = c->nextSibling()) {
      if (c->type() == igXmlNode::kComment || std::strcmp(c->name(), "e") != 0) continue;
      const int32_t at = list->getCount();
      if (list->elementSize() != record->getRecordSize() || !list->setCount(at + 1)) return false;
      if (!record->recordFromText(static_cast<char*>(list->getData()) + static_cast<size_t>(at) * list->elementSize(),
                                  c->text())) {
        NETBASE_LOG(LogSevError, Log::XML, "Unable to read record %d of %s", at, node->name());
        list->setCount(at);
        result = false;
      }
    }
  } else if (igDataList::dynamicCast(object) != nullptr) {
    return false;
  } else if (!resolver->handleXMLRead(object, const_cast<igXmlNode*>(node))) {
    for (const igXmlNode* c = node->firstChild(); c; c = c->nextSibling()) {
      if (!readObjectField(object, c, true)) {
        result = false;
        break;
      }
    }
  }
  out = object;
  return result;
}

bool readObjectField(igObject* object, const igXmlNode* node, bool warnUnknownField) {
  using namespace qenXMLObjectFile;
  if (node == nullptr || object == nullptr) return false;
  if (node->type() == igXmlNode::kComment) return true;
  const std::string name = std::string("_") + node->name();
  igMetaField* field = object->getMeta()->getMetaField(name.c_str());
  if (field == nullptr || field->isReadOnly()) {
    if (warnUnknownField)
      NETBASE_LOG(LogSevWarning, Log::XML, "Unable to find field %s on class %s while reading", name.c_str(),
                  object->getMeta()->getName());
    return false;
  }
  switch (field->getKind()) {
    case igFieldKind::ObjectRef: {
      auto* ref = static_cast<igObjectRefMetaField*>(field);
      igSmartPointer<igObject> value;
      const igXmlNode* first = node->firstChild();
      const bool ok = (first != nullptr && first->type() != igXmlNode::kText)
                          ? readObjectFromXMLNode(first, value, true)
                          : resolveReference(node->name(), node->text(), value);
      if (!ok) return false;
      if (!value) return true;
      igMetaObject* declared = ref->getMetaObject();
      if (declared == nullptr || value->isOfType(declared)) {
        ref->set(object, value);
        return true;
      }
      NETBASE_LOG(LogSevAssert, Log::XML, "Ignoring object of type %s in field %s on %s: expected type %s",
                  value->getMeta()->getName(), name.c_str(), object->getMeta()->getName(), declared->getName());
      return false;
    }
    case igFieldKind::RawRef:
    case igFieldKind::MemoryRef:
      NETBASE_LOG(LogSevWarning, Log::XML, "non-object ref fields are ignored by the XML parser: %s on %s",
                  name.c_str(), object->getMeta()->getName());
      return false;
    default: {
      if (igObjectRefArrayMetaField* array = asRefArray(field)) {
        int32_t slot = 0;
        bool ok = true;
        for (const igXmlNode* c = node->firstChild(); c; c = c->nextSibling()) {
          if (c->type() != igXmlNode::kElement) continue;
          if (slot >= array->getElementCount()) {
            NETBASE_LOG(LogSevError, Log::XML, "Too many elements in field %s on %s", name.c_str(),
                        object->getMeta()->getName());
            return false;
          }
          igSmartPointer<igObject> value;
          if (!readObjectFromXMLNode(c, value, true)) {
            ok = false;
          } else if (!array->set(object, slot, value)) {
            NETBASE_LOG(LogSevAssert, Log::XML, "Ignoring object of type %s in field %s on %s: expected type %s",
                        value->getMeta()->getName(), name.c_str(), object->getMeta()->getName(),
                        array->getMetaObject() ? array->getMetaObject()->getName() : "");
            ok = false;
          }
          ++slot;
        }
        return ok;
      }
      const std::string text = node->text();
      if (qenObjectResolver::getInstance()->processField(object, text.c_str(), field)) return true;
      if (isNumberArray(field)) return setArrayFromString(object, field, text.c_str());
      field->fromText(object, text.c_str());
      return true;
    }
  }
}

int readAllXMLFromDirectory(const char* directory, igMetaObject* elementClass, igObjectList* list) {
  auto folder = igSmartPointer<igFolder>::adopt(static_cast<igFolder*>(igFolder::getClassMetaSafe()->createInstance()));
  igSmartPointer<igStringRefList> files;
  if (folder && directory != nullptr) {
    folder->setName(directory);
    files = folder->getFiles();
  }
  if (!files) {
    NETBASE_LOG(LogSevError, Log::XML, "Unable to load any XML files from from %s", directory ? directory : "");
    return -1;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const std::string path = std::string(directory) + "\\" + files->get(i);
    igSmartPointer<igObject> object = readObjectFromXML(path.c_str(), false);
    if (!object) {
      NETBASE_LOG(LogSevWarning, Log::XML, "Unable to read XML file %s for class %s", path.c_str(),
                  elementClass ? elementClass->getName() : "");
    } else if (list != nullptr && object->isExactly(list->getMeta())) {
      auto* items = igObjectList::dynamicCast(object.get());
      NETBASE_LOG(LogSevInfo, Log::XML, "Reading XML file %s (%d objects in list)", path.c_str(), items->getCount());
      list->concatenate(items);
    } else if (elementClass != nullptr && object->isOfType(elementClass)) {
      NETBASE_LOG(LogSevInfo, Log::XML, "Reading XML file %s (single object)", path.c_str());
      if (list != nullptr) list->append(object);
    } else {
      NETBASE_LOG(LogSevWarning, Log::XML, "XML file %s contained object of type %s (not %s) which is being ignored",
                  path.c_str(), object->getMeta()->getName(), elementClass ? elementClass->getName() : "");
    }
  }
  return 0;
}

}  // namespace Zez::Qen
