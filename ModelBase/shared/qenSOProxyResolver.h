#pragma once
// The hook by which a class (or a reference field) packs another object in place of the one
// about to be packed for a listener.
#include "BaseKit/config/qenEnums.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenSharedObject;
class qenObjectListener;

class qenSOProxyResolver : public igObject {
  IG_DECLARE_CLASS(qenSOProxyResolver, igObject)

 public:
  // The object to pack in place of `object`; null packs nothing.
  virtual igSmartPointer<qenSharedObject> getProxy(qenSharedObject* object, qenEnums::PacketType type,
                                                   qenObjectListener* listener) = 0;
};

}  // namespace Zez::Qen
