#pragma once
// A faction manager for character tests: a configuration with limits, award sizes and the
// national reputation factions, and factions made on request. The process's manager and national
// faction configuration are put back afterwards.
#include "GameModel/ports/factions/qenFactionManager.h"
#include "ModelBase/config/qenNationalFactionSharedConfig.h"

struct FactionScope {
  FactionScope() {
    using namespace Zez::Qen;
    previous = qenFactionManager::sm_manager;
    qenFactionManager::sm_manager = qenFactionManager::_instantiateRef();
    config = qenFactionManagerConfig::_instantiateRef();
    config->setMinFP(-1000.0F);
    config->setMaxFP(1000.0F);
    config->setFpModerateAmount(10.0F);
    config->setFpLargeAmount(100.0F);
    config->setRepThresholds(900.0F, 600.0F, 300.0F, -300.0F, -600.0F, -900.0F);
    config->setBrNationalFaction("brNational");
    config->setSpNationalFaction("spNational");
    qenFactionManager::sm_manager->setConfig(config.get());
  }
  ~FactionScope() {
    Zez::Qen::qenFactionManager::sm_manager = previous;
    Zez::Qen::qenNationalFactionSharedConfig::cleanup();
  }

  Zez::igSmartPointer<Zez::Qen::qenFaction> addFaction(const char* name, Zez::Qen::qenEnums::Nation nation,
                                                       bool national) {
    Zez::igSmartPointer<Zez::Qen::qenFaction> faction = Zez::Qen::qenFaction::_instantiateRef();
    faction->setName(name);
    faction->setFullName((std::string("full ") + name).c_str());
    faction->setShortName(name);
    faction->setNation(nation);
    faction->setIsNationalFaction(national);
    faction->setLocalId(Zez::Qen::qenNamedStatic::getLocalIdFromName(name));
    Zez::Qen::qenFactionManager::sm_manager->getFactions()->append(faction.get());
    return faction;
  }

  // Penalties on, traitor reports enabled from level 10 with a 30-minute cooldown, a flat loss
  // of `baseLoss`, a cap of 100 per 60 minutes.
  static Zez::Qen::qenNationalFactionSharedConfig* installNational(float baseLoss) {
    Zez::igSmartPointer<Zez::Qen::qenNationalFactionSharedConfig> national =
        Zez::Qen::qenNationalFactionSharedConfig::_instantiateRef();
    national->_reportTraitorEnabled = true;
    national->_reportTraitorMinLevel = 10;
    national->_reportTraitorCooldownMinutes = 30;
    national->_reportTraitorBaseFactionLoss = baseLoss;
    national->_reportTraitorMinFactionMult = 1.0F;
    national->_reportTraitorMidFactionMult = 1.0F;
    national->_reportTraitorMaxFactionMult = 1.0F;
    national->_reportTraitorMaxFactionLoss = 100;
    national->_reportTraitorLimitCooldownMinutes = 60;
    national->_reportTraitorEnablePenalties = true;
    national->_reportTraitorMinLerp = -500.0F;
    national->_reportTraitorMidStart = -100.0F;
    national->_reportTraitorMidEnd = 100.0F;
    national->_reportTraitorMaxLerp = 500.0F;
    Zez::Qen::qenNationalFactionSharedConfig::initClientSide(national.get());
    return national.get();
  }

  Zez::igSmartPointer<Zez::Qen::qenFactionManager> previous;
  Zez::igSmartPointer<Zez::Qen::qenFactionManagerConfig> config;
};
