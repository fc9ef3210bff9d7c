#include "BaseKit/data/qenPackedContainers.h"

#include <cctype>
#include <cstring>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStringRefList, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenStringRefList)

IG_IMPLEMENT_CLASS(qenPackedIntList, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenPackedIntList)

IG_IMPLEMENT_CLASS(qenPackedLongList, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenPackedLongList)

IG_IMPLEMENT_CLASS(qenPackedStringSet, BaseKit, IG_CONCRETE)
void qenPackedStringSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(changed).def(false);
}

IG_IMPLEMENT_CLASS(qenCustomPackObject, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenCustomPackObject)

IG_IMPLEMENT_CLASS(qenBuffer, BaseKit, IG_CONCRETE, IG_DEPENDS(igUnsignedCharList))
void qenBuffer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(data).construct();
}

IG_IMPLEMENT_CLASS(qenBufferList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenBuffer))
IG_NO_FIELDS(qenBufferList)

IG_IMPLEMENT_CLASS(qenPacketObjectList, BaseKit, IG_ABSTRACT, IG_DEPENDS(igObjectList))
void qenPacketObjectList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(packetObjectList).construct();
}

IG_IMPLEMENT_CLASS(qenCustomPackObjectList, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenCustomPackObjectList)

IG_IMPLEMENT_CLASS(qenPolyPackObjectList, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenPolyPackObjectList)

namespace packedContainers {

std::string lowered(const char* prefix, const char* s) {
  std::string out = std::string(prefix ? prefix : "") + (s ? s : "");
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The list object's own fields, then the count and the elements, each read by readOne until
// it returns false. A peer's count is not trusted to size the work: reading stops where the
// body ends, as an element read from nothing would only be zeros. False when the body ended
// before the count was read.
template <class ReadOne>
bool unpackListBody(qenPacketObjectList* list, CPackedData* data, ReadOne&& readOne) {
  parseOdlObject(list, data, list->getMeta());
  const int32_t count = data->GetUint16();
  int32_t i = 0;
  for (; i < count && data->GetGetIndex() < data->size(); ++i)
    if (!readOne()) return true;
  return i == count;
}

// A new T made from `meta` (the caller owns its reference), or null when `meta` does not
// make one.
template <class T>
T* createElementAs(igMetaObject* meta) {
  igObject* instance = meta ? meta->createInstance() : nullptr;
  T* typed = T::dynamicCast(instance);
  if (!typed && instance) instance->release();
  return typed;
}

}  // namespace packedContainers

// --- string and number lists -------------------------------------------------------------------------

void qenStringRefList::pack(CPackedData* data) const { packOdlStringRefList(this, data); }
void qenStringRefList::unpack(CPackedData* data) { parseOdlStringRefList(this, data); }

void qenPackedIntList::pack(CPackedData* data) const { packDataList(this, data); }
void qenPackedIntList::unpack(CPackedData* data) { parseDataList(this, data); }

void qenPackedLongList::pack(CPackedData* data) const { packDataList(this, data); }
void qenPackedLongList::unpack(CPackedData* data) { parseDataList(this, data); }

bool qenPackedStringSet::addString(const char* s) {
  const igStringRef text(packedContainers::lowered(nullptr, s).c_str());
  if (find(text.c_str()) != kNotFound) return false;
  append(text);
  _changed = true;
  return true;
}

bool qenPackedStringSet::removeString(const char* s) {
  const int32_t i = find(packedContainers::lowered(nullptr, s).c_str());
  if (i == kNotFound) return false;
  remove(i);
  _changed = true;
  return true;
}

bool qenPackedStringSet::contains(const char* s) const { return contains(nullptr, s); }

bool qenPackedStringSet::contains(const char* prefix, const char* s) const {
  return find(packedContainers::lowered(prefix, s).c_str()) != kNotFound;
}

void qenPackedStringSet::removeStrings() {
  if (getCount() == 0) return;
  removeAll();
  _changed = true;
}

// --- records -----------------------------------------------------------------------------------------------

void qenCustomPackObject::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }
void qenCustomPackObject::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

int qenBuffer::getCount() const { return _data ? _data->getCount() : 0; }

