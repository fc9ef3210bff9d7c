#pragma once
// A test's own soft enumerations: a fresh global list for the test's life, the previous list back
// afterwards.
#include <initializer_list>

#include "BaseKit/text/qenSoftEnum.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class SoftEnumScope {
 public:
  SoftEnumScope() : _previous(qenSoftEnum::getSoftEnumList()) { qenSoftEnum::init(false); }
  ~SoftEnumScope() { qenSoftEnum::setSoftEnumList(_previous.get()); }
  SoftEnumScope(const SoftEnumScope&) = delete;
  SoftEnumScope& operator=(const SoftEnumScope&) = delete;

  // A new enumeration of those names, values in order from 0.
  static qenSoftEnum* add(const char* name, std::initializer_list<const char*> names) {
    igSmartPointer<igStringRefList> values = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
    for (const char* value : names) values->append(value);
    return qenSoftEnum::createFromStrings(name, values.get());
  }

 private:
  igSmartPointer<qenSoftEnumList> _previous;
};

}  // namespace Zez::Qen
