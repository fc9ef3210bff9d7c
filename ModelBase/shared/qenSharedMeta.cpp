// Class data, the plain field descriptors and the process-wide class table.
#include "ModelBase/shared/qenSharedMeta.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/shared/qenSharedClassTable.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace qenSharedMetaTable {

struct ClassTable {
  std::vector<igSmartPointer<qenSharedMeta>> byIndex;
  std::vector<qenSharedMeta*> byDbId;
  std::vector<int> unhandled;
  std::vector<igMetaObject*> proxies;
};

ClassTable& table() {
  static ClassTable s_table;
  return s_table;
}

// Calls `fn` on each listener, index 0 upwards, holding a reference during each call.
template <class F>
void eachListener(qenObjectListenerList* list, F&& fn) {
  if (list == nullptr || list->getCount() == 0) return;
  igSmartPointer<qenObjectListenerList> hold = list;
  for (int32_t i = 0; i < hold->getCount(); ++i) {
    igSmartPointer<qenObjectListener> l = hold->get(i);
    if (l) fn(l.get());
  }
}

// As eachListener, but a null entry is removed (with `message`) and the walk stays at its index.
template <class F>
void eachListenerDroppingNull(qenSharedMeta* classData, qenObjectListenerList* list, const char* message, F&& fn) {
  if (list == nullptr || list->getCount() == 0) return;
  igSmartPointer<qenObjectListenerList> hold = list;
  int32_t i = 0;
  while (i < hold->getCount()) {
    igSmartPointer<qenObjectListener> l = hold->get(i);
    if (!l) {
      hold->remove(i);
      NETBASE_LOG(LogSevError, Log::SharedObject, message, classData->getMeta()->getName());
      continue;
    }
    fn(l.get());
    ++i;
  }
}

}  // namespace qenSharedMetaTable

// --- descriptors ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedMetaField, ModelBase, IG_CONCRETE)
void qenSharedMetaField::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(field);
  IG_F(sendInPackets).def(true);
  IG_F(sendOnUpdate).def(true);
  IG_F(storeInDb).def(true);
  IG_F(dbSize).def(0);
  IG_F(convertField);
}

igStringRef qenSharedMetaField::getName() const { return _field ? igStringRef(_field->getName()) : igStringRef(); }

igStringRef qenSharedMetaField::getDbName() {
  if (!_field) return igStringRef();
  const char* name = _field->getName();
  return igStringRef(name && name[0] ? name + 1 : name);
}

void qenSharedMetaField::setByString(qenSharedObject* object, const char* text) {
  if (_field && object && text) _field->fromText(object, text);
}

igStringRef qenSharedMetaField::getByString(qenSharedObject* object) {
  return _field && object ? _field->toText(object) : igStringRef();
}

igStringRef qenSharedMetaField::getDefault() { return _field ? _field->getDefaultText() : igStringRef(); }

void qenSharedMetaField::buildPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType,
                                     qenObjectListener*) {
  if (!_field || !object || !packet) return;
  packOdlField(object.get(), _field.get(), packet);
}

void qenSharedMetaField::parsePacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                                     bool apply) {
  if (!packet) return;
  if (type == qenEnums::PACKET_DATABASE) {
    parseDatabaseValue(object.get(), packet, apply);
    return;
  }
  if (!_field) return;
  parseOdlField(object.get(), _field.get(), _field->getSize(), packet, apply && object);
}

namespace sharedMeta {

// The stored value of a number field as a floating value; false for a kind that cannot be read.
bool readNumber(const igMetaField* field, const unsigned char* bytes, double& out) {
  auto load = [&](auto v) {
    std::memcpy(&v, bytes, sizeof(v));
    out = static_cast<double>(v);
    return true;
  };
  switch (field->getKind()) {
    case igFieldKind::Float:
      return load(float{});
    case igFieldKind::Char:
      return load(int8_t{});
    case igFieldKind::Short:
      return load(int16_t{});
    case igFieldKind::Long:
      return load(int64_t{});
    case igFieldKind::Int:
      return load(int32_t{});
    case igFieldKind::UChar:
      return load(uint8_t{});
    case igFieldKind::UInt:
      return load(uint32_t{});
    case igFieldKind::ULong:
      return load(uint64_t{});
    case igFieldKind::UShort:
      return load(uint16_t{});
    case igFieldKind::Bool:
      return load(uint8_t{});
    case igFieldKind::Enum:
      return load(int32_t{});
    default:
      return false;
  }
}

bool isConvertible(const igMetaField* field) { return field->isNumber() || field->getKind() == igFieldKind::Enum; }

}  // namespace sharedMeta

