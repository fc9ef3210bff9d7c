#include "ModelBase/config/qenNationalFactionSharedConfig.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

igSmartPointer<qenNationalFactionSharedConfig> qenNationalFactionSharedConfig::s_instance;

IG_IMPLEMENT_CLASS(qenNationalFactionSharedConfig, ModelBase, IG_CONCRETE)
void qenNationalFactionSharedConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(reportTraitorEnabled).def(false);
  IG_F(reportTraitorMinLevel).def(20);
  IG_F(reportTraitorCooldownMinutes).def(1440);
  IG_F(reportTraitorBaseFactionLoss).def(100.0f);
  IG_F(reportTraitorMinFactionMult).def(0.5f);
  IG_F(reportTraitorMidFactionMult).def(1.0f);
  IG_F(reportTraitorMaxFactionMult).def(1.5f);
  IG_F(reportTraitorBatchIntervalSeconds).def(60);
  IG_F(reportTraitorMaxFactionLoss).def(500);
  IG_F(reportTraitorLimitCooldownMinutes).def(1440);
  IG_F(reportTraitorEnablePenalties).def(true);
  IG_F(reportTraitorDistrustedTaxIncrease).def(0.2f);
  IG_F(reportTraitorLoathedTaxIncrease).def(0.5f);
  IG_F(reportTraitorHatedTaxIncrease).def(0.8f);
  IG_F(reportTraitorMinLerp).def(-4500.0f);
  IG_F(reportTraitorMidStart).def(-500.0f);
  IG_F(reportTraitorMidEnd).def(500.0f);
  IG_F(reportTraitorMaxLerp).def(5000.0f);
}

float qenNationalFactionSharedConfig::getPlayerRepFactionDeduction(float reporterRep) const {
  float multiplier = _reportTraitorMidFactionMult;
  if (reporterRep < _reportTraitorMinLerp) {
    multiplier = _reportTraitorMinFactionMult;
  } else if (reporterRep < _reportTraitorMidStart) {
    const float t = (reporterRep - _reportTraitorMinLerp) / (_reportTraitorMidStart - _reportTraitorMinLerp);
    multiplier = _reportTraitorMinFactionMult + t * (_reportTraitorMidFactionMult - _reportTraitorMinFactionMult);
  } else if (reporterRep <= _reportTraitorMidEnd) {
    multiplier = _reportTraitorMidFactionMult;
  } else if (reporterRep <= _reportTraitorMaxLerp) {
    const float t = (reporterRep - _reportTraitorMidEnd) / (_reportTraitorMaxLerp - _reportTraitorMidEnd);
    multiplier = _reportTraitorMidFactionMult + t * (_reportTraitorMaxFactionMult - _reportTraitorMidFactionMult);
  } else {
    multiplier = _reportTraitorMaxFactionMult;
  }
  if (multiplier < _reportTraitorMinFactionMult - 0.001f || multiplier > _reportTraitorMaxFactionMult + 0.001f)
    NETBASE_LOG(LogSevAssert, Log::Faction,
                "qenNationalFactionSharedConfig::getPlayerRepFactionDeduction error in lerp logic: "
                "reporting character rep %f yielded multiplier %f which is out of range",
                static_cast<double>(reporterRep), static_cast<double>(multiplier));
  return _reportTraitorBaseFactionLoss * multiplier;
}

float qenNationalFactionSharedConfig::getTaxIncreaseForPlayerRep(qenEnums::FACTION_REP rep) const {
  if (!_reportTraitorEnablePenalties) return 0.0f;
  switch (rep) {
    case qenEnums::FR_HATED:
      return _reportTraitorHatedTaxIncrease;
    case qenEnums::FR_LOATHED:
      return _reportTraitorLoathedTaxIncrease;
    case qenEnums::FR_DISLIKED:
      return _reportTraitorDistrustedTaxIncrease;
    default:
      return 0.0f;
  }
}

bool qenNationalFactionSharedConfig::allowedAt(qenEnums::FACTION_REP rep, qenEnums::FACTION_REP minimum) const {
  if (!_reportTraitorEnablePenalties || rep == qenEnums::FR_UNKNOWN) return true;
  return rep >= minimum;
}

bool qenNationalFactionSharedConfig::canParticipateInUnrest(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_UNREST);
}
bool qenNationalFactionSharedConfig::canParticipateInGroups(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_GROUPS);
}
bool qenNationalFactionSharedConfig::dontForcePvpFlag(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_NOT_FORCING_PVP);
}
bool qenNationalFactionSharedConfig::canParticipateInSocieties(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_SOCIETIES);
}
bool qenNationalFactionSharedConfig::canParticipateInNonLocalChat(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_NON_LOCAL_CHAT);
}
bool qenNationalFactionSharedConfig::canReportTraitors(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_REPORTING_TRAITORS);
}
bool qenNationalFactionSharedConfig::dontForceHatedIFF(qenEnums::FACTION_REP rep) const {
  return allowedAt(rep, qenEnums::FR_MIN_REP_FOR_NOT_USING_HATED_IFF);
}

bool qenNationalFactionSharedConfig::initServerSide(igRegistry* registry) {
  s_instance = qenNationalFactionSharedConfig::_instantiateRef();
  s_instance->setName("NationalFactionSharedConfig");
  if (qenConfiguration::readRegistryConfiguration(s_instance, registry) == 0) return true;
  NETBASE_LOG(LogSevFatal, Log::Configuration, "Error in NationalFactionSharedConfig section of server ini");
  return false;
}

void qenNationalFactionSharedConfig::initClientSide(qenNationalFactionSharedConfig* config) {
  if (config != nullptr) s_instance = config;
}

void qenNationalFactionSharedConfig::cleanup() { s_instance = nullptr; }

}  // namespace Zez::Qen
