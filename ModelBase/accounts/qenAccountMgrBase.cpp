#include "ModelBase/accounts/qenAccountMgrBase.h"

#include "BaseKit/data/qenPackedObject.h"
#include "ModelBase/accounts/qenAccountClock.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAccountMgrBase, ModelBase, IG_CONCRETE,
                   IG_DEPENDS(qenAccount, qenPrivilegeTracking, qenPrivilegeList, qenBuffer))
void qenAccountMgrBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(account);
  IG_F(playerID).def(-1);
  IG_F(privilegeTracking).construct();
  IG_F(billingPrivileges).construct();
  IG_F(maxStructureSlotCount).def(0);
  IG_F(otherCharSlotCount).def(0);
  IG_F(snoop).def(false);
  IG_F(muteUntil).def(int64_t{0});
  IG_F(accountName).def("");
  IG_F(activeNation).def(qenEnums::UNKNOWN_NATION);
  IG_F(canSwitchNation).def(false);
  IG_F(characterSlots).def(-1);
  IG_F(accountProperties).construct();
}

void qenAccountMgrBase::setAccount(qenAccount* account) {
  _account = account;
  if (account == nullptr) return;
  _playerID = account->getLocalId();
  _accountName = account->getAccountName();
  _activeNation = account->getActiveNation();
  _canSwitchNation = account->canSwitchNation();
  _muteUntil = account->getMuteUntil();
}

bool qenAccountMgrBase::getMute() const { return qenAccountClock::now() < _muteUntil; }

void qenAccountMgrBase::setBillingPrivileges(const igStringRefList* names) {
  igSmartPointer<qenPrivilegeList> list = qenPrivilegeList::_instantiateRef();
  if (names != nullptr)
    for (int32_t i = 0; i < names->getCount(); ++i) list->append(names->getRef(i));
  _billingPrivileges = list;
}

bool qenAccountMgrBase::hasPrivilege(const char* name) const {
  return _privilegeTracking && _privilegeTracking->hasPrivilege(name);
}

void qenAccountMgrBase::pack(CPackedData* data) const {
  packOdlObject(this, data, nullptr);
  if (_privilegeTracking) {
    _privilegeTracking->pack(data);
  } else {
    igSmartPointer<qenPrivilegeTracking> none = qenPrivilegeTracking::_instantiateRef();
    none->pack(data);
  }
  if (_billingPrivileges) {
    _billingPrivileges->pack(data);
  } else {
    igSmartPointer<qenPrivilegeList> none = qenPrivilegeList::_instantiateRef();
    none->pack(data);
  }
  if (_accountProperties) {
    _accountProperties->pack(data);
  } else {
    igSmartPointer<qenBuffer> none = qenBuffer::_instantiateRef();
    none->pack(data);
  }
}

void qenAccountMgrBase::unpack(CPackedData* data) {
  parseOdlObject(this, data, nullptr);
  if (!_privilegeTracking) _privilegeTracking = qenPrivilegeTracking::_instantiateRef();
  _privilegeTracking->unpack(data);
  if (!_billingPrivileges) _billingPrivileges = qenPrivilegeList::_instantiateRef();
  _billingPrivileges->unpack(data);
  if (!_accountProperties) _accountProperties = qenBuffer::_instantiateRef();
  _accountProperties->unpack(data);
}

}  // namespace Zez::Qen