void qenSharedMetaField::parseDatabaseValue(igObject* object, CPackedData* packet, bool apply) {
  const int32_t size = _dbSize;
  if (!_field || _convertField) {
    std::vector<unsigned char> bytes(static_cast<size_t>(size > 0 ? size : 0));
    if (size > 0) packet->GetData(bytes.data(), size);
    if (!_field || !apply || !object) return;
    igMetaField* old = _convertField.get();
    if (!sharedMeta::isConvertible(old)) return;
    double value = 0;
    if (size < static_cast<int32_t>(old->getSize()) || !sharedMeta::readNumber(old, bytes.data(), value)) {
      NETBASE_LOG(LogSevError, Log::SharedObject, "couldn't resolve number field %s", old->getMeta()->getName());
      return;
    }
    if (_field->isNumber() || _field->getKind() == igFieldKind::Enum) {
      _field->setDouble(object, 0, value);
    } else if (auto* text = igStringMetaField::dynamicCast(_field.get())) {
      char buffer[64];
      std::snprintf(buffer, sizeof(buffer), "%.6f", value);
      text->set(object, buffer);
    } else {
      NETBASE_LOG(LogSevWarning, Log::SharedObject, "couldn't resolve old %s with new field %s",
                  old->getMeta()->getName(), _field->getMeta()->getName());
    }
    return;
  }
  if (static_cast<int32_t>(_field->getSize()) == size) {
    parseOdlField(object, _field.get(), size, packet, apply && object);
    return;
  }
  if (size == 0) return;
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  packet->GetData(bytes.data(), size);
  if (!apply || !object) return;
  const size_t n = std::min<size_t>(static_cast<size_t>(size), _field->getSize());
  std::memcpy(_field->addressIn(object), bytes.data(), n);
}

igSmartPointer<qenSharedMetaField> qenSharedMetaField::chooseSharedMetaField(const igMetaField* field) {
  if (field == nullptr) return nullptr;
  switch (field->getKind()) {
    case igFieldKind::Compound:
      return nullptr;
    case igFieldKind::String:
      return igSmartPointer<qenSharedMetaField>(
          igSmartPointer<qenStringSharedMetaField>(qenStringSharedMetaField::_instantiateRef()));
    case igFieldKind::Bool:
      return igSmartPointer<qenSharedMetaField>(
          igSmartPointer<qenBoolSharedMetaField>(qenBoolSharedMetaField::_instantiateRef()));
    case igFieldKind::Enum:
      return igSmartPointer<qenSharedMetaField>(
          igSmartPointer<qenEnumSharedMetaField>(qenEnumSharedMetaField::_instantiateRef()));
    case igFieldKind::ObjectRef: {
      const auto* ref = igObjectRefMetaField::dynamicCast(field);
      igMetaObject* target = ref ? ref->getMetaObject() : nullptr;
      if (target && target->isOfType(qenSharedObject::getClassTypeSafe()))
        return igSmartPointer<qenSharedMetaField>(
            igSmartPointer<qenSharedObjectRefField>(qenSharedObjectRefField::_instantiateRef()));
      return nullptr;
    }
    case igFieldKind::RawRef:
    case igFieldKind::MemoryRef:
    case igFieldKind::Struct:
      return nullptr;
    case igFieldKind::Array:
      // Strings of an array have no raw form: a class that replicates them sends them itself.
      if (static_cast<const igArrayMetaField*>(field)->getElementKind() == igFieldKind::String) return nullptr;
      return igSmartPointer<qenSharedMetaField>(qenSharedMetaField::_instantiateRef());
    default:
      return igSmartPointer<qenSharedMetaField>(qenSharedMetaField::_instantiateRef());
  }
}

