#pragma once
// Avatar appearances.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

class qenAvatarAppearanceManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenAvatarAppearanceManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
