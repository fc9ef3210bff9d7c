#include "ModelBase/statics/qenNamedStaticNugget.h"

#include <cstring>
#include <string>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNamedStaticNugget, ModelBase, IG_CONCRETE, IG_DEPENDS(qenNamedStaticList))
void qenNamedStaticNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(staticList);
}

IG_IMPLEMENT_CLASS(qenNoSendNamedStaticNugget, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenNoSendNamedStaticNugget)

IG_IMPLEMENT_CLASS(qenNamedStaticRemoteNugget, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenNamedStaticRemoteNugget)

IG_IMPLEMENT_CLASS(qenNoSendNamedStaticRemoteNugget, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenNoSendNamedStaticRemoteNugget)

bool qenNamedStaticNugget::buildNuggetFromXML(igRegistry*) {
  const char* param = _param.c_str();
  if (param == nullptr || param[0] == '\0') {
    NETBASE_LOG(LogSevError, Log::Nuggets, "Attempting to init %s without setting directory name",
                getMeta()->getName());
    return false;
  }
  const char* star = std::strchr(param, '*');
  if (star == nullptr) {
    NETBASE_LOG(LogSevError, Log::Nuggets, "Attempting to init %s with bad pathname.  No filespec.",
                getMeta()->getName());
    return false;
  }
  const std::string directory(param, static_cast<size_t>(star - param));
  // The extension follows the star and its dot; a star at the end leaves none (every file).
  const std::string extension = star[1] != '\0' ? std::string(star + 2) : std::string();
  _staticList =
      qenNamedStaticList::readAllFromDirectory(resolveDirectory(directory.c_str()).c_str(), extension.c_str(), false);
  return _staticList != nullptr;
}

bool qenNamedStaticNugget::initFromNugget(igRegistry*) {
  if (!_staticList) return false;
  _staticList->addAllToDatabase();
  return true;
}

void qenNamedStaticNugget::markDoNotSend() {
  if (!_staticList) return;
  for (int32_t i = 0; i < _staticList->getCount(); ++i)
    if (qenNamedStatic* element = _staticList->get(i)) element->setFlag(SO_DoNotSend, true);
}

bool qenNoSendNamedStaticNugget::buildNuggetFromXML(igRegistry* registry) {
  if (!qenNamedStaticNugget::buildNuggetFromXML(registry)) return false;
  markDoNotSend();
  return true;
}

bool qenNoSendNamedStaticNugget::initFromNugget(igRegistry* registry) {
  if (!_staticList) return false;
  markDoNotSend();
  return qenNamedStaticNugget::initFromNugget(registry);
}

std::string qenNamedStaticRemoteNugget::resolveDirectory(const char* directory) const {
  return GetRemoteFullPath(directory);
}

bool qenNamedStaticRemoteNugget::buildNuggetFromXML(igRegistry* registry) {
  return qenNamedStaticNugget::buildNuggetFromXML(registry);
}

bool qenNoSendNamedStaticRemoteNugget::buildNuggetFromXML(igRegistry* registry) {
  if (!qenNamedStaticRemoteNugget::buildNuggetFromXML(registry)) return false;
  markDoNotSend();
  return true;
}

bool qenNoSendNamedStaticRemoteNugget::initFromNugget(igRegistry* registry) {
  if (!_staticList) return false;
  markDoNotSend();
  return qenNamedStaticNugget::initFromNugget(registry);
}

}  // namespace Zez::Qen
