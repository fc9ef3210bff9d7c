#pragma once
// The per-player account state that servers hand one another when a character is loaded,
// selected or reconnected.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/accounts/qenPrivilegeTracking.h"

namespace Zez::Qen {

class qenAccountMgrBase : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenAccountMgrBase, qenCustomPackObject)

 public:
  IG_FIELD(igSmartPointer<qenAccount>, account);
  IG_FIELD(int32_t, playerID);
  IG_FIELD(igSmartPointer<qenPrivilegeTracking>, privilegeTracking);
  IG_FIELD(igSmartPointer<qenPrivilegeList>, billingPrivileges);
  IG_FIELD(int32_t, maxStructureSlotCount);
  IG_FIELD(int32_t, otherCharSlotCount);
  IG_FIELD(bool, snoop);
  IG_FIELD(int64_t, muteUntil);
  IG_FIELD(igStringRef, accountName);
  IG_FIELD(qenEnums::Nation, activeNation);
  IG_FIELD(bool, canSwitchNation);
  IG_FIELD(int32_t, characterSlots);
  IG_FIELD(igSmartPointer<qenBuffer>, accountProperties);

  // Takes identity, nation, switch permission and mute deadline from the account.
  void setAccount(qenAccount* account);
  qenAccount* getAccount() const { return _account.get(); }
  int getPlayerID() const { return _playerID; }
  const char* getAccountName() const { return _accountName.c_str(); }
  qenEnums::Nation getActiveNation() const { return _activeNation; }
  void setActiveNation(qenEnums::Nation nation) { _activeNation = nation; }
  bool getCanSwitchNation() const { return _canSwitchNation; }
  int getCharacterSlots() const { return _characterSlots; }
  void setCharacterSlots(int slots) { _characterSlots = slots; }
  int getOtherCharSlotCount() const { return _otherCharSlotCount; }
  void setOtherCharSlotCount(int count) { _otherCharSlotCount = count; }
  int getMaxStructureSlotCount() const { return _maxStructureSlotCount; }
  bool getSnoop() const { return _snoop; }
  void setSnoop(bool snoop) { _snoop = snoop; }
  int64_t getMuteUntil() const { return _muteUntil; }
  void setMuteUntil(int64_t until) { _muteUntil = until; }
  // True while the mute deadline lies in the future.
  bool getMute() const;

  const qenPrivilegeList* getBillingPrivileges() const { return _billingPrivileges.get(); }
  // A new list with the names (shared, not copied); the previous list is left as it was.
  void setBillingPrivileges(const igStringRefList* names);
  const qenBuffer* getAccountProperties() const { return _accountProperties.get(); }
  void setAccountProperties(qenBuffer* properties) { _accountProperties = properties; }

  // Value fields, then the granted privileges, the billing privileges and the properties block.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  // The granted privileges only; billing privileges are not consulted.
  virtual bool hasPrivilege(const char* name) const;
};

}  // namespace Zez::Qen
