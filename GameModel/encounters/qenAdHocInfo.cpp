#include "GameModel/encounters/qenAdHocInfo.h"

#include "BaseKit/data/qenPackedObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAdHocInfo, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAdHocInfo)

void qenAdHocInfo::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenAdHocInfo::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

}  // namespace Zez::Qen
