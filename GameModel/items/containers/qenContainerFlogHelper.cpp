#include "GameModel/items/containers/qenContainerFlogHelper.h"

namespace Zez::Qen {

CContainerFlogHelper::~CContainerFlogHelper() = default;

}  // namespace Zez::Qen