const unsigned char* qenBuffer::getArray() const { return _data ? _data->getData() : nullptr; }

void qenBuffer::setArray(const unsigned char* bytes, int n) {
  empty();
  append(bytes, n);
}

void qenBuffer::setString(const char* s) {
  const char* text = s ? s : "";
  setArray(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)) + 1);
}

const char* qenBuffer::getString() const {
  if (getCount() == 0) return "";
  return reinterpret_cast<const char*>(getArray());
}

void qenBuffer::empty() {
  if (_data) _data->setCount(0);
}

void qenBuffer::append(const unsigned char* bytes, int n) {
  if (!bytes || n <= 0) return;
  unsigned char* to = getBufferToAppend(n);
  if (to) std::memcpy(to, bytes, static_cast<size_t>(n));
}

unsigned char* qenBuffer::getBufferToAppend(int n) {
  if (n < 0) return nullptr;
  if (!_data) _data = igUnsignedCharList::_instantiateRef();
  const int32_t old = _data->getCount();
  if (static_cast<int64_t>(old) + n > INT32_MAX) return nullptr;
  if (old + n > _data->getCapacity()) {
    // Doubling keeps a run of appends linear.
    int64_t want = _data->getCapacity() > 0 ? _data->getCapacity() : 16;
    while (want < old + n) want *= 2;
    if (want > INT32_MAX) want = old + n;
    if (!_data->setCapacity(static_cast<int32_t>(want))) return nullptr;
  }
  if (!_data->setCount(old + n)) return nullptr;
  return _data->getData() + old;
}

void qenBuffer::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  const int32_t n = getCount();
  data->PutInt32(n);
  if (n > 0) data->PutData(getArray(), n);
}

void qenBuffer::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  const int32_t n = data->GetInt32();
  if (n == 0) {
    empty();
    return;
  }
  if (n < 0) return;
  // The block's tag and length only; the size comes from outside, so only bytes that are
  // really there are taken.
  data->SkipData(0);
  empty();
  if (!data->checkBounds(n)) return;
  unsigned char* to = getBufferToAppend(n);
  if (to) data->GetDataNoDebug(to, n);
}

// --- object lists ----------------------------------------------------------------------------------------------

int qenPacketObjectList::getCount() const { return _packetObjectList ? _packetObjectList->getCount() : 0; }

igObject* qenPacketObjectList::getUntyped(int i) const { return _packetObjectList->get(i); }

void qenPacketObjectList::append(igObject* obj) {
  if (!obj) return;
  igMetaObject* element = getObjectMeta();
  const bool fits = requiresExactType() ? obj->isExactly(element) : obj->isOfType(element);
  if (!fits) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "Type mismatch in packet object list of %s",
                element ? element->getName() : "NULL");
    return;
  }
  appendUnchecked(obj);
}

void qenPacketObjectList::appendUnchecked(igObject* obj) {
  if (!_packetObjectList) _packetObjectList = igObjectList::_instantiateRef();
  _packetObjectList->append(obj);
}

int qenPacketObjectList::sortedAdd(igObject* obj, qenPacketCompareFn compare) {
  if (!_packetObjectList) _packetObjectList = igObjectList::_instantiateRef();
  return _packetObjectList->sortedAdd(obj, compare, nullptr);
}

int qenPacketObjectList::sortedFind(igObject* obj, qenPacketCompareFn compare) const {
  return _packetObjectList ? _packetObjectList->sortedFind(obj, compare, nullptr) : igDataList::kNotFound;
}

int qenPacketObjectList::find(const igObject* obj) const {
  return _packetObjectList ? _packetObjectList->find(obj) : -1;
}

void qenPacketObjectList::remove(int i) {
  if (_packetObjectList) _packetObjectList->remove(i);
}

void qenPacketObjectList::removeFirst() { remove(0); }

void qenPacketObjectList::removeByValue(const igObject* obj) {
  if (_packetObjectList) _packetObjectList->removeByValue(obj);
}

void qenPacketObjectList::removeAll() {
  if (_packetObjectList) _packetObjectList->removeAll();
}

