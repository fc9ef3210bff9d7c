#include "ModelBase/collections/qenSharedPrimitiveList.h"

#include <cstring>

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

#define QEN_IMPLEMENT_SHARED_NUMBER_LIST_(Name, ListT)                \
  IG_IMPLEMENT_CLASS(Name, ModelBase, IG_CONCRETE, IG_DEPENDS(ListT)) \
  void Name::arkRegisterInitialize() {                                \
    igFieldBuilder<Self> f;                                           \
    IG_F(rValues).construct();                                        \
  }

QEN_IMPLEMENT_SHARED_NUMBER_LIST_(qenSharedIntList, igIntList)
QEN_IMPLEMENT_SHARED_NUMBER_LIST_(qenSharedUnsignedIntList, igUnsignedIntList)
QEN_IMPLEMENT_SHARED_NUMBER_LIST_(qenSharedInt64List, igLongList)
QEN_IMPLEMENT_SHARED_NUMBER_LIST_(qenSharedFloatList, igFloatList)
QEN_IMPLEMENT_SHARED_NUMBER_LIST_(qenSharedUCharList, igUnsignedCharList)

#undef QEN_IMPLEMENT_SHARED_NUMBER_LIST_

IG_IMPLEMENT_CLASS(qenSharedIntListNP, ModelBase, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSharedIntListNP)

IG_IMPLEMENT_CLASS(qenSharedStringList, ModelBase, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenSharedStringList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rValues).construct();
}

IG_IMPLEMENT_CLASS(qenSharedStringListNP, ModelBase, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSharedStringListNP)

IG_IMPLEMENT_CLASS(qenChatSharedStringList, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenChatSharedStringList)

// --- packet blocks ----------------------------------------------------------------------------------

void qenPackSharedDataList(const igDataList* list, CPackedData* data) {
  if (data == nullptr) return;
  if (list == nullptr) {
    data->PutUint16(0);
    return;
  }
  packDataList(list, data);
}

void qenParseSharedDataList(igDataList* list, CPackedData* data) {
  if (data == nullptr) return;
  if (list == nullptr) {
    data->GetUint16();
    return;
  }
  parseDataList(list, data);
}

void qenPackSharedStringList(const igStringRefList* list, CPackedData* data) {
  if (data == nullptr) return;
  if (list == nullptr) {
    data->PutUint16(0);
    return;
  }
  packOdlStringRefList(list, data);
}

void qenParseSharedStringList(igStringRefList* list, CPackedData* data) {
  if (data == nullptr) return;
  if (list == nullptr) {
    const int32_t count = data->GetUint16();
    for (int32_t i = 0; i < count && data->GetGetIndex() < data->size(); ++i) data->GetString();
    return;
  }
  list->removeAll();
  parseOdlStringRefList(list, data);
}

// --- string list ------------------------------------------------------------------------------------

void qenSharedStringList::clearRows() {
  if (!_rValues) return;
  for (int32_t i = 0; i < _rValues->getCount(); ++i) _rValues->set(i, nullptr);
  _rValues->setCount(0);
}

igStringRef qenSharedStringList::get(int index) const {
  return inRange(index) ? _rValues->getRef(index) : igStringRef();
}

void qenSharedStringList::set(int index, igStringRef value) {
  if (!inRange(index)) return;
  markDirty();
  _rValues->set(index, value.c_str());
}

void qenSharedStringList::append(igStringRef value) {
  if (!_rValues) return;
  _rValues->append(value);
  markDirty();
}

void qenSharedStringList::remove(int index) {
  if (!inRange(index)) return;
  _rValues->remove(index);
  markDirty();
}

void qenSharedStringList::removeAll() {
  if (_rValues) _rValues->setCount(0);
  markDirty();
}

int qenSharedStringList::find(igStringRef value) const {
  for (int i = 0; i < getCount(); ++i)
    if (_rValues->getRef(i) == value) return i;
  return -1;
}

void qenSharedStringList::setCount(int n, igStringRef fill) {
  if (!_rValues) return;
  if (n >= getCount()) _rValues->setCapacity(n);
  while (getCount() < n) {
    _rValues->append(fill);
    markDirty();
  }
}

void qenSharedStringList::preBuildPacket(CPackedData* data, qenEnums::PacketType, qenObjectListener*) {
  qenPackSharedStringList(_rValues.get(), data);
}

bool qenSharedStringList::preParsePacket(CPackedData* data, qenEnums::PacketType) {
  qenParseSharedStringList(_rValues.get(), data);
  return true;
}

}  // namespace Zez::Qen
