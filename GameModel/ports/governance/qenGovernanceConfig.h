#pragma once
// The governance settings that ports, elections and influence trades read.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"

namespace Zez::Qen {

// Section "Influence".
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInfluenceConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenInfluenceConfig, qenCommandLine)

 public:
  // A captain below this level cannot receive pledged influence.
  IG_FIELD(int32_t, minLevelForInfluenceFromPledge);
  // Society influence earned from XP: the factor, and the least level that earns it.
  IG_FIELD(float, influenceXpMult);
  IG_FIELD(int32_t, minLevelForInfluenceFromXp);
  // Hours between two influence trades of one character.
  IG_FIELD(int32_t, pledgeCooldownHours);
  IG_GETSET(minLevelForInfluenceFromPledge, MinLevelForInfluenceFromPledge)
  IG_GETSET(influenceXpMult, InfluenceXpMult)
  IG_GETSET(minLevelForInfluenceFromXp, MinLevelForInfluenceFromXp)
  IG_GETSET(pledgeCooldownHours, PledgeCooldownHours)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenGovernanceConfig : public igObject {
  IG_DECLARE_CLASS(qenGovernanceConfig, igObject)

 public:
  IG_FIELD(igSmartPointer<qenInfluenceConfig>, influenceConfig);

  // The process's configuration, or null while none is loaded.
  static qenGovernanceConfig* getInstance() { return s_instance; }
  // Installs the process's configuration (not held); null removes it.
  static void setInstance(qenGovernanceConfig* config) { s_instance = config; }
  const qenInfluenceConfig* getInfluenceConfig() const { return _influenceConfig.get(); }

 private:
  static qenGovernanceConfig* s_instance;
};

}  // namespace Zez::Qen