IG_IMPLEMENT_CLASS(qenStringSharedMetaField, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenStringSharedMetaField)

igStringRef qenStringSharedMetaField::getByString(qenSharedObject* object) {
  igStringRef text = qenSharedMetaField::getByString(object);
  return text.isNull() ? igStringRef("") : text;
}

void qenStringSharedMetaField::buildPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType,
                                           qenObjectListener*) {
  auto* text = igStringMetaField::dynamicCast(getField());
  if (text == nullptr || !object || !packet) return;
  packOdlStringField(object.get(), text, packet);
}

void qenStringSharedMetaField::parsePacket(igSmartPointer<igObject> object, CPackedData* packet,
                                           qenEnums::PacketType type, bool apply) {
  if (!packet) return;
  auto* text = igStringMetaField::dynamicCast(getField());
  if (text == nullptr) {
    // A stored string of a field that is gone is consumed.
    if (type == qenEnums::PACKET_DATABASE && !getField()) packet->GetString();
    return;
  }
  parseOdlStringField(object.get(), text, packet, apply && object);
}

IG_IMPLEMENT_CLASS(qenBoolSharedMetaField, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenBoolSharedMetaField)

igStringRef qenBoolSharedMetaField::getByString(qenSharedObject* object) {
  auto* b = igBoolMetaField::dynamicCast(getField());
  if (b == nullptr || object == nullptr) return igStringRef();
  return igStringRef(b->get(object) ? "1" : "0");
}

igStringRef qenBoolSharedMetaField::getDefault() {
  igStringRef base = qenSharedMetaField::getDefault();
  return igStringRef(base.c_str() && qplat::_stricmp(base.c_str(), "true") == 0 ? "1" : "0");
}

IG_IMPLEMENT_CLASS(qenEnumSharedMetaField, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenEnumSharedMetaField)

igStringRef qenEnumSharedMetaField::getByString(qenSharedObject* object) {
  auto* e = igEnumMetaField::dynamicCast(getField());
  if (e == nullptr || object == nullptr) return igStringRef();
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%d", e->get(object));
  return igStringRef(buffer);
}

igStringRef qenEnumSharedMetaField::getDefault() {
  auto* e = igEnumMetaField::dynamicCast(getField());
  if (e == nullptr || !e->hasDefault()) return igStringRef();
  igStringRef name = e->getDefaultText();
  igMetaEnum* metaEnum = e->getMetaEnum();
  int32_t value = 0;
  if (metaEnum == nullptr || name.isNull() || metaEnum->getEnumValue(name.c_str(), &value) != 0) return igStringRef();
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%d", value);
  return igStringRef(buffer);
}

IG_IMPLEMENT_CLASS(qenSharedMetaFieldList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenSharedMetaField))
IG_NO_FIELDS(qenSharedMetaFieldList)

// --- class data ----------------------------------------------------------------------------------------

uint32_t qenSharedMeta::_idOffset = 0;

IG_IMPLEMENT_CLASS(qenSharedMeta, ModelBase, IG_CONCRETE,
                   IG_DEPENDS(qenSharedMetaFieldList, qenObjectListenerList, qenSOProxyResolver))
void qenSharedMeta::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(iGMetaObject);
  IG_F(fieldList).construct();
  IG_F(dbId).def(-1);
  IG_F(nextId).def(0);
  IG_F(new).def(false);
  IG_F(persistent).def(false);
  IG_F(sendInPackets).def(true);
  IG_F(udpUpdates).def(false);
  IG_F(usePersistentIds).def(false);
  IG_F(explicitIds).def(false);
  IG_F(metaProxy);
  IG_F(abstractProxy);
  IG_F(listeners).construct();
  IG_F(constructFields).construct();
  IG_F(allowUpdates).def(true);
  IG_F(convertMeta);
  IG_F(convertObjectsProcessType).def(qenEnums::Unknown_Server);
  IG_F(convertMetaProcessType).def(qenEnums::Unknown_Server);
  IG_F(allConverted).def(false);
  IG_F(isConverting).def(false);
  IG_F(readFromDatabase).def(0);
  IG_F(writtenToDatabase).def(0);
  IG_F(addedToDatabase).def(0);
  IG_F(removedToDatabase).def(0);
  IG_F(createPackets).def(0);
  IG_F(updatePackets).def(0);
  IG_F(destroyPackets).def(0);
  IG_F(createTime).def(0u);
  IG_F(updateTime).def(0u);
  IG_F(destroyTime).def(0u);
  IG_F(createSize).def(0u);
  IG_F(eventSize).def(0u);
  IG_F(updateSize).def(0u);
  IG_F(destroySize).def(0u);
}

