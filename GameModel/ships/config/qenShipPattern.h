#pragma once
// Items that change a ship's looks: the customisation item type priced in points, and the flag
// and sail patterns named by their texture, with the kinds players make themselves.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/containers/qenContainer.h"

namespace Zez::Qen {

class qenStringKeyDesc;

class qenShipCustomizationType : public qenInventoryType {
  IG_DECLARE_CLASS(qenShipCustomizationType, qenInventoryType)

 public:
  IG_FIELD(int32_t, priceRmtPoints);
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD_REDECLARE(bool, helpDoc);
  IG_FIELD_REDECLARE(bool, canAuction);
  IG_FIELD_REDECLARE(float, weightPerUnit);
  IG_FIELD_REDECLARE(int32_t, maxPerStack);
  IG_GETSET(priceRmtPoints, PriceRmtPoints)

  // The points price for RMT_POINTS, the item's own price in any other currency (0 where it has none).
  int getBasePrice(qenEnums::CURRENCY_TYPE currency) const override;
};

class qenShipPattern : public qenShipCustomizationType {
  IG_DECLARE_CLASS(qenShipPattern, qenShipCustomizationType)

 public:
  // The pattern's texture.
  IG_FIELD(igStringRef, pattern);
  IG_FIELD(qenEnums::PlayerArtType, type);
  IG_FIELD_REDECLARE(qenEnums::InventoryCategory, category);
  IG_GETSET(pattern, Pattern)
  IG_GETSET(type, Type)
};

class qenSailPattern : public qenShipPattern {
  IG_DECLARE_CLASS(qenSailPattern, qenShipPattern)

 public:
  // Whether the pattern takes the pattern sail colour.
  IG_FIELD(bool, colorizable);
  IG_FIELD_REDECLARE(igStringRef, displayBgImage);
  IG_GETSET(colorizable, Colorizable)

  // A record stored without a background shows the sail one.
  void postReadFromDatabase() override;
};

class qenFlagPattern : public qenShipPattern {
  IG_DECLARE_CLASS(qenFlagPattern, qenShipPattern)

 public:
  IG_FIELD_REDECLARE(igStringRef, displayBgImage);

  // A record stored without a background shows the flag one.
  void postReadFromDatabase() override;
};

// A sail pattern a player made; its image comes from the user-content service.
class qenUCSailPattern : public qenSailPattern {
  IG_DECLARE_CLASS(qenUCSailPattern, qenSailPattern)

 public:
  // The item's own name as final text.
  igSmartPointer<qenStringKeyDesc> getNameDesc() const override;
  const char* getHoverTextName() const override { return "playerArt"; }
};

// A flag a player made; its image comes from the user-content service.
class qenUCFlagPattern : public qenFlagPattern {
  IG_DECLARE_CLASS(qenUCFlagPattern, qenFlagPattern)

 public:
  // "playerArt_flag" with the item's name as NAME.
  igSmartPointer<qenStringKeyDesc> getNameDesc() const override;
  const char* getHoverTextName() const override { return "playerArt"; }
};

}  // namespace Zez::Qen
