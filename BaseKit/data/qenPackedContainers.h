#pragma once
// Engine classes that write themselves into a CPackedData body and read themselves back:
// string and number lists, a byte buffer, records with their own packing, and three kinds of
// object lists (elements packed field by field, by themselves, or of mixed classes with a
// class id before each). Counts travel as unsigned 16-bit values.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

class CPackedData;

namespace Zez::Qen {

class qenStringRefList : public igStringRefList {
  IG_DECLARE_CLASS(qenStringRefList, igStringRefList)

 public:
  void pack(CPackedData* data) const;
  // Appends to the entries already held.
  void unpack(CPackedData* data);
};

class qenPackedIntList : public igIntList {
  IG_DECLARE_CLASS(qenPackedIntList, igIntList)

 public:
  void pack(CPackedData* data) const;
  // Replaces the contents.
  void unpack(CPackedData* data);
};

class qenPackedLongList : public igLongList {
  IG_DECLARE_CLASS(qenPackedLongList, igLongList)

 public:
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);
};

// Lower-case interned strings, each once; look-ups compare pool pointers.
class qenPackedStringSet : public qenStringRefList {
  IG_DECLARE_CLASS(qenPackedStringSet, qenStringRefList)

 public:
  IG_FIELD(bool, changed);
  IG_GETSET(changed, Changed)

  bool addString(const char* s);
  bool removeString(const char* s);
  bool contains(const char* s) const;
  bool contains(const char* prefix, const char* s) const;
  void removeStrings();
};

class qenCustomPackObject : public igObject {
  IG_DECLARE_CLASS(qenCustomPackObject, igObject)

 public:
  // The persistent fields; subclasses write whatever form they need.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};

class qenBuffer : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenBuffer, qenCustomPackObject)

 public:
  IG_FIELD(igSmartPointer<igUnsignedCharList>, data);

  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  virtual int getCount() const;

  const unsigned char* getArray() const;
  void setArray(const unsigned char* bytes, int n);
  // The text and its terminating zero.
  void setString(const char* s);
  // The empty string when the buffer is empty.
  const char* getString() const;
  void empty();
  void append(const unsigned char* bytes, int n);
  // Grows the count by n and returns the first new byte for the caller to fill; null when
  // refused.
  unsigned char* getBufferToAppend(int n);
};

class qenBufferList : public igTObjectList<qenBuffer> {
  IG_DECLARE_CLASS(qenBufferList, igTObjectList<qenBuffer>)
};

// Comparators receive pointers to two element slots and the caller's argument.
using qenPacketCompareFn = int (*)(const void*, const void*, void*);

// Elements of one class packed field by field, with the fields of the declared element class.
class qenPacketObjectList : public igObject {
  IG_DECLARE_CLASS(qenPacketObjectList, igObject)

 public:
  IG_FIELD(igSmartPointer<igObjectList>, packetObjectList);

  virtual igMetaObject* getObjectMeta() const = 0;
  virtual void pack(CPackedData* data) const;
  // Replaces the contents.
  virtual void unpack(CPackedData* data);
  // Exactly the element class (true), or that class and its subclasses.
  virtual bool requiresExactType() const { return true; }

  int getCount() const;
  // No bounds check.
  igObject* getUntyped(int i) const;
  // Null is ignored; a mismatching class is refused and logged.
  void append(igObject* obj);
  int sortedAdd(igObject* obj, qenPacketCompareFn compare);
  int sortedFind(igObject* obj, qenPacketCompareFn compare) const;
  int find(const igObject* obj) const;
  void remove(int i);
  void removeFirst();
  void removeByValue(const igObject* obj);
  void removeAll();
  void concatenate(const qenPacketObjectList* other);
  void bubbleSort(qenPacketCompareFn compare, void* user);

 protected:
  // Step shared by the three list kinds: the list object's own fields, after the size check.
  bool packHead(CPackedData* data, const char* listName) const;
  // Adds without the type check (elements already known to fit).
  void appendUnchecked(igObject* obj);
};

// Elements pack themselves (each a qenCustomPackObject).
class qenCustomPackObjectList : public qenPacketObjectList {
  IG_DECLARE_CLASS(qenCustomPackObjectList, qenPacketObjectList)

 public:
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

// Elements of mixed classes: a class id before each; read elements are appended.
class qenPolyPackObjectList : public qenPacketObjectList {
  IG_DECLARE_CLASS(qenPolyPackObjectList, qenPacketObjectList)

 public:
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  bool requiresExactType() const override { return false; }
};

// --- typed lists: the element class T ---------------------------------------------------------------

template <class T>
class qenTPacketObjectList : public qenPacketObjectList {
 public:
  igMetaObject* getObjectMeta() const override { return T::getClassTypeSafe(); }
  T* get(int i) const { return static_cast<T*>(getUntyped(i)); }
};

template <class T>
class qenTCustomPackObjectList : public qenCustomPackObjectList {
 public:
  igMetaObject* getObjectMeta() const override { return T::getClassTypeSafe(); }
  T* get(int i) const { return static_cast<T*>(getUntyped(i)); }
};

template <class T>
class qenTPolyPackObjectList : public qenPolyPackObjectList {
 public:
  igMetaObject* getObjectMeta() const override { return T::getClassTypeSafe(); }
  // Null when element i is not a T.
  T* get(int i) const { return T::dynamicCast(getUntyped(i)); }
  T* getFirst() const { return getCount() > 0 ? get(0) : nullptr; }
  T* getLast() const { return getCount() > 0 ? get(getCount() - 1) : nullptr; }
};

}  // namespace Zez::Qen
