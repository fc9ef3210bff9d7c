#include "GameModel/encounters/qenTweaker.h"

#include "BaseKit/data/qenPackedObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTweaker, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenTweaker)

void qenTweaker::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenTweaker::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

}  // namespace Zez::Qen
