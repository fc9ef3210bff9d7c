#include "platform/engine/io/igIGBFile.h"

#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/system/igReport.h"
#include "platform/os/Crt.h"
#include "platform/os/Path.h"
#include "platform/os/UserText.h"

namespace Zez {
inline namespace Core {

namespace igIGBFileFormat {

constexpr char kMagic[4] = {'Q', 'I', 'G', 'B'};
enum ListContents : uint8_t { kNoList = 0, kRawList = 1, kStringList = 2, kObjectList = 3 };

uint32_t le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

bool isStringArray(const igMetaField* f) {
  return f->getKind() == igFieldKind::Array &&
         static_cast<const igArrayMetaField*>(f)->getElementKind() == igFieldKind::String;
}

bool isRefArray(const igMetaField* f) {
  return f->getKind() == igFieldKind::Array &&
         static_cast<const igArrayMetaField*>(f)->getElementKind() == igFieldKind::ObjectRef;
}

// Fields whose value is a plain block of bytes.
bool isRawKind(const igMetaField* f) {
  switch (f->getKind()) {
    case igFieldKind::ObjectRef:
    case igFieldKind::RawRef:
    case igFieldKind::MemoryRef:
    case igFieldKind::Compound:
    case igFieldKind::String:
      return false;
    case igFieldKind::Struct:
      return static_cast<const igStructMetaField*>(f)->isTriviallyCopyable();
    case igFieldKind::Array:
      return !isStringArray(f) && !isRefArray(f);
    default:
      return true;
  }
}

bool isWritten(const igMetaField* f) {
  if (!f->isPersistent() || f->isReadOnly()) return false;
  return isRawKind(f) || f->getKind() == igFieldKind::String || isStringArray(f) || isRefArray(f) ||
         f->getKind() == igFieldKind::ObjectRef;
}

class Writer {
 public:
  std::string run(igObjectList* roots) {
    std::vector<uint32_t> rootIndexes;
    if (roots != nullptr)
      for (int32_t i = 0; i < roots->getCount(); ++i) rootIndexes.push_back(objectIndex(roots->get(i)));
    // Indexes are handed out as objects are met; each object's body is written in that order.
    std::string objects;
    for (size_t done = 0; done < _order.size(); ++done) writeObject(objects, _order[done]);

    std::string out(kMagic, 4);
    u32(out, igIGBFile::kFormatVersion);
    u32(out, static_cast<uint32_t>(_strings.size()));
    for (const std::string& s : _strings) {
      u32(out, static_cast<uint32_t>(s.size()));
      out += s;
    }
    u32(out, static_cast<uint32_t>(_order.size()));
    out += objects;
    u32(out, static_cast<uint32_t>(rootIndexes.size()));
    for (uint32_t r : rootIndexes) u32(out, r);
    return out;
  }

  size_t objectCount() const { return _order.size(); }

 private:
  static void u32(std::string& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.append(b, 4);
  }

  uint32_t stringIndex(const char* s) {
    if (s == nullptr) return igIGBFile::kNone;
    auto [it, added] = _stringIndex.try_emplace(s, static_cast<uint32_t>(_strings.size()));
    if (added) _strings.emplace_back(s);
    return it->second;
  }

  uint32_t objectIndex(igObject* o) {
    if (o == nullptr || !o->getMeta()->getPersistable()) return igIGBFile::kNone;
    auto [it, added] = _objectIndex.try_emplace(o, static_cast<uint32_t>(_order.size()));
    if (added) _order.push_back(o);
    return it->second;
  }

  void writeObject(std::string& out, igObject* o) {
    igMetaObject* meta = o->getMeta();
    u32(out, stringIndex(meta->getName()));
    std::string fields;
    uint32_t count = 0;
    for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
      igMetaField* f = meta->getIndexedMetaField(i);
      if (!isWritten(f)) continue;
      std::string payload;
      if (f->getKind() == igFieldKind::String) {
        u32(payload, stringIndex(static_cast<igStringMetaField*>(f)->get(o)));
      } else if (isStringArray(f)) {
        auto* a = static_cast<igStringArrayMetaField*>(f);
        for (int32_t e = 0; e < a->getElementCount(); ++e) u32(payload, stringIndex(a->get(o, e)));
      } else if (f->getKind() == igFieldKind::ObjectRef) {
        u32(payload, objectIndex(static_cast<igObjectRefMetaField*>(f)->get(o)));
      } else if (isRefArray(f)) {
        auto* a = static_cast<igObjectRefArrayMetaField*>(f);
        for (int32_t e = 0; e < a->getElementCount(); ++e) u32(payload, objectIndex(a->get(o, e)));
      } else {
        payload.resize(f->getSize());
        const int32_t n = f->copyOut(o, payload.data(), static_cast<int32_t>(payload.size()));
        if (n <= 0 && f->getSize() > 0) continue;
        payload.resize(static_cast<size_t>(n > 0 ? n : 0));
      }
      u32(fields, stringIndex(f->getName()));
      fields += static_cast<char>(f->getKind());
      u32(fields, static_cast<uint32_t>(payload.size()));
      fields += payload;
      ++count;
    }
    u32(out, count);
    out += fields;

    if (auto* strings = igStringRefList::dynamicCast(o)) {
      out += static_cast<char>(kStringList);
      u32(out, static_cast<uint32_t>(strings->getCount()));
      for (int32_t i = 0; i < strings->getCount(); ++i) u32(out, stringIndex(strings->get(i)));
    } else if (auto* objects = igObjectList::dynamicCast(o)) {
      out += static_cast<char>(kObjectList);
      u32(out, static_cast<uint32_t>(objects->getCount()));
      for (int32_t i = 0; i < objects->getCount(); ++i) u32(out, objectIndex(objects->get(i)));
    } else if (auto* data = igDataList::dynamicCast(o); data && data->isRawElements()) {
      out += static_cast<char>(kRawList);
      u32(out, data->elementSize());
      u32(out, static_cast<uint32_t>(data->getCount()));
      if (data->getCount() > 0)
        out.append(static_cast<const char*>(data->getData()),
                   static_cast<size_t>(data->getCount()) * data->elementSize());
    } else {
      out += static_cast<char>(kNoList);
    }
  }

  std::vector<std::string> _strings;
  std::unordered_map<std::string, uint32_t> _stringIndex;
  std::vector<igObject*> _order;
  std::unordered_map<const igObject*, uint32_t> _objectIndex;
};

// Reads an archive whole or not at all: a reference that names no object of the archive, an
// object of the wrong class, or nothing where the class always holds an object means the
// archive is damaged (one changed byte does that), and a damaged archive gives no objects,
// so that no reader finds an empty or foreign object where its class promises one.
class Reader {
 public:
  // `source` names the archive in reports (its file, or null for bytes in memory).
  Reader(const void* data, size_t size, const char* source)
      : _p(static_cast<const unsigned char*>(data)),
        _end(_p + size),
        _source(source ? qplat::printableText(source) : std::string("(memory)")) {}

  igSmartPointer<igObjectList> run() {
    if (!take(4) || std::memcmp(_p - 4, kMagic, 4) != 0) return fail("not an object archive");
    uint32_t version = 0;
    if (!u32(version)) return fail("truncated header");
    if (version != igIGBFile::kFormatVersion) return fail("unknown format version");

    uint32_t stringCount = 0;
    if (!u32(stringCount) || stringCount > left() / 4) return fail("bad string table");
    _strings.reserve(stringCount);
    for (uint32_t i = 0; i < stringCount; ++i) {
      uint32_t length = 0;
      if (!u32(length) || !take(length)) return fail("truncated string table");
      _strings.emplace_back(reinterpret_cast<const char*>(_p - length), length);
    }

    uint32_t objectCount = 0;
    // Every object takes at least nine bytes (class, field count, list contents).
    if (!u32(objectCount) || objectCount > left() / 9) return fail("bad object table");
    // Objects are created first, so that references in either direction can be set.
    const unsigned char* bodies = _p;
    _objects.resize(objectCount);
    for (uint32_t i = 0; i < objectCount; ++i) {
      uint32_t className = 0;
      if (!u32(className) || !skipBody()) return fail("truncated object table");
      const char* name = string(className);
      igMetaObject* meta = name ? igMetaObject::findByName(name) : nullptr;
      if (meta == nullptr) {
        igReport(kReportWarning, "object archive: unknown class %s", shown(name).c_str());
        continue;
      }
      _objects[i] = igSmartPointer<igObject>::adopt(meta->createInstance());
      if (!_objects[i]) igReport(kReportWarning, "object archive: cannot create %s", name);
    }
    const unsigned char* afterBodies = _p;
    _p = bodies;
    for (uint32_t i = 0; i < objectCount; ++i) {
      uint32_t className = 0;
      u32(className);
      if (!readBody(_objects[i].get())) return fail("bad object");
      if (!_damage.empty()) break;
    }
    _p = afterBodies;
    // Also on damage: the objects are then dropped, and a cycle would keep them alive.
    breakCycles();
    if (!_damage.empty()) return fail(_damage.c_str());
    // Every field and list is in place: objects may now check and complete what they read.
    for (auto& o : _objects)
      if (o) o->postFileRead();

    uint32_t rootCount = 0;
    if (!u32(rootCount) || rootCount > left() / 4) return fail("bad root list");
    igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
    for (uint32_t i = 0; i < rootCount; ++i) {
      uint32_t index = 0;
      u32(index);
      igObject* root = nullptr;
      if (!reference(index, root)) return fail(_damage.c_str());
      roots->append(root);
    }
    return roots;
  }

 private:
  size_t left() const { return static_cast<size_t>(_end - _p); }
  bool take(size_t n) {
    if (n > left()) return false;
    _p += n;
    return true;
  }
  bool u32(uint32_t& v) {
    if (left() < 4) return false;
    v = le32(_p);
    _p += 4;
    return true;
  }
  bool u8(uint8_t& v) {
    if (left() < 1) return false;
    v = *_p++;
    return true;
  }
  const char* string(uint32_t index) const { return index < _strings.size() ? _strings[index].c_str() : nullptr; }
  // The object an index names: null for none and for an object of an unknown class (already
  // reported); false, with the archive marked damaged, for an index past the object table.
  bool reference(uint32_t index, igObject*& out) {
    out = nullptr;
    if (index == igIGBFile::kNone) return true;
    if (index >= _objects.size()) {
      damaged(qplat::formatString("object %u referenced, but the archive holds %zu", index, _objects.size()));
      return false;
    }
    out = _objects[index].get();
    return true;
  }
  void damaged(const std::string& why) {
    if (_damage.empty()) _damage = why;
  }
  static std::string shown(const char* text) { return text ? qplat::printableText(text, 80) : "(none)"; }
  igSmartPointer<igObjectList> fail(const char* why) {
    igReport(kReportError, "object archive %s is damaged: %s", _source.c_str(), why);
    return nullptr;
  }

  // Steps over one object's fields and list contents (after its class name).
  bool skipBody() {
    uint32_t fieldCount = 0;
    if (!u32(fieldCount)) return false;
    for (uint32_t f = 0; f < fieldCount; ++f) {
      uint32_t name = 0, length = 0;
      uint8_t kind = 0;
      if (!u32(name) || !u8(kind) || !u32(length) || !take(length)) return false;
    }
    uint8_t contents = 0;
    if (!u8(contents)) return false;
    uint32_t a = 0, b = 0;
    switch (contents) {
      case kNoList:
        return true;
      case kRawList:
        return u32(a) && u32(b) && (a == 0 || b <= left() / a) && take(static_cast<size_t>(a) * b);
      case kStringList:
      case kObjectList:
        return u32(a) && a <= left() / 4 && take(static_cast<size_t>(a) * 4);
      default:
        return false;
    }
  }

  bool readBody(igObject* o) {
    uint32_t fieldCount = 0;
    u32(fieldCount);
    for (uint32_t i = 0; i < fieldCount; ++i) {
      uint32_t name = 0, length = 0;
      uint8_t kind = 0;
      u32(name);
      u8(kind);
      u32(length);
      const unsigned char* payload = _p;
      take(length);
      if (o != nullptr) readField(o, string(name), kind, payload, length);
    }
    uint8_t contents = 0;
    u8(contents);
    uint32_t a = 0, b = 0;
    switch (contents) {
      case kRawList: {
        u32(a);
        u32(b);
        const unsigned char* block = _p;
        take(static_cast<size_t>(a) * b);
        auto* list = o ? igDataList::dynamicCast(o) : nullptr;
        if (list == nullptr || !list->isRawElements() || list->elementSize() != a) {
          if (o) igReport(kReportWarning, "object archive: list of %s does not fit", o->getMeta()->getName());
          return true;
        }
        if (!list->setCount(static_cast<int32_t>(b))) return true;
        if (b > 0) std::memcpy(list->getData(), block, static_cast<size_t>(a) * b);
        return true;
      }
      case kStringList: {
        u32(a);
        auto* list = o ? igStringRefList::dynamicCast(o) : nullptr;
        for (uint32_t i = 0; i < a; ++i) {
          uint32_t s = 0;
          u32(s);
          if (list) list->append(string(s));
        }
        return true;
      }
      case kObjectList: {
        u32(a);
        auto* list = o ? igObjectList::dynamicCast(o) : nullptr;
        igMetaObject* element = list ? list->getElementType() : nullptr;
        for (uint32_t i = 0; i < a; ++i) {
          uint32_t index = 0;
          u32(index);
          igObject* item = nullptr;
          if (!reference(index, item)) return true;
          if (list == nullptr) continue;
          if (item != nullptr && element != nullptr && !item->isOfType(element)) {
            damaged(qplat::formatString("%s in a list of %s", item->getMeta()->getName(), element->getName()));
            return true;
          }
          list->append(item);
        }
        return true;
      }
      default:
        return true;
    }
  }

  void readField(igObject* o, const char* name, uint8_t kind, const unsigned char* payload, uint32_t length) {
    igMetaField* f = name ? o->getMeta()->getMetaField(name) : nullptr;
    if (f == nullptr || !isWritten(f) || static_cast<uint8_t>(f->getKind()) != kind) {
      igReport(kReportWarning, "object archive: field %s of %s skipped", shown(name).c_str(), o->getMeta()->getName());
      return;
    }
    const auto index = [&](uint32_t at) { return le32(payload + at); };
    if (f->getKind() == igFieldKind::String) {
      if (length == 4) static_cast<igStringMetaField*>(f)->set(o, string(index(0)));
    } else if (isStringArray(f)) {
      auto* a = static_cast<igStringArrayMetaField*>(f);
      for (int32_t e = 0; e < a->getElementCount() && static_cast<uint32_t>(e) < length / 4; ++e)
        a->set(o, e, string(index(static_cast<uint32_t>(e) * 4)));
    } else if (isRefArray(f)) {
      auto* a = static_cast<igObjectRefArrayMetaField*>(f);
      for (int32_t e = 0; e < a->getElementCount() && static_cast<uint32_t>(e) < length / 4; ++e) {
        igObject* target = nullptr;
        if (!reference(index(static_cast<uint32_t>(e) * 4), target)) return;
        if (target == nullptr && a->getConstruct()) {
          damaged(qplat::formatString("field %s of %s holds no object", name, o->getMeta()->getName()));
          return;
        }
        if (!a->set(o, e, target)) {
          damaged(qplat::formatString("%s does not fit field %s of %s",
                                      target ? target->getMeta()->getName() : "(none)", name, o->getMeta()->getName()));
          return;
        }
      }
    } else if (f->getKind() == igFieldKind::ObjectRef) {
      if (length != 4) return;
      auto* r = static_cast<igObjectRefMetaField*>(f);
      igObject* target = nullptr;
      if (!reference(index(0), target)) return;
      if (target == nullptr && r->getConstruct()) {
        damaged(qplat::formatString("field %s of %s holds no object", name, o->getMeta()->getName()));
      } else if (!r->set(o, target)) {
        damaged(qplat::formatString("%s does not fit field %s of %s", target ? target->getMeta()->getName() : "(none)",
                                    name, o->getMeta()->getName()));
      }
    } else if (!f->copyIn(o, payload, static_cast<int32_t>(length))) {
      igReport(kReportWarning, "object archive: value of field %s of %s skipped", name, o->getMeta()->getName());
    }
  }

  // A cycle of counted references would never be freed: the reference that closes one is cut.
  struct Edge {
    igObjectRefMetaField* field;       // null: slot of an object list or of an array
    igObjectRefArrayMetaField* array;  // the array whose element `slot` is meant
    int32_t slot;
  };
  static void edgesOf(igObject* o, std::vector<Edge>& edges) {
    edges.clear();
    igMetaObject* meta = o->getMeta();
    for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
      igMetaField* f = meta->getIndexedMetaField(i);
      if (f->getKind() == igFieldKind::ObjectRef && static_cast<igObjectRefMetaField*>(f)->getRefCounted())
        edges.push_back({static_cast<igObjectRefMetaField*>(f), nullptr, 0});
      if (isRefArray(f) && static_cast<igObjectRefArrayMetaField*>(f)->getRefCounted()) {
        auto* a = static_cast<igObjectRefArrayMetaField*>(f);
        for (int32_t k = 0; k < a->getElementCount(); ++k) edges.push_back({nullptr, a, k});
      }
    }
    if (auto* list = igObjectList::dynamicCast(o))
      for (int32_t k = 0; k < list->getCount(); ++k) edges.push_back({nullptr, nullptr, k});
  }
  static igObject* target(igObject* o, const Edge& e) {
    if (e.field) return e.field->get(o);
    if (e.array) return e.array->get(o, e.slot);
    return igObjectList::dynamicCast(o)->get(e.slot);
  }
  void cut(igObject* o, const Edge& e) {
    // A field its class always fills cannot be left empty: the archive is damaged (the cut is
    // still made, so that the objects dropped with it are freed).
    const igMetaField* field = e.field ? static_cast<const igMetaField*>(e.field) : e.array;
    const bool filled = e.field ? e.field->getConstruct() : e.array && e.array->getConstruct();
    if (filled) {
      damaged(
          qplat::formatString("a reference cycle through field %s of %s", field->getName(), o->getMeta()->getName()));
    } else {
      igReport(kReportWarning, "object archive: a reference cycle through %s was cut", o->getMeta()->getName());
    }
    if (e.field)
      e.field->set(o, nullptr);
    else if (e.array)
      e.array->set(o, e.slot, nullptr);
    else
      igObjectList::dynamicCast(o)->set(e.slot, nullptr);
  }
  void breakCycles() {
    std::unordered_map<const igObject*, size_t> index;
    for (size_t i = 0; i < _objects.size(); ++i)
      if (_objects[i]) index.emplace(_objects[i].get(), i);
    enum : uint8_t { kNew, kOnPath, kDone };
    std::vector<uint8_t> state(_objects.size(), kNew);
    struct Frame {
      size_t node;
      std::vector<Edge> edges;
      size_t next;
    };
    std::vector<Frame> path;
    for (size_t start = 0; start < _objects.size(); ++start) {
      if (!_objects[start] || state[start] != kNew) continue;
      path.push_back({start, {}, 0});
      edgesOf(_objects[start].get(), path.back().edges);
      state[start] = kOnPath;
      while (!path.empty()) {
        Frame& top = path.back();
        igObject* o = _objects[top.node].get();
        if (top.next == top.edges.size()) {
          state[top.node] = kDone;
          path.pop_back();
          continue;
        }
        const Edge e = top.edges[top.next++];
        igObject* t = target(o, e);
        const auto it = t ? index.find(t) : index.end();
        if (it == index.end()) continue;
        if (state[it->second] == kOnPath) {
          cut(o, e);
        } else if (state[it->second] == kNew) {
          state[it->second] = kOnPath;
          path.push_back({it->second, {}, 0});
          edgesOf(t, path.back().edges);
        }
      }
    }
  }

  const unsigned char* _p;
  const unsigned char* _end;
  std::string _source;
  std::string _damage;  // the first sign of damage met while reading object bodies
  std::vector<std::string> _strings;
  std::vector<igSmartPointer<igObject>> _objects;
};

thread_local const char* s_readingPath = nullptr;

}  // namespace igIGBFileFormat

