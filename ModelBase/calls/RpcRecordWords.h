#pragma once
// Words of the records of BaseKit and ModelBase that travel by their own pack operation.
#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/accounts/qenAccountMgrBase.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "ModelBase/accounts/qenLoginState.h"
#include "ModelBase/accounts/qenPrivilegeTracking.h"
#include "ModelBase/accounts/qenServerCharacterInfo.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/config/qenChatConfig.h"

namespace Zez::Qen {

using w_qenStringKeyDescRef = qenRpcByContents<qenStringKeyDesc, "qenStringKeyDescRef">;
using w_qenClientNotificationOverrideRef =
    qenRpcByContents<qenClientNotificationOverride, "qenClientNotificationOverrideRef">;
using w_qenBufferRef = qenRpcByContents<qenBuffer, "qenBufferRef">;
using w_qenPackedIntListRef = qenRpcByContents<qenPackedIntList, "qenPackedIntListRef">;
using w_qenPackedLongListRef = qenRpcByContents<qenPackedLongList, "qenPackedLongListRef">;
using w_qenStringRefListRef = qenRpcByContents<qenStringRefList, "qenStringRefListRef">;
using w_qenCharacterNameInfoRef = qenRpcByContents<qenCharacterNameInfo, "qenCharacterNameInfoRef">;
using w_qenPrivilegeListRef = qenRpcByContents<qenPrivilegeList, "qenPrivilegeListRef">;
using w_qenAccountIdListRef = qenRpcByContents<qenAccountIdList, "qenAccountIdListRef">;
using w_qenLoginStateRef = qenRpcByContents<qenLoginState, "qenLoginStateRef">;
using w_qenAccountMgrBaseRef = qenRpcByContents<qenAccountMgrBase, "qenAccountMgrBaseRef">;
using w_qenServerCharacterInfoRef = qenRpcByContents<qenServerCharacterInfo, "qenServerCharacterInfoRef">;
// Written and read by its configuration base's pack and unpack.
using w_qenChatConfigRef = qenRpcByContents<qenChatConfig, "qenChatConfigRef">;

}  // namespace Zez::Qen
