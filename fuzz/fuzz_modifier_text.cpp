// Modifier texts from arbitrary bytes, read by the list, display and editor parsers against a
// small attribute table with one attribute, one group and one category.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igMetaObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/skills/modifiers/qenModifierParsers.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzModifierText {

const char* const kFuzzModifierTable =
    "<qenAttributeManager><stackingCategories><qenStackingCategoryList>"
    "<qenDiminishingStackingCategory><categoryName>Outfitting</categoryName></qenDiminishingStackingCategory>"
    "</qenStackingCategoryList></stackingCategories><attributes><qenAttributeMapEntryList>"
    "<qenFloatAttributeMapEntry><name>CargoCapacity</name>"
    "<sourceObjectType>AS_SHIP_CONSTANTS_BASE_COMBAT</sourceObjectType><sourceFieldName>_cargoCapacity</"
    "sourceFieldName>"
    "<destObjectType>AS_SHIP_CONSTANTS_DYN_COMBAT</destObjectType><destFieldName>_cargoCapacity</destFieldName>"
    "<characteristicModsAbs>1 1 1 1 1 1 </characteristicModsAbs></qenFloatAttributeMapEntry>"
    "</qenAttributeMapEntryList></attributes><groups><qenAttributeGroupList><qenAttributeGroup><name>Hold</name>"
    "<attributeNames><igStringRefList><e>CargoCapacity</e></igStringRefList></attributeNames></qenAttributeGroup>"
    "</qenAttributeGroupList></groups></qenAttributeManager>";

}  // namespace fuzzModifierText

using namespace fuzzModifierText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static igSmartPointer<qenAttributeManager> table = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    igSmartPointer<igObject> read = readObjectFromXMLString(kFuzzModifierTable);
    igSmartPointer<qenAttributeNugget> nugget = qenAttributeNugget::_instantiateRef();
    nugget->initManager(qenAttributeManager::dynamicCast(read.get()));
    return igSmartPointer<qenAttributeManager>(qenAttributeManager::getInstance());
  }();
  qenAttributeManager::setInstance(table.get());
  const std::string text(reinterpret_cast<const char*>(data), size);

  igSmartPointer<qenModifierList> list = qenModifierList::_instantiateRef();
  list->parseModifierString(text.c_str(), table ? table->findStackingCategory("Outfitting") : nullptr);
  igSmartPointer<qenStringKeyDescList> lines = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<qenDisplayModifierParser> display = qenDisplayModifierParser::_instantiateRef();
  display->parse(text.c_str(), lines.get());
  igSmartPointer<qenORVEditModifierParser> editor = qenORVEditModifierParser::_instantiateRef();
  editor->parse(text.c_str(), qenEnums::LOC_HULL);
  return 0;
}