const char* qenSharedMeta::getName() const { return _iGMetaObject ? _iGMetaObject->getName() : nullptr; }

void qenSharedMeta::setIGMetaObject(igMetaObject* meta) {
  _iGMetaObject = meta;
  if (meta) _persistent = meta->getPersistable();
}

int qenSharedMeta::reserveNextId() {
  if (_nextId == 0) _nextId = static_cast<int32_t>(_idOffset);
  return _nextId++;
}

void qenSharedMeta::reserveId(int id) {
  if (_nextId <= id) _nextId = id + 1;
}

int32_t qenSharedMeta::findFieldIndex(const igMetaField* field) const {
  if (field == nullptr || !_fieldList) return -1;
  for (int32_t i = 0; i < _fieldList->getCount(); ++i)
    if (_fieldList->get(i)->getField() == field) return i;
  return -1;
}

qenSharedMetaField* qenSharedMeta::getField(const igMetaField* field) const {
  const int32_t i = findFieldIndex(field);
  return i < 0 ? nullptr : _fieldList->get(i);
}

void qenSharedMeta::removeField(const igMetaField* field) {
  const int32_t i = findFieldIndex(field);
  if (i >= 0) _fieldList->remove(i);
  qenSharedMetaField::layoutChanged();
}

void qenSharedMeta::setFieldLevel(const igMetaField* field, bool sendOnUpdate, bool storeInDb) {
  if (qenSharedMetaField* d = getField(field)) {
    d->setSendOnUpdate(sendOnUpdate);
    d->setStoreInDb(storeInDb);
  }
}

void qenSharedMeta::setFieldAsChild(const igMetaField* field, bool value) {
  if (auto* ref = qenSharedObjectRefField::dynamicCast(getField(field))) ref->setIsChild(value);
}

void qenSharedMeta::setUsePersistentIds(bool value) {
  if (qenSharedMetaField* d = getField(qenSharedObject::getIdMetaField())) d->setStoreInDb(value && !isTopLevelDB());
  _usePersistentIds = value;
}

void qenSharedMeta::addListener(qenObjectListener* listener) {
  if (listener == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Somebody passed a NULL listener to qenSharedMeta");
    return;
  }
  _listeners->appendUnique(listener);
}

void qenSharedMeta::removeListener(qenObjectListener* listener) {
  if (listener == nullptr || !_listeners->removeByValue(listener))
    NETBASE_LOG(LogSevError, Log::SharedObject, "Somebody passed an invalid listener to qenSharedMeta::removeListener");
}

void qenSharedMeta::createAllListeners(qenSharedObject* object) {
  qenSharedMetaTable::eachListener(_listeners, [&](qenObjectListener* l) { l->send(object); });
}

void qenSharedMeta::destroyAllListeners(qenSharedObject* object) {
  qenSharedMetaTable::eachListener(_listeners, [&](qenObjectListener* l) { l->destroy(object); });
}

void qenSharedMeta::predestroyAllListeners(qenSharedObject* object) {
  qenSharedMetaTable::eachListener(_listeners, [&](qenObjectListener* l) { l->preDestroy(object); });
}

void qenSharedMeta::sendToListeners(qenSharedObject* object, CPackedData* packet) {
  qenSharedMetaTable::eachListener(
      _listeners, [&](qenObjectListener* l) { l->sendPacket(object, packet, true, qenEnums::Client); });
}

void qenSharedMeta::updateAllListeners(qenSharedObject* object) {
  qenSharedMetaTable::eachListenerDroppingNull(
      this, _listeners, "qenSharedObject::updateAllListeners an object of type %s found a NULL listener in its list",
      [&](qenObjectListener* l) { l->update(object, nullptr); });
}

