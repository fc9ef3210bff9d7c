#include "GameModel/ships/config/qenShipPattern.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace shipPattern {
const char* orEmpty(const char* text) { return text ? text : ""; }
}  // namespace shipPattern

IG_IMPLEMENT_CLASS(qenShipCustomizationType, GameModel, IG_ABSTRACT)
void qenShipCustomizationType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(priceRmtPoints).def(0);
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_customization");
  f.redeclare("_helpDoc", k_helpDoc).def(false);
  f.redeclare("_canAuction", k_canAuction).def(false);
  f.redeclare("_weightPerUnit", k_weightPerUnit).def(0.0F);
  f.redeclare("_maxPerStack", k_maxPerStack).def(1000);
}

int qenShipCustomizationType::getBasePrice(qenEnums::CURRENCY_TYPE currency) const {
  switch (currency) {
    case qenEnums::RMT_POINTS:
      return _priceRmtPoints;
    case qenEnums::GOLD:
      return _priceGold;
    case qenEnums::AVATAR_SKILL_POINTS:
      return _priceAvatarSkill;
    case qenEnums::SHIP_SKILL_POINTS:
      return _priceShipSkill;
    case qenEnums::FACTION_POINTS:
      return _priceFaction;
    default:
      return 0;
  }
}

IG_IMPLEMENT_CLASS(qenShipPattern, GameModel, IG_ABSTRACT)
void qenShipPattern::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pattern).def("");
  IG_F(type).def(qenEnums::PAT_Unknown);
  f.redeclare("_category", k_category).def(qenEnums::PERSONAL);
}

IG_IMPLEMENT_CLASS(qenSailPattern, GameModel, IG_CONCRETE)
void qenSailPattern::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(colorizable).def(true);
  f.redeclare("_displayBgImage", k_displayBgImage).def("icon_background_sail");
}

void qenSailPattern::postReadFromDatabase() {
  qenShipPattern::postReadFromDatabase();
  if (_displayBgImage.isEmpty()) _displayBgImage = "icon_background_sail";
}

IG_IMPLEMENT_CLASS(qenFlagPattern, GameModel, IG_CONCRETE)
void qenFlagPattern::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displayBgImage", k_displayBgImage).def("icon_background_flag");
}

void qenFlagPattern::postReadFromDatabase() {
  qenShipPattern::postReadFromDatabase();
  if (_displayBgImage.isEmpty()) _displayBgImage = "icon_background_flag";
}

IG_IMPLEMENT_CLASS(qenUCSailPattern, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenUCSailPattern)

igSmartPointer<qenStringKeyDesc> qenUCSailPattern::getNameDesc() const {
  return qenStringKeyDesc::create(shipPattern::orEmpty(getName()), false, true);
}

IG_IMPLEMENT_CLASS(qenUCFlagPattern, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenUCFlagPattern)

igSmartPointer<qenStringKeyDesc> qenUCFlagPattern::getNameDesc() const {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("playerArt_flag", true, false);
  desc->addStringFinal("NAME", shipPattern::orEmpty(getName()));
  return desc;
}

}  // namespace Zez::Qen
