#pragma once
// Named text preferences kept per character on the server and replicated to its owner, so that
// settings follow the player from machine to machine.
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenSharedPref : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedPref, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, value);

  const char* getName() const override { return _name.c_str(); }
  void setName(const char* name) { _name = name; }
  IG_GETSET(value, Value)
};

class qenSharedPrefList : public qenSharedObjectList<qenSharedPref> {
  IG_DECLARE_CLASS(qenSharedPrefList, qenSharedObjectList<qenSharedPref>)

 public:
  int getPrefCount() const { return getCount(); }
  // Null outside 0 .. count-1.
  qenSharedPref* getPref(int index) const { return get(index); }
  // The first preference whose name equals `name` ignoring ASCII case, or null.
  qenSharedPref* findByName(const char* name) const;
};

}  // namespace Zez::Qen