void qenSharedMeta::eventAllListeners(qenSharedObject* object, qenSharedEvent* sharedEvent) {
  qenSharedMetaTable::eachListenerDroppingNull(
      this, _listeners, "qenSharedObject::eventAllListeners an object of type %s found a NULL listener in its list",
      [&](qenObjectListener* l) { l->event(object, sharedEvent); });
}

namespace sharedMeta {

uint32_t s_layoutGeneration = 1;

}  // namespace sharedMeta

uint32_t qenSharedMetaField::layoutGeneration() { return sharedMeta::s_layoutGeneration; }
void qenSharedMetaField::layoutChanged() { ++sharedMeta::s_layoutGeneration; }

void qenSharedMetaField::setSendInPackets(bool value) {
  _sendInPackets = value;
  layoutChanged();
}

void qenSharedMetaField::setSendOnUpdate(bool value) {
  _sendOnUpdate = value;
  layoutChanged();
}

void qenSharedMetaField::setStoreInDb(bool value) {
  _storeInDb = value;
  layoutChanged();
}

namespace sharedMeta {

bool selected(const qenSharedMetaField* d, qenEnums::PacketType type) {
  switch (type) {
    case qenEnums::PACKET_DATABASE:
      return d->getStoreInDb();
    case qenEnums::PACKET_CREATE:
      return d->getSendInPackets();
    default:
      return d->getSendInPackets() && d->getSendOnUpdate();
  }
}

// Descriptors of exactly these classes write and read as their base does.
enum class Direct { None, Value, Text };

Direct directKind(const qenSharedMetaField* d) {
  const igMetaObject* meta = d->getMeta();
  if (meta == qenSharedMetaField::getClassMeta() || meta == qenBoolSharedMetaField::getClassMeta() ||
      meta == qenEnumSharedMetaField::getClassMeta())
    return Direct::Value;
  if (meta == qenStringSharedMetaField::getClassMeta()) return Direct::Text;
  return Direct::None;
}

// One value field as one data block of its exact width, straight from and into the object's
// memory. Booleans (whose byte is normalised), read-only and oversized fields take the general
// packing.
bool isDirectValue(const igMetaField* field) {
  return field->getKind() != igFieldKind::Bool && !field->isReadOnly() && field->getSize() <= kIgRawScratchSize;
}

void writeValue(const igObject* object, igMetaField* field, CPackedData* packet) {
  if (!isDirectValue(field)) {
    packOdlField(object, field, packet);
    return;
  }
  packet->PutData(field->addressIn(object), field->getSize());
}

void readValue(igObject* object, igMetaField* field, CPackedData* packet, bool apply) {
  const int size = field->getSize();
  // A value is exactly as wide as its field: one the message does not hold is read past the
  // end like any fixed-width value, so the reader can tell that the message ran short.
  const int need = size + (packet->isDebug() ? 5 : 0);
  if (packet->GetGetIndex() != 0 && !packet->checkBounds(need)) {
    packet->setGetIndex(packet->GetGetIndex() + static_cast<uint32_t>(need));
    return;
  }
  if (!isDirectValue(field)) {
    parseOdlField(object, field, size, packet, apply);
    return;
  }
  NETBASE_LOG(LogSevDetail, Log::Database, "\tParsing field %s.  Size %d.", field->getName(), size);
  if (apply) {
    packet->GetData(field->addressIn(object), size);
  } else {
    packet->SkipData(size);
  }
}

}  // namespace sharedMeta

void qenSharedMeta::buildObjectPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                                      qenObjectListener* listener) {
  using namespace sharedMeta;
  const int32_t n = getFieldCount();
  for (int32_t i = 0; i < n; ++i) {
    qenSharedMetaField* d = _fieldList->get(i);
    if (!selected(d, type)) continue;
    // The value kinds that override nothing are written here without the virtual round trip.
    if (type != qenEnums::PACKET_DATABASE && d->getField() && object && packet) {
      const Direct direct = directKind(d);
      if (direct == Direct::Value) {
        writeValue(object.get(), d->getField(), packet);
        continue;
      }
      if (direct == Direct::Text) {
        if (auto* text = igStringMetaField::dynamicCast(d->getField())) packOdlStringField(object.get(), text, packet);
        continue;
      }
    }
    d->buildPacket(object, packet, type, listener);
  }
}

