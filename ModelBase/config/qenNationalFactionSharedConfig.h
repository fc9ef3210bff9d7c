#pragma once
// Traitor reports of the national factions and the penalties of a low reputation with one's
// own nation. One instance per process.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnums.h"

namespace Zez::Qen {

class qenNationalFactionSharedConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenNationalFactionSharedConfig, qenConfiguration)

 public:
  IG_FIELD(bool, reportTraitorEnabled);
  IG_FIELD(int32_t, reportTraitorMinLevel);
  IG_FIELD(int32_t, reportTraitorCooldownMinutes);
  IG_FIELD(float, reportTraitorBaseFactionLoss);
  IG_FIELD(float, reportTraitorMinFactionMult);
  IG_FIELD(float, reportTraitorMidFactionMult);
  IG_FIELD(float, reportTraitorMaxFactionMult);
  IG_FIELD(int32_t, reportTraitorBatchIntervalSeconds);
  IG_FIELD(int32_t, reportTraitorMaxFactionLoss);
  IG_FIELD(int32_t, reportTraitorLimitCooldownMinutes);
  IG_FIELD(bool, reportTraitorEnablePenalties);
  IG_FIELD(float, reportTraitorDistrustedTaxIncrease);
  IG_FIELD(float, reportTraitorLoathedTaxIncrease);
  IG_FIELD(float, reportTraitorHatedTaxIncrease);
  IG_FIELD(float, reportTraitorMinLerp);
  IG_FIELD(float, reportTraitorMidStart);
  IG_FIELD(float, reportTraitorMidEnd);
  IG_FIELD(float, reportTraitorMaxLerp);

  IG_GET(reportTraitorEnabled, ReportTraitorEnabled)
  IG_GET(reportTraitorMinLevel, ReportTraitorMinLevel)
  IG_GET(reportTraitorCooldownMinutes, ReportTraitorCooldownMinutes)
  IG_GET(reportTraitorBatchIntervalSeconds, ReportTraitorBatchIntervalSeconds)
  IG_GET(reportTraitorMaxFactionLoss, ReportTraitorMaxFactionLoss)
  IG_GET(reportTraitorLimitCooldownMinutes, ReportTraitorLimitCooldownMinutes)
  IG_GET(reportTraitorEnablePenalties, ReportTraitorEnablePenalties)

  // The base faction loss scaled by the reporter's reputation (piecewise linear).
  float getPlayerRepFactionDeduction(float reporterRep) const;
  float getTaxIncreaseForPlayerRep(qenEnums::FACTION_REP rep) const;
  bool canParticipateInUnrest(qenEnums::FACTION_REP rep) const;
  bool canParticipateInGroups(qenEnums::FACTION_REP rep) const;
  bool dontForcePvpFlag(qenEnums::FACTION_REP rep) const;
  bool canParticipateInSocieties(qenEnums::FACTION_REP rep) const;
  bool canParticipateInNonLocalChat(qenEnums::FACTION_REP rep) const;
  bool canReportTraitors(qenEnums::FACTION_REP rep) const;
  bool dontForceHatedIFF(qenEnums::FACTION_REP rep) const;

  // Installs a new instance and reads its section; false (logged) when that fails, the
  // instance staying installed.
  static bool initServerSide(igRegistry* registry);
  // Installs the given instance; null changes nothing.
  static void initClientSide(qenNationalFactionSharedConfig* config);
  static void cleanup();
  static const qenNationalFactionSharedConfig* getInstance() { return s_instance.get(); }

 private:
  // True unless penalties apply and the level is known and below `minimum`.
  bool allowedAt(qenEnums::FACTION_REP rep, qenEnums::FACTION_REP minimum) const;

  static igSmartPointer<qenNationalFactionSharedConfig> s_instance;
};

}  // namespace Zez::Qen
