#pragma once
// The replicated record of a player account and the summaries of its characters.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/accounts/qenLoginStats.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// The key of a character by name: the character name mapping's id for that name.
int getCharacterLocalIdFromName(const char* name);

class qenAccountCharInfo : public qenSharedObject {
  IG_DECLARE_CLASS(qenAccountCharInfo, qenSharedObject)

 public:
  IG_FIELD(int32_t, charLocalID);
  IG_FIELD(igStringRef, charName);
  IG_FIELD(igSmartPointer<qenLoginStats>, loginStats);
  IG_FIELD(igStringRef, charMarkedUpFullName);

  // Completes even for a negative id or an empty name, after logging them.
  void init(int64_t characterId, const char* name, const char* markedUpFullName);

  int getCharLocalID() const { return _charLocalID; }
  void setCharLocalID(int id) { _charLocalID = id; }
  IG_GETSET(charName, CharName)
  IG_GETSET(charMarkedUpFullName, CharMarkedUpFullName)
  qenLoginStats* getLoginStats() const { return _loginStats.get(); }
};

class qenAccountCharInfoList : public qenSharedObjectList<qenAccountCharInfo> {
  IG_DECLARE_CLASS(qenAccountCharInfoList, qenSharedObjectList<qenAccountCharInfo>)

 public:
  // The first entry whose name gives `nameId`, or null.
  const qenAccountCharInfo* findByNameID(int nameId) const;
};

class qenAccount : public qenSharedObject {
  IG_DECLARE_CLASS(qenAccount, qenSharedObject)

 public:
  IG_FIELD(igStringRef, accountName);
  IG_FIELD(igSmartPointer<qenLoginStats>, loginStats);
  IG_FIELD(igSmartPointer<qenAccountCharInfoList>, charList);
  IG_FIELD(int64_t, lastDeleteTime);
  IG_FIELD(qenEnums::Nation, activeNation);
  IG_FIELD(int64_t, muteUntil);
  IG_FIELD(int64_t, rmtPoints);

  IG_GETSET(accountName, AccountName)
  qenLoginStats* getLoginStats() const { return _loginStats.get(); }
  qenAccountCharInfoList* getCharList() const { return _charList.get(); }
  IG_GETSET(lastDeleteTime, LastDeleteTime)
  qenEnums::Nation getActiveNation() const { return _activeNation; }
  void setActiveNation(qenEnums::Nation nation) { _activeNation = nation; }
  IG_GETSET(muteUntil, MuteUntil)
  // The whole balance: it does not fit in 32 bits for every account.
  int64_t getRmtPoints() const { return _rmtPoints; }
  // Stores the balance and marks the account dirty.
  void setRmtPoints(int64_t points);

  int getCharacterCount() const;
  // True while no nation is chosen or no character exists.
  bool canSwitchNation() const;

  void startLoginSession();
  void endLoginSession();

  // Matches the low 32 bits of the id only.
  qenAccountCharInfo* findCharInfo(int64_t characterId) const;
  void addCharacter(int64_t characterId, const char* name, const char* markedUpFullName);
  // False when the account has no such character.
  bool deleteCharacter(int64_t characterId);
  void startCharacterSession(int64_t characterId);
  void endCharacterSession(int64_t characterId);

  bool isCacheable() const override { return true; }
};

// Account ids of the logged-in accounts an authentication server reports.
class qenAccountIdList : public qenPackedIntList {
  IG_DECLARE_CLASS(qenAccountIdList, qenPackedIntList)
};

}  // namespace Zez::Qen
