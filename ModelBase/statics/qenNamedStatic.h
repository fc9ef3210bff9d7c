#pragma once
// Static game data known by name. A named static's local id is the string id of its name, so
// every process that loads the same data gives an object the same 64-bit id without any
// exchange, and any code can find a named object from its class and name.
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenNamedStatic : public qenSharedObject {
  IG_DECLARE_CLASS(qenNamedStatic, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);

  // The string id of the name (case and Latin accents folded, first 63 bytes); 0 for null or "".
  static int getLocalIdFromName(const char* name);
  // The object of class `meta` with that name in the object manager, or null.
  static igSmartPointer<qenSharedObject> findByName(igMetaObject* meta, const char* name);

  int getSuggestedLocalId() const override;
  const char* getName() const override { return _name.c_str(); }
  virtual const char* getNameKey() const { return getName(); }
  // Marks nothing and leaves the id of an object that already has one as it is.
  void setName(const char* name) { _name = name; }
};

// Named statics in load order (an engine list, not a shared object).
class qenNamedStaticList : public igTObjectList<qenNamedStatic> {
  IG_DECLARE_CLASS(qenNamedStaticList, igTObjectList<qenNamedStatic>)

 public:
  // addToDatabase(-1) on every element, also after a failure; true when every add succeeded.
  bool addAllToDatabase();
  // Keeps every element alive for the life of the process (the object manager's list).
  void addToSharedObjectList();
  // The named statics of every file of `directory` whose extension is `extension` (any case;
  // null or "" for every file), or null when a file cannot be read or holds anything else.
  static igSmartPointer<qenNamedStaticList> readAllFromDirectory(const char* directory, const char* extension,
                                                                 bool addToDatabase);
};

class qenNamedStaticListList : public igTObjectList<qenNamedStaticList> {
  IG_DECLARE_CLASS(qenNamedStaticListList, igTObjectList<qenNamedStaticList>)
};

// The replicated list of named statics.
class qenNamedStaticSharedList : public qenSharedObjectList<qenNamedStatic> {
  IG_DECLARE_CLASS(qenNamedStaticSharedList, qenSharedObjectList<qenNamedStatic>)
};

}  // namespace Zez::Qen
