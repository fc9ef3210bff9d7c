#include "client/presentation/qenViewportUIObjectManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenViewportUIObjectManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenViewportUIObjectManager)

}  // namespace Zez::Qen