std::string igIGBFile::writeToMemory(igObjectList* roots) {
  igIGBFileFormat::Writer writer;
  return writer.run(roots);
}

int32_t igIGBFile::write(const char* path, igObjectList* roots) {
  igIGBFileFormat::Writer writer;
  const std::string bytes = writer.run(roots);
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || path == nullptr || file->fopen(path, "wb") == nullptr) return 0;
  const int written = file->fwrite(bytes.data(), 1, bytes.size());
  const bool ok = file->fflush() == 0 && written == static_cast<int>(bytes.size());
  file->fclose();
  return ok ? static_cast<int32_t>(writer.objectCount()) : 0;
}

igSmartPointer<igObjectList> igIGBFile::readFromMemory(const void* data, size_t size) {
  if (data == nullptr) return nullptr;
  igIGBFileFormat::Reader reader(data, size, nullptr);
  return reader.run();
}

igSmartPointer<igObjectList> igIGBFile::read(const char* path) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || path == nullptr || file->fopen(path, "rb") == nullptr) return nullptr;
  const std::string bytes = file->readToEnd();
  file->fclose();
  // Objects completing themselves after the read (external images) look beside the file.
  const char* outer = igIGBFileFormat::s_readingPath;
  igIGBFileFormat::s_readingPath = path;
  igIGBFileFormat::Reader reader(bytes.data(), bytes.size(), qplat::toForwardSlashes(path).c_str());
  igSmartPointer<igObjectList> roots = reader.run();
  igIGBFileFormat::s_readingPath = outer;
  return roots;
}

const char* igIGBFile::getReadingPath() { return igIGBFileFormat::s_readingPath; }

}  // namespace Core
}  // namespace Zez
