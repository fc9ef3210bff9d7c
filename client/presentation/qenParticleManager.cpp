#include "client/presentation/qenParticleManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenParticleManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenParticleManager)

}  // namespace Zez::Qen
