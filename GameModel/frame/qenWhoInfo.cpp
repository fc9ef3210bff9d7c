#include "GameModel/frame/qenWhoInfo.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenWhoInfo, GameModel, IG_CONCRETE)
void qenWhoInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fullName).def("");
  IG_F(locationKey).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

IG_IMPLEMENT_CLASS(qenWhoInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenWhoInfo))
void qenWhoInfoList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(system).def(false);
  IG_F(total).def(0);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(nationTally);
}

IG_IMPLEMENT_CLASS(qenLFGWhoInfo, GameModel, IG_CONCRETE)
void qenLFGWhoInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(level).def(0);
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(locationKey).def("");
  IG_F(comment).def("");
}

IG_IMPLEMENT_CLASS(qenLFGWhoInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenLFGWhoInfo))
IG_NO_FIELDS(qenLFGWhoInfoList)

namespace whoInfoList {

bool isTallied(qenEnums::Nation nation) {
  return nation >= qenEnums::PLAYER_NATION_FIRST && nation <= qenEnums::PLAYER_NATION_LAST;
}

}  // namespace whoInfoList

void qenWhoInfoList::clear() {
  for (int32_t& tally : _nationTally) tally = 0;
}

void qenWhoInfoList::addToNationTally(qenEnums::Nation nation, int amount) {
  if (!whoInfoList::isTallied(nation)) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenWhoInfoList: no tally for nation %d", static_cast<int>(nation));
    return;
  }
  _nationTally[nation] += amount;
}

int qenWhoInfoList::getNationTally(qenEnums::Nation nation) const {
  return whoInfoList::isTallied(nation) ? _nationTally[nation] : 0;
}

}  // namespace Zez::Qen
