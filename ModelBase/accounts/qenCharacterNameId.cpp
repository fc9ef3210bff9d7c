#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/names/qenNameMapping.h"

namespace Zez::Qen {

int getCharacterLocalIdFromName(const char* name) { return qenNameMapping::getLocalIdFromName(name); }

}  // namespace Zez::Qen
