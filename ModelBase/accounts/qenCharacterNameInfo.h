#pragma once
// The name pair that accompanies a speaker or a subject in chat and notification calls: the
// stored name and the marked-up display name.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

class CPackedData;

namespace Zez::Qen {

class qenCharacterNameInfo : public igObject {
  IG_DECLARE_CLASS(qenCharacterNameInfo, igObject)

 public:
  IG_FIELD(igStringRef, dbName);
  IG_FIELD(igStringRef, markedUpFullName);
  IG_GETSET(dbName, DbName)
  IG_GETSET(markedUpFullName, MarkedUpFullName)

  // Both names as strings, in field order.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
