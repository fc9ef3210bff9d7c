#pragma once
// Session count and play time of an account or of one of its characters.
#include <cstdint>

#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenLoginStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenLoginStats, qenSharedObject)

 public:
  IG_FIELD(int64_t, firstLoginDate);
  IG_FIELD(int64_t, lastLoginDate);
  IG_FIELD(int64_t, lastLogoutDate);
  IG_FIELD(int32_t, sessionCount);
  IG_FIELD(int64_t, totalTime);

  int64_t getFirstLoginDate() const { return _firstLoginDate; }
  int64_t getLastLoginDate() const { return _lastLoginDate; }
  int64_t getLastLogoutDate() const { return _lastLogoutDate; }
  int64_t getTotalTime() const { return _totalTime; }
  int getSessionCount() const { return _sessionCount; }

  void startSession();
  // Adds the open session's time, if one is open, and notes the logout.
  void endSession();
};

}  // namespace Zez::Qen
