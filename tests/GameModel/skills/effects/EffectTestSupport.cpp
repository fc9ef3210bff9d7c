#include "EffectTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestCompiledResults, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCompiledResults)

}  // namespace Zez::Qen