void qenSharedMeta::parseObjectPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                                      bool apply) {
  parseHeldObjectPacket(object.get(), packet, type, apply);
}

const qenSharedMeta::PacketPlan& qenSharedMeta::packetPlan(qenEnums::PacketType type) {
  using namespace sharedMeta;
  PacketPlan& plan = type == qenEnums::PACKET_CREATE ? _createPlan : _updatePlan;
  const uint32_t generation = qenSharedMetaField::layoutGeneration();
  if (plan.generation == generation && plan.list == _fieldList.get() && plan.count == getFieldCount()) return plan;
  plan.steps.clear();
  for (int32_t i = 0; i < getFieldCount(); ++i) {
    qenSharedMetaField* d = _fieldList->get(i);
    if (!selected(d, type)) continue;
    PacketStep step{0, 0, PacketStep::Descriptor, d};
    if (igMetaField* field = d->getField()) {
      const Direct direct = directKind(d);
      step.offset = field->getOffset();
      step.size = field->getSize();
      if (direct == Direct::Value) step.op = isDirectValue(field) ? PacketStep::Raw : PacketStep::Packed;
      // A plain boolean: one byte, normalised as the field's own copy would.
      if (step.op == PacketStep::Packed && field->getMeta() == igBoolMetaField::getClassMeta() &&
          !field->isReadOnly() && step.size == 1)
        step.op = PacketStep::Bool;
      if (direct == Direct::Text)
        step.op = igStringMetaField::dynamicCast(field) != nullptr ? PacketStep::Text : PacketStep::Nothing;
    }
    plan.steps.push_back(step);
  }
  plan.generation = generation;
  plan.list = _fieldList.get();
  plan.count = getFieldCount();
  return plan;
}

void qenSharedMeta::parseHeldObjectPacket(igObject* object, CPackedData* packet, qenEnums::PacketType type,
                                          bool apply) {
  using namespace sharedMeta;
  // Messages past their header, without debug tags and with the per-field trace off follow the
  // class's plan; anything else takes the general walk below, which reads the same bytes.
  if (type != qenEnums::PACKET_DATABASE && object != nullptr && packet != nullptr && packet->GetGetIndex() != 0 &&
      !packet->isDebug() && !(theLogger && theLogger->CheckConditional(Log::Database, LogSevDetail))) {
    char* base = reinterpret_cast<char*>(object);
    for (const PacketStep& step : packetPlan(type).steps) {
      switch (step.op) {
        case PacketStep::Raw:
          // A value the message does not hold moves the read position past the end, so the
          // reader can tell that the message ran short.
          if (!packet->checkBounds(step.size)) {
            packet->setGetIndex(packet->GetGetIndex() + static_cast<uint32_t>(step.size));
          } else if (apply) {
            packet->GetDataNoDebug(base + step.offset, step.size);
          } else {
            packet->SkipDataNoDebug(step.size);
          }
          break;
        case PacketStep::Bool:
          if (!packet->checkBounds(1)) {
            packet->setGetIndex(packet->GetGetIndex() + 1);
          } else {
            const bool value = packet->GetUint8NoDebug() != 0;
            if (apply) std::memcpy(base + step.offset, &value, 1);
          }
          break;
        case PacketStep::Packed:
          readValue(object, step.descriptor->getField(), packet, apply);
          break;
        case PacketStep::Text:
          parseOdlStringField(object, static_cast<igStringMetaField*>(step.descriptor->getField()), packet, apply);
          break;
        case PacketStep::Descriptor:
          step.descriptor->parsePacket(igSmartPointer<igObject>(object), packet, type, apply);
          break;
        case PacketStep::Nothing:
          break;
      }
    }
    return;
  }
  const int32_t n = getFieldCount();
  for (int32_t i = 0; i < n; ++i) {
    qenSharedMetaField* d = _fieldList->get(i);
    if (selected(d, type)) {
      if (type != qenEnums::PACKET_DATABASE && d->getField() && packet) {
        const Direct direct = directKind(d);
        if (direct == Direct::Value) {
          readValue(object, d->getField(), packet, apply && object);
          continue;
        }
        if (direct == Direct::Text) {
          if (auto* text = igStringMetaField::dynamicCast(d->getField()))
            parseOdlStringField(object, text, packet, apply && object);
          continue;
        }
      }
      d->parsePacket(igSmartPointer<igObject>(object), packet, type, apply);
    } else if (type == qenEnums::PACKET_DATABASE) {
      if (auto* shared = qenSharedObject::dynamicCast(object)) d->addToDatabase(shared);
    }
  }
}

