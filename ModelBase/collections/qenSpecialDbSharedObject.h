#pragma once
// The common base of the shared objects that are collections. Its four operations are the
// collection view a database layer uses to store such an object as rows of its elements.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenSpecialDbSharedObject : public qenSharedObject {
  IG_DECLARE_CLASS(qenSpecialDbSharedObject, qenSharedObject)

 public:
  virtual void reserve(int) {}
  virtual int getObjectCount() const { return 0; }
  virtual qenSharedObject* getObject(int) const { return nullptr; }
  virtual void appendObject(qenSharedObject*) {}
};

}  // namespace Zez::Qen
