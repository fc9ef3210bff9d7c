#pragma once
// A delivery category of a mission stage and the replicated list of them that stage templates and their
// nation overrides hold.
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDeliveryCatTemplate : public qenSharedObject {
  IG_DECLARE_CLASS(qenDeliveryCatTemplate, qenSharedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDeliveryCatTemplateList : public qenSharedObjectList<qenDeliveryCatTemplate> {
  IG_DECLARE_CLASS(qenDeliveryCatTemplateList, qenSharedObjectList<qenDeliveryCatTemplate>)
};

}  // namespace Zez::Qen