void qenSharedMeta::destroyChildren(qenSharedObject* object, qenObjectListener* listener) {
  for (int32_t i = 0; i < getFieldCount(); ++i)
    if (_fieldList->get(i)->getSendInPackets()) _fieldList->get(i)->destroyChildren(object, listener);
}

void qenSharedMeta::sendAllChildren(qenSharedObject* object, qenObjectListener* listener) {
  for (int32_t i = 0; i < getFieldCount(); ++i)
    if (_fieldList->get(i)->getSendInPackets()) _fieldList->get(i)->sendChild(object, listener);
}

void qenSharedMeta::preRelease(igObject* object) {
  for (int32_t i = 0; i < getFieldCount(); ++i) _fieldList->get(i)->preRelease(object);
}

void qenSharedMeta::callPostReadFromDatabase(qenSharedObject* object) {
  for (int32_t i = 0; i < getFieldCount(); ++i) _fieldList->get(i)->callPostReadFromDatabase(object);
}

void qenSharedMeta::addToDatabase(qenSharedObject* object) {
  for (int32_t i = 0; i < getFieldCount(); ++i) _fieldList->get(i)->addToDatabase(object);
}

void qenSharedMeta::postDbWrite(qenSharedObject* object, bool onlyIfDirty) {
  for (int32_t i = 0; i < getFieldCount(); ++i)
    if (_fieldList->get(i)->getStoreInDb()) _fieldList->get(i)->postDbWrite(object, onlyIfDirty);
}

void qenSharedMeta::postDbRemove(qenSharedObject* object) {
  for (int32_t i = 0; i < getFieldCount(); ++i)
    if (_fieldList->get(i)->getStoreInDb()) _fieldList->get(i)->postDbRemove(object);
}

void qenSharedMeta::resetStats() {
  _readFromDatabase = _writtenToDatabase = _addedToDatabase = _removedToDatabase = 0;
  _createPackets = _updatePackets = _destroyPackets = 0;
  _createTime = _updateTime = _destroyTime = 0;
  _createSize = _eventSize = _updateSize = _destroySize = 0;
}

// --- class table (statics of qenSharedObject) -----------------------------------------------------------

int qenSharedObject::getClassCount() { return static_cast<int>(qenSharedMetaTable::table().byIndex.size()); }

