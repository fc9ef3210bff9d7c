#include "Parley/societies/qenSociety.h"

#include "ModelBase/config/qenChatConfig.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSociety, Parley, IG_CONCRETE)
void qenSociety::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
}

namespace society {

// The chat configuration, or (with the caller's line logged) a default one made for the answer.
igSmartPointer<qenChatConfig> configFor(const qenSociety& society, const char* line) {
  igSmartPointer<qenChatConfig> config = qenChatConfig::getInstance();
  if (config) return config;
  NETBASE_LOG(LogSevInfo, Log::Society, line, society.getName() ? society.getName() : "", society.getLocalId());
  return qenChatConfig::_instantiateRef();
}

}  // namespace society

int qenSociety::getLowestRank() const {
  return society::configFor(*this, "qenSociety::getLowestRank: chatConfig is NULL. Society: '%s' (#%d)")
      ->getSocietyLowestRank();
}

int qenSociety::maxMemberCount() const {
  return society::configFor(*this, "qenSociety::maxMemberCount: chatConfig is NULL. Society: '%s' (#%d)")
      ->getSocietyMaxCount();
}

const char* qenSociety::getRankKey(int rank) const {
  switch (rank) {
    case 0:
      return "society_rank_executive";
    case 1:
      return "society_rank_leader";
    case qenOrgMember::kInvitedRank:
      return "society_rank_invited";
    default:
      return "society_rank_member";
  }
}

}  // namespace Zez::Qen
