#pragma once
// The avatar's words of the game-model calls: the avatar itself, sent by id, and its motion state
// and action lists, sent by contents.
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/avatar/qenAvatarMotion.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

using w_qenAvatarRef = qenRpcById<qenAvatar, "qenAvatarRef">;
using w_qenAvatarMotionDataRef =
    qenRpcByContents<qenAvatarMotionData, "qenAvatarMotionDataRef", qenRpcApplyingUnpacker<qenAvatarMotionData>>;
using w_qenAvatarActionListRef = qenRpcByContents<qenAvatarActionList, "qenAvatarActionListRef">;

}  // namespace Zez::Qen
