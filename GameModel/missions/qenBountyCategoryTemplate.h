#pragma once
// A bounty kill category of a mission stage and the replicated list of them that stage templates and their
// nation overrides hold.
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBountyCategoryTemplate : public qenSharedObject {
  IG_DECLARE_CLASS(qenBountyCategoryTemplate, qenSharedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBountyCategoryTemplateList : public qenSharedObjectList<qenBountyCategoryTemplate> {
  IG_DECLARE_CLASS(qenBountyCategoryTemplateList, qenSharedObjectList<qenBountyCategoryTemplate>)
};

}  // namespace Zez::Qen
