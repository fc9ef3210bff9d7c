#pragma once
// The avatar's words of the game-model calls: the avatar itself, sent by id, and its motion state
// and action lists, sent by contents.
#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/avatar/qenAvatarMotion.h"
#include "ModelBase/calls/RpcWords.h"

#if __has_include("GameModel/character/avatar/qenAvatar.h")
#include "GameModel/character/avatar/qenAvatar.h"
#define QEN_AVATAR_CLASS_BUILT 1
#else
#include "GameModel/world/qenControlledZoneObject.h"
#define QEN_AVATAR_CLASS_BUILT 0
namespace Zez::Qen {
// Until the avatar zone object is built, the calls name it through this bare controlled object;
// nothing creates one, so an avatar argument always arrives as null.
class qenAvatar : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenAvatar, qenControlledZoneObject)
};
}  // namespace Zez::Qen
#endif

namespace Zez::Qen {

using w_qenAvatarRef = qenRpcById<qenAvatar, "qenAvatarRef">;
using w_qenAvatarMotionDataRef =
    qenRpcByContents<qenAvatarMotionData, "qenAvatarMotionDataRef", qenRpcApplyingUnpacker<qenAvatarMotionData>>;
using w_qenAvatarActionListRef = qenRpcByContents<qenAvatarActionList, "qenAvatarActionListRef">;

}  // namespace Zez::Qen
