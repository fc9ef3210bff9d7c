#pragma once
// What a command's check reports: its status, the icons and texts a button shows.
#include <cstdint>

#include "UI/core/qenUIHoverTextInfo.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Ready and Attract let the command run.
enum class CommandStatus : int32_t { Ready = 0, Disabled = 1, Attract = 2, Recharging = 3, Invalid = 4 };
igMetaEnum* getCommandStatusMetaEnum();
IG_META_ENUM_OF(CommandStatus, getCommandStatusMetaEnum)

class qenCheckResults : public qenUIHoverTextInfo {
  IG_DECLARE_CLASS(qenCheckResults, qenUIHoverTextInfo)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, icons);
  IG_FIELD(float, progress);
  IG_FIELD(int32_t, count);
  IG_FIELD(CommandStatus, result);
  IG_FIELD(igStringRef, nameKey);
  IG_GETSET(progress, Progress)
  IG_GETSET(count, Count)
  IG_GETSET(result, Result)
  IG_GETSET(nameKey, NameKey)

  // Hover lines and icons cleared, progress 1, count -1, no name key, Ready.
  void reset() override;

  bool isReady() const { return _result == CommandStatus::Ready || _result == CommandStatus::Attract; }
  void setReady(const char* text, bool isKey);
  void setError(CommandStatus status, const char* text, bool isKey);
  void setError(CommandStatus status, qenStringKeyDesc* text);
  void setDisabled(const char* text, bool isKey) { setError(CommandStatus::Disabled, text, isKey); }
  void setInvalid(const char* text, bool isKey) { setError(CommandStatus::Invalid, text, isKey); }

  int32_t getIconCount() const;
  // Without icons, index 0 reads "icon_32_back"; any index out of range reads "".
  const char* getIcon(int32_t index) const;
  void clearIcons();
  // Added only when not present yet.
  void appendIcon(const char* name);
};

}  // namespace Zez::Qen