void qenPacketObjectList::concatenate(const qenPacketObjectList* other) {
  if (!other || !other->_packetObjectList) return;
  if (!_packetObjectList) _packetObjectList = igObjectList::_instantiateRef();
  _packetObjectList->concatenate(other->_packetObjectList.get());
}

void qenPacketObjectList::bubbleSort(qenPacketCompareFn compare, void* user) {
  if (_packetObjectList) _packetObjectList->bubbleSort(compare, user);
}

bool qenPacketObjectList::packHead(CPackedData* data, const char* listName) const {
  if (!packedCountFits(getCount(), listName)) return false;
  packOdlObject(this, data, getMeta());
  return true;
}

void qenPacketObjectList::pack(CPackedData* data) const {
  if (!data || !packHead(data, "qenPacketObjectList")) return;
  const int32_t count = getCount();
  data->PutUint16(static_cast<uint16_t>(count));
  igMetaObject* element = getObjectMeta();
  for (int32_t i = 0; i < count; ++i) packOdlObject(getUntyped(i), data, element);
}

void qenPacketObjectList::unpack(CPackedData* data) {
  if (!data) return;
  removeAll();
  igMetaObject* element = getObjectMeta();
  packedContainers::unpackListBody(this, data, [&] {
    igObject* instance = element ? element->createInstance() : nullptr;
    if (!instance) return false;
    parseOdlObject(instance, data, element);
    append(instance);
    instance->release();
    return true;
  });
}

void qenCustomPackObjectList::pack(CPackedData* data) const {
  if (!data || !packHead(data, "qenCustomPackObjectList")) return;
  const int32_t count = getCount();
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (const auto* element = qenCustomPackObject::dynamicCast(getUntyped(i))) element->pack(data);
  }
}

void qenCustomPackObjectList::unpack(CPackedData* data) {
  if (!data) return;
  removeAll();
  igMetaObject* element = getObjectMeta();
  packedContainers::unpackListBody(this, data, [&] {
    auto* packed = packedContainers::createElementAs<qenCustomPackObject>(element);
    if (!packed) return false;
    packed->unpack(data);
    append(packed);
    packed->release();
    return true;
  });
}

void qenPolyPackObjectList::pack(CPackedData* data) const {
  if (!data) return;
  packOdlObject(this, data, getMeta());
  const int32_t count = getCount();
  if (!packedCountFits(count, "qenPolyPackObjectList")) return;
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    igObject* element = getUntyped(i);
    data->PutInt32(static_cast<int32_t>(makeStringID(element->getMeta()->getName())));
    if (const auto* packed = qenCustomPackObject::dynamicCast(element)) packed->pack(data);
  }
}

void qenPolyPackObjectList::unpack(CPackedData* data) {
  if (!data) return;
  igMetaObject* element = getObjectMeta();
  const bool complete = packedContainers::unpackListBody(this, data, [&] {
    const int32_t id = data->GetInt32();
    igMetaObject* meta = qenMetaMap::findMetaByID(static_cast<unsigned int>(id));
    // An element body of a class we cannot build cannot be skipped (its length is not on the
    // wire), and a peer must not make us build classes the list does not hold: stop here.
    if (!meta || !element || !meta->isOfType(element) || !meta->isOfType(qenCustomPackObject::getClassTypeSafe())) {
      NETBASE_LOG(LogSevError, Log::Generic,
                  "qenPolyPackObjectList: class id %d is not a %s; the rest of the list is dropped", id,
                  element ? element->getName() : "NULL");
      data->setReadErrorFlag();  // the body is out of step from here: its call is dropped
      return false;
    }
    auto* packed = packedContainers::createElementAs<qenCustomPackObject>(meta);
    if (!packed) {
      NETBASE_LOG(LogSevError, Log::Generic, "qenPolyPackObjectList: cannot create %s; the rest of the list is dropped",
                  meta->getName());
      data->setReadErrorFlag();
      return false;
    }
    packed->unpack(data);
    appendUnchecked(packed);
    packed->release();
    return true;
  });
  // Every element carries at least its class id, so a body that ends before the count is cut.
  if (!complete) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenPolyPackObjectList: the body ends before its %s elements",
                element ? element->getName() : "NULL");
    data->setReadErrorFlag();
  }
}

}  // namespace Zez::Qen
