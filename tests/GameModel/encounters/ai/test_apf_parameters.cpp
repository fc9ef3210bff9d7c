// The potential-field parameters: their sources matched by field name and what set copies.
#include <gtest/gtest.h>

#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/encounters/ai/qenAIPersonality.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

using namespace Zez;
using namespace Zez::Qen;

namespace apfParametersTest {

// Builds the source table for one test and restores the configuration singleton and the table.
class SourcesScope {
 public:
  SourcesScope() : _config(g_pAIConfig), _fields(qenAPFParameters::_metaFields) { qenAPFParameters::init(); }
  ~SourcesScope() {
    g_pAIConfig = _config;
    qenAPFParameters::_metaFields = _fields;
  }

 private:
  igSmartPointer<qenAIConfig> _config;
  igSmartPointer<igMetaFieldList> _fields;
};

}  // namespace apfParametersTest

TEST(APFParameters, InitMatchesEachPersistentFieldToTheSourceOfItsName) {
  libGameModel_arkRegister();
  apfParametersTest::SourcesScope scope;
  const igMetaFieldList* sources = qenAPFParameters::_metaFields.get();
  ASSERT_NE(sources, nullptr);
  ASSERT_EQ(sources->getCount(), 41);
  igMetaObject* own = qenAPFParameters::getClassMetaSafe();
  for (int32_t i = 0; i < 41; ++i) {
    const int number = i + 1;  // as the fields are numbered
    const igMetaField* source = sources->get(i);
    const std::string name = own->getIndexedMetaField(own->getInheritedFieldCount() + i)->getName();
    if (number == 11 || number >= 35 || number == 17 || number == 18 || number == 32) {
      EXPECT_EQ(source, nullptr) << name;
    } else if (number == 33 || number == 34) {
      ASSERT_NE(source, nullptr) << name;
      EXPECT_EQ(source->getOwnerMeta(), qenAIConfig::getClassMetaSafe()) << name;
      EXPECT_EQ(name, source->getName());
    } else {
      ASSERT_NE(source, nullptr) << name;
      EXPECT_EQ(source->getOwnerMeta(), qenAIPersonality::getClassMetaSafe()) << name;
      EXPECT_EQ(name, source->getName());
    }
  }
  qenAPFParameters::cleanup();
  EXPECT_EQ(qenAPFParameters::_metaFields, nullptr);
}

TEST(APFParameters, SetCopiesSourcedValuesAndTheActorsCareLimitsAndLeavesTheRest) {
  libGameModel_arkRegister();
  apfParametersTest::SourcesScope scope;
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->_maxBoardingDistanceM = 42.0f;
  for (int t = 0; t < 4; ++t) {
    g_pAIConfig->_maxAPFCareDistM[t] = 100.0f + static_cast<float>(t);
    g_pAIConfig->_maxAPFCareSpeedKnots[t] = 10.0f + static_cast<float>(t);
  }
  igSmartPointer<qenAIPersonality> personality = qenAIPersonality::_instantiateRef();
  personality->_allyHeadingWeight = 0.7f;
  personality->_windCostMult = 3.0f;
  personality->_idealEscortDistMult = 2.5f;

  igSmartPointer<qenAPFParameters> parameters = qenAPFParameters::_instantiateRef();
  EXPECT_EQ(parameters->getAllyHeadingWeight(), 0.5f);
  parameters->setTargetAvoidWeight(9.0f);
  parameters->setAiState(qenEnums::AI_STATE_BOARDING);
  parameters->setBowChaserMult(4.0f);
  parameters->set(personality.get(), qenEnums::ACTOR_AVATAR);

  EXPECT_EQ(parameters->getAllyHeadingWeight(), 0.7f);
  EXPECT_EQ(parameters->getWindCostMult(), 3.0f);
  EXPECT_EQ(parameters->getIdealEscortDistMult(), 2.5f);
  EXPECT_EQ(parameters->getHostileYawWeight(), 0.33f);
  EXPECT_EQ(parameters->getMaxBoardingDistanceM(), 42.0f);
  EXPECT_EQ(parameters->getMaxCareDistM(), 102.0f);
  EXPECT_EQ(parameters->getMaxCareSpeedKnots(), 12.0f);
  EXPECT_EQ(parameters->getTargetAvoidWeight(), 9.0f);
  EXPECT_EQ(parameters->getAiState(), qenEnums::AI_STATE_BOARDING);
  EXPECT_EQ(parameters->getBowChaserMult(), 4.0f);
}
