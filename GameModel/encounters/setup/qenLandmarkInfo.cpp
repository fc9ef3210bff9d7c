#include "GameModel/encounters/setup/qenLandmarkInfo.h"

#include <cstdint>

#include "BaseKit/config/qenEnumsMeta.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLandmarkInfo, GameModel, IG_CONCRETE)
void qenLandmarkInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(landmarkName).def("");
  IG_F(landmarkOwner).def(qenEnums::UNKNOWN_NATION);
  IG_F(landmarkAttacker).def(qenEnums::UNKNOWN_NATION);
  IG_F(landmarkState).def(LM_UNKNOWN);
  IG_F(isTown).def(false);
  IG_F(governorLocalID).def(-1);
  IG_F(laborMult).def(1.0f);
  IG_F(recipeGoldMult).def(1.0f);
  IG_F(taxRates).construct();
}

float qenLandmarkInfo::baseTaxRate(qenEnums::Nation nation) const {
  const qenEconomyConfig* config = qenEconomyConfig::getInstance();
  return config != nullptr ? config->getBaseTaxRate(nation, _landmarkOwner) : 0.0f;
}

float qenLandmarkInfo::getTaxRate(qenEnums::Nation nation) const {
  if (_taxRates && nation >= 0 && nation < _taxRates->getCount()) return _taxRates->get(nation);
  return baseTaxRate(nation);
}

void qenLandmarkInfo::setTaxRate(qenEnums::Nation nation, float rate) {
  if (nation < qenEnums::PLAYER_NATION_FIRST || nation > qenEnums::PLAYER_NATION_LAST) {
    NETBASE_LOG(LogSevError, Log::Landmark,
                "qenLandmarkInfo::setTaxRate(%f) called on landmark %s with unsupported nation %i",
                static_cast<double>(rate), _landmarkName ? static_cast<const char*>(_landmarkName) : "",
                static_cast<int>(nation));
    return;
  }
  if (!_taxRates) _taxRates = igFloatList::_instantiateRef();
  if (_taxRates->getCount() != kTaxRateCount) {
    _taxRates->removeAll();
    _taxRates->setCount(kTaxRateCount);
    for (int i = 0; i < kTaxRateCount; ++i) _taxRates->set(i, baseTaxRate(static_cast<qenEnums::Nation>(i)));
  }
  _taxRates->set(nation, rate);
}

void qenLandmarkInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenCustomPackObject::pack(data);
  const int32_t count = _taxRates ? _taxRates->getCount() : 0;
  data->PutInt32(count);
  for (int32_t i = 0; i < count; ++i) data->PutFloat(_taxRates->get(i));
}

void qenLandmarkInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenCustomPackObject::unpack(data);
  if (!_taxRates) _taxRates = igFloatList::_instantiateRef();
  int32_t count = data->GetInt32();
  // A count the rest of the packet cannot hold is a damaged or hostile packet: reserving it
  // could take gigabytes, so it is refused before anything is allocated.
  if (count > 0 && !data->checkBounds(count > INT32_MAX / 4 ? -1 : count * 4)) {
    data->setReadErrorFlag();
    count = -1;
  }
  if (count != _taxRates->getCount()) {
    _taxRates->removeAll();
    if (count >= 0) _taxRates->setCount(count);
  }
  for (int32_t i = 0; i < count; ++i) {
    const float rate = data->GetFloat();
    if (i < _taxRates->getCount()) _taxRates->set(i, rate);
  }
}

}  // namespace Zez::Qen