qenSharedMeta* qenSharedObject::getClass(int index) {
  auto& byIndex = qenSharedMetaTable::table().byIndex;
  return index >= 0 && static_cast<size_t>(index) < byIndex.size() ? byIndex[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

qenSharedMeta* qenSharedObject::getClassSharedMeta(igMetaObject* meta) {
  return meta ? getClass(meta->getIndexSlot()) : nullptr;
}

qenSharedMeta* qenSharedObject::getClassByDbId(int dbId) {
  auto& t = qenSharedMetaTable::table();
  const auto slot = static_cast<size_t>(static_cast<uint32_t>(dbId));
  if (slot < t.byDbId.size() && t.byDbId[slot] != nullptr) return t.byDbId[slot];
  qenSharedMeta* found = nullptr;
  for (auto& c : t.byIndex) {
    if (c->getDbId() == dbId) {
      found = c.get();
      break;
    }
  }
  if (found == nullptr) return nullptr;
  if (t.byDbId.size() < slot + 1) t.byDbId.resize(slot + 1, nullptr);
  t.byDbId[slot] = found;
  return found;
}

int qenSharedObject::getClassIndexByName(const char* name) {
  igMetaObject* meta = name ? qenMetaMap::findMeta(name) : nullptr;
  return meta ? meta->getIndexSlot() : -1;
}

const char* qenSharedObject::getClassNameByIndex(int index) {
  qenSharedMeta* c = getClass(index);
  return c ? c->getName() : nullptr;
}

bool qenSharedObject::isUnhandledClass(int dbId) {
  for (int id : qenSharedMetaTable::table().unhandled)
    if (id == dbId) return true;
  return false;
}

void qenSharedObject::registerUnhandledClass(int dbId) { qenSharedMetaTable::table().unhandled.push_back(dbId); }

int qenSharedObject::getUnhandledClassCount() { return static_cast<int>(qenSharedMetaTable::table().unhandled.size()); }

int qenSharedObject::getClassCreateCount(int index) { return getClass(index)->getCreatePackets(); }
int qenSharedObject::getClassUpdateCount(int index) { return getClass(index)->getUpdatePackets(); }
int qenSharedObject::getClassDestroyCount(int index) { return getClass(index)->getDestroyPackets(); }
unsigned qenSharedObject::getClassCreateTime(int index) { return getClass(index)->getCreateTime(); }
unsigned qenSharedObject::getClassUpdateTime(int index) { return getClass(index)->getUpdateTime(); }
unsigned qenSharedObject::getClassDestroyTime(int index) { return getClass(index)->getDestroyTime(); }
unsigned qenSharedObject::getClassCreateSize(int index) { return getClass(index)->getCreateSize(); }
unsigned qenSharedObject::getClassEventSize(int index) { return getClass(index)->getEventSize(); }
unsigned qenSharedObject::getClassUpdateSize(int index) { return getClass(index)->getUpdateSize(); }
unsigned qenSharedObject::getClassDestroySize(int index) { return getClass(index)->getDestroySize(); }
void qenSharedObject::clearClassStats(int index) { getClass(index)->resetStats(); }
void qenSharedObject::clearAllClassStats() {
  for (auto& c : qenSharedMetaTable::table().byIndex) c->resetStats();
}
bool qenSharedObject::getClassAllowUpdates(int index) { return getClass(index)->getAllowUpdates(); }
void qenSharedObject::setClassAllowUpdates(int index, bool value) { getClass(index)->setAllowUpdates(value); }

int qenSharedObject::getMaxUpdateSizeClass() {
  int best = -1;
  unsigned bestSize = 0;
  const int n = getClassCount();
  for (int i = 0; i < n; ++i) {
    const unsigned size = getClass(i)->getUpdateSize();
    if (size > bestSize) {
      bestSize = size;
      best = i;
    }
  }
  return best;
}

// Registration's access to the table (qenClassRegistrar.cpp).
namespace qenSharedMetaTable {

int appendClass(qenSharedMeta* classData) {
  auto& t = table();
  t.byIndex.emplace_back(classData);
  return static_cast<int>(t.byIndex.size()) - 1;
}

void storeByDbId(int dbId, qenSharedMeta* classData) {
  auto& t = table();
  const auto slot = static_cast<size_t>(static_cast<uint32_t>(dbId));
  if (t.byDbId.size() < slot + 1) t.byDbId.resize(slot + 1, nullptr);
  t.byDbId[slot] = classData;
}

qenSharedMeta* entryByDbId(int dbId, bool& inRange) {
  auto& t = table();
  const auto slot = static_cast<size_t>(static_cast<uint32_t>(dbId));
  inRange = slot < t.byDbId.size();
  return inRange ? t.byDbId[slot] : nullptr;
}

size_t byDbIdLength() { return table().byDbId.size(); }

void noteProxyClass(igMetaObject* proxyClass) { table().proxies.push_back(proxyClass); }

void clearAll() {
  auto& t = table();
  for (auto& c : t.byIndex)
    if (igMetaObject* meta = c->getIGMetaObject()) meta->setIndexSlot(-1);
  for (igMetaObject* proxy : t.proxies) proxy->setIndexSlot(-1);
  std::vector<igMetaObject*>().swap(t.proxies);
  std::vector<igSmartPointer<qenSharedMeta>>().swap(t.byIndex);
  std::vector<qenSharedMeta*>().swap(t.byDbId);
  std::vector<int>().swap(t.unhandled);
}

}  // namespace qenSharedMetaTable

}  // namespace Zez::Qen
