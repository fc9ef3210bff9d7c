#pragma once
// Replicated lists of shared objects. The list refers to its elements by id; they remain shared
// objects of their own with their own packets. The list is their parent, announces added
// elements to everyone who watches it, and takes part in their database life. The membership
// travels whole in every create and update packet.
#include <cstdint>

#include "ModelBase/collections/qenSpecialDbSharedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// The registered base of every typed list: the storage and every operation on untyped
// elements. The typed list below adds typed access.
class qenSharedStupidObjectList : public qenSpecialDbSharedObject {
  IG_DECLARE_CLASS(qenSharedStupidObjectList, qenSpecialDbSharedObject)

 public:
  IG_FIELD(igSmartPointer<igObjectList>, rValues);

  // --- collection view -------------------------------------------------------------------------
  void reserve(int count) override;
  int getObjectCount() const override { return getCount(); }
  qenSharedObject* getObject(int index) const override;
  // The database layer's append: stores and adopts the element, marks the list, announces nothing.
  void appendObject(qenSharedObject* object) override;

  // --- policy ----------------------------------------------------------------------------------
  virtual bool shouldSetParent() const { return true; }
  // True: the list hands its own listeners to each element instead of announcing elements.
  virtual bool listenToChildren() const { return false; }
  virtual bool canSendListInPackets() const;
  virtual igSmartPointer<igObjectList> allocListClass();

  // --- untyped operations (the typed list wraps them) ------------------------------------------
  int getCount() const { return _rValues ? _rValues->getCount() : 0; }
  // Null for an out-of-range index.
  qenSharedObject* getUntyped(int index) const;
  int findUntyped(const qenSharedObject* object) const;
  int findById(int64_t id) const;
  void appendUntyped(qenSharedObject* object, bool quiet);
  void appendUniqueUntyped(qenSharedObject* object, bool quiet);
  void insertUntyped(int index, qenSharedObject* object, bool quiet);
  void setUntyped(int index, qenSharedObject* object, bool database, bool quiet);
  void removeUntyped(qenSharedObject* object, bool database);
  void swap(int a, int b);
  void removeAll(bool database);

  virtual void clearRows();
  virtual void remove(int index, bool database);
  virtual void removeLast(bool database);

  // Raw storage operations: no parent, listener or dirty handling. Every append (including the
  // database layer's and a packet's) goes through appendInternal, so a sorted list places
  // elements there.
  virtual int appendInternal(qenSharedObject* object);
  int appendUniqueInternal(qenSharedObject* object);
  void setInternal(int index, qenSharedObject* object);
  void insertInternal(int index, qenSharedObject* object);

  virtual void addListenersToChild(qenSharedObject* child);
  virtual void removeListenersToChild(qenSharedObject* child);

  // --- overrides of the shared object ------------------------------------------------------------
  void userInstantiate(bool flag) override;
  void removeAllListeners() override;
  void sharedRelease() override;
  void preRelease() override;
  void preAddToDatabase() override;
  void postWriteToDatabase(bool flag) override;
  void postRemoveFromDatabase() override;
  void preDestroyPacket(qenObjectListener* listener) override;
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
  void sendAllChildren(qenObjectListener* listener) override;
  void callPostReadFromDatabase() override;
  void makeClean(bool force) override;
  void addListener(igSmartPointer<qenObjectListener> listener) override;
  void removeListener(igSmartPointer<qenObjectListener> listener) override;
  void fillFieldList(qenSharedMeta* classData) override { qenSharedObject::fillFieldList(classData); }

 protected:
  // Joining and leaving: parent, announcement (or listener hand-over) and database removal.
  void addObject(qenSharedObject* object, bool quiet);
  void removeObject(qenSharedObject* object, bool database);
  // False (and a log line) for an element that is not of `type`; true for null.
  static bool assertCast(const qenSharedObject* object, igMetaObject* type);
  // Every element whose parent is this list loses it.
  void orphanElements();
  // Whether `object` is this list or one of its ancestors.
  bool isSelfOrAncestor(const qenSharedObject* object) const;
  // A listener that is sent the list meets `child`: sent it too, or, when the list's listeners
  // follow its children, listening to it.
  void sendChild(qenSharedObject* child, qenObjectListener* listener);
};

// The typed list over an element class T derived from qenSharedObject. Each use registers a
// concrete subclass under its own class name (with qenSharedStupidObjectList as its base).
template <class T>
class qenSharedObjectList : public qenSharedStupidObjectList {
 public:
  T* get(int index) const { return typed(getUntyped(index)); }
  T* getLast() const { return typed(getUntyped(getCount() - 1)); }
  virtual int find(const T* object) const { return findUntyped(object); }
  void append(T* object, bool quiet) { appendUntyped(object, quiet); }
  void appendUnique(T* object, bool quiet) { appendUniqueUntyped(object, quiet); }
  void insert(int index, T* object, bool quiet) { insertUntyped(index, object, quiet); }
  void set(int index, T* object, bool database, bool quiet) { setUntyped(index, object, database, quiet); }
  using qenSharedStupidObjectList::remove;
  void remove(T* object, bool database) { removeUntyped(object, database); }

 private:
  // An element of another class is logged and read as null: it cannot be used as a T.
  static T* typed(qenSharedObject* object) {
    if (!assertCast(object, T::getClassMeta())) return nullptr;
    return static_cast<T*>(object);
  }
};

}  // namespace Zez::Qen
