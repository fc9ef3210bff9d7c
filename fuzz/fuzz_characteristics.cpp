// The characteristics file from arbitrary text, with the game-model classes registered so that
// elements name real categories, attributes and groups. A table that loads is then used: the
// text after the first NUL byte is parsed as modifiers and computed onto fresh ship constants.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "platform/engine/core/igMetaObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    return true;
  }();
  (void)registered;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string xml = input.substr(0, split);
  const std::string modifiers = split == std::string::npos ? std::string() : input.substr(split + 1);

  igSmartPointer<igObject> read = readObjectFromXMLString(xml.c_str());
  igSmartPointer<qenAttributeNugget> nugget = qenAttributeNugget::_instantiateRef();
  if (nugget->initManager(qenAttributeManager::dynamicCast(read.get())) && qenAttributeManager::getInstance() &&
      qenAttributeManager::getInstance()->getStackingCategoryCount() > 0) {
    qenAttributeManager* manager = qenAttributeManager::getInstance();
    igSmartPointer<qenModifierList> list = qenModifierList::_instantiateRef();
    list->parseModifierString(modifiers.c_str(), manager->getStackingCategory(0));
    igSmartPointer<qenModifierParams> params = qenModifierParams::_instantiateRef();
    igSmartPointer<qenDynamicMotionConstants> motion[2] = {qenDynamicMotionConstants::_instantiateRef(),
                                                           qenDynamicMotionConstants::_instantiateRef()};
    igSmartPointer<qenDynamicCombatConstants> combat[2] = {qenDynamicCombatConstants::_instantiateRef(),
                                                           qenDynamicCombatConstants::_instantiateRef()};
    for (int i = 0; i < 4; ++i) params->setObject(i, motion[i % 2].get());
    for (int i = 4; i < 6; ++i) params->setObject(i, combat[i % 2].get());
    list->computeModifiers(params.get());
  }
  qenAttributeManager::cleanup();
  return 0;
}
