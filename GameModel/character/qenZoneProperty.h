#pragma once
// Placeholder: properties and property registries, declared so that the character can hold its
// registries. The registries' own fields and operations replace this file.
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenProperty : public qenSharedObject {
  IG_DECLARE_CLASS(qenProperty, qenSharedObject)
};

class qenPropertyRegistry : public qenSharedObjectList<qenProperty> {
  IG_DECLARE_CLASS(qenPropertyRegistry, qenSharedObjectList<qenProperty>)

 public:
  // Replaces the content with copies of `other`'s entries.
  void copy(const qenPropertyRegistry* other);
};

class qenZonePropertyRegistry : public qenPropertyRegistry {
  IG_DECLARE_CLASS(qenZonePropertyRegistry, qenPropertyRegistry)
};

}  // namespace Zez::Qen
