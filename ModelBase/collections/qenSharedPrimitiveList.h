#pragma once
// Replicated lists of numbers and of interned strings. Each list is a shared object of its own
// whose whole content travels in every create, update and database packet (a 16-bit count,
// then one raw block, or the strings one by one); there is no per-element change encoding.
#include <cstdint>

#include "ModelBase/collections/qenSpecialDbSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Packet blocks of the lists; the reader replaces the list's content.
void qenPackSharedDataList(const igDataList* list, CPackedData* data);
void qenParseSharedDataList(igDataList* list, CPackedData* data);
void qenPackSharedStringList(const igStringRefList* list, CPackedData* data);
void qenParseSharedStringList(igStringRefList* list, CPackedData* data);

// Operations shared by the number lists. `ListT` is the engine list of `_rValues`, created with
// the object (the concrete class declares the field with construct()).
template <class ListT, class T, DBType kTypeId>
class qenTSharedNumberList : public qenSpecialDbSharedObject {
  IG_TEMPLATE_FIELDS(qenTSharedNumberList)

 public:
  using ValueList = igSmartPointer<ListT>;
  IG_FIELD(ValueList, rValues);

  int getCount() const { return _rValues ? _rValues->getCount() : 0; }
  virtual int getRowCount() { return getCount(); }
  // Empties the list without marking it: the reset before a refill row by row from the database.
  virtual void clearRows() {
    if (_rValues) _rValues->setCount(0);
  }

  T get(int index) const { return inRange(index) ? _rValues->get(index) : T{}; }
  void set(int index, T value) {
    if (!inRange(index)) return;
    markDirty();
    _rValues->set(index, value);
  }
  void append(T value) {
    if (!_rValues) return;
    _rValues->append(value);
    markDirty();
  }
  void remove(int index) {
    if (!inRange(index)) return;
    _rValues->remove(index);
    markDirty();
  }
  void removeAll() {
    if (_rValues) _rValues->setCount(0);
    markDirty();
  }
  int find(T value) const {
    for (int i = 0; i < getCount(); ++i)
      if (_rValues->getData()[i] == value) return i;
    return -1;
  }
  // Grows the list to n elements with `fill`; never shrinks it.
  void setCount(int n, T fill) {
    if (!_rValues) return;
    if (n >= getCount()) _rValues->setCapacity(n);
    while (getCount() < n) {
      _rValues->append(fill);
      markDirty();
    }
  }
  ListT* getSimpleList() { return _rValues.get(); }
  const ListT* getSimpleList() const { return _rValues.get(); }
  DBType getTypeId() const { return kTypeId; }

  void preBuildPacket(CPackedData* data, qenEnums::PacketType, qenObjectListener*) override {
    qenPackSharedDataList(_rValues.get(), data);
  }
  bool preParsePacket(CPackedData* data, qenEnums::PacketType) override {
    qenParseSharedDataList(_rValues.get(), data);
    return true;
  }

 private:
  bool inRange(int index) const { return index >= 0 && index < getCount(); }
};

#define QEN_SHARED_NUMBER_LIST_(Name, ListT, T, TypeId)                                                  \
  using Name##Base = qenTSharedNumberList<ListT, T, TypeId>;                                             \
  class Name : public Name##Base {                                                                       \
    IG_DECLARE_CLASS(Name, Name##Base)                                                                   \
                                                                                                         \
   public:                                                                                               \
    void fillFieldList(qenSharedMeta* classData) override { qenSharedObject::fillFieldList(classData); } \
  };

QEN_SHARED_NUMBER_LIST_(qenSharedIntList, igIntList, int32_t, DBTypeKind::Int32)
QEN_SHARED_NUMBER_LIST_(qenSharedUnsignedIntList, igUnsignedIntList, uint32_t, DBTypeKind::UInt32)
QEN_SHARED_NUMBER_LIST_(qenSharedInt64List, igLongList, int64_t, DBTypeKind::Int64)
QEN_SHARED_NUMBER_LIST_(qenSharedFloatList, igFloatList, float, DBTypeKind::Float)
QEN_SHARED_NUMBER_LIST_(qenSharedUCharList, igUnsignedCharList, uint8_t, DBTypeKind::UInt8)

#undef QEN_SHARED_NUMBER_LIST_

// Replicated like its base, never written to the database (its class is not persistable).
class qenSharedIntListNP : public qenSharedIntList {
  IG_DECLARE_CLASS(qenSharedIntListNP, qenSharedIntList)
};

class qenSharedStringList : public qenSpecialDbSharedObject {
  IG_DECLARE_CLASS(qenSharedStringList, qenSpecialDbSharedObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, rValues);

  int getCount() const { return _rValues ? _rValues->getCount() : 0; }
  virtual int getRowCount() { return getCount(); }
  // Releases every string and empties the list without marking it.
  virtual void clearRows();

  // The null string when `index` is out of range.
  igStringRef get(int index) const;
  void set(int index, igStringRef value);
  void append(igStringRef value);
  void remove(int index);
  void removeAll();
  // By interned identity: exact, case-sensitive text equality.
  int find(igStringRef value) const;
  void setCount(int n, igStringRef fill);
  igStringRefList* getSimpleList() { return _rValues.get(); }
  const igStringRefList* getSimpleList() const { return _rValues.get(); }
  DBType getTypeId() const { return DBTypeKind::String; }

  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override { qenSharedObject::fillFieldList(classData); }

 private:
  bool inRange(int index) const { return index >= 0 && index < getCount(); }
};

class qenSharedStringListNP : public qenSharedStringList {
  IG_DECLARE_CLASS(qenSharedStringListNP, qenSharedStringList)
};

// The social model's type of string-list fields; behaves as its base.
class qenChatSharedStringList : public qenSharedStringList {
  IG_DECLARE_CLASS(qenChatSharedStringList, qenSharedStringList)
};

}  // namespace Zez::Qen
