#pragma once
// Modifier texts: "name = value" items joined by commas, a value ending in "%" relative. One
// base reads the grammar; the list parser makes modifiers, the display parser hover-text lines
// and the editor parser a balancing score.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenModifierList;
class qenStackingCategory;
class qenStringKeyDescList;

class qenModifierStringParserBase : public igObject {
  IG_DECLARE_CLASS(qenModifierStringParserBase, igObject)

 public:
  // True when every item was read and accepted; a bad item is logged and skipped.
  virtual bool parse(const char* text);
  virtual bool processModifier(const char* name, float value, bool absolute) = 0;
};

class qenModifierListParser : public qenModifierStringParserBase {
  IG_DECLARE_CLASS(qenModifierListParser, qenModifierStringParserBase)

 public:
  IG_FIELD(igSmartPointer<qenModifierList>, list);
  IG_FIELD(igSmartPointer<qenStackingCategory>, category);

  using qenModifierStringParserBase::parse;
  bool parse(const char* text, qenModifierList* list, qenStackingCategory* category);
  bool processModifier(const char* name, float value, bool absolute) override;
};

class qenDisplayModifierParser : public qenModifierStringParserBase {
  IG_DECLARE_CLASS(qenDisplayModifierParser, qenModifierStringParserBase)

 public:
  IG_FIELD(igSmartPointer<qenStringKeyDescList>, descList);

  using qenModifierStringParserBase::parse;
  bool parse(const char* text, qenStringKeyDescList* lines);
  bool processModifier(const char* name, float value, bool absolute) override;
};

class qenORVEditModifierParser : public qenModifierStringParserBase {
  IG_DECLARE_CLASS(qenORVEditModifierParser, qenModifierStringParserBase)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(float, amount);
  IG_FIELD(bool, bAbsolute);
  IG_FIELD(float, points);
  IG_FIELD(qenEnums::EQUIP_LOCATION, equipLocation);

  const char* getName() const { return _name.c_str() ? _name.c_str() : ""; }
  IG_GET(amount, Amount)
  IG_GET(bAbsolute, BAbsolute)
  IG_GET(points, Points)
  IG_GET(equipLocation, EquipLocation)

  using qenModifierStringParserBase::parse;
  bool parse(const char* text, qenEnums::EQUIP_LOCATION location);
  bool processModifier(const char* name, float value, bool absolute) override;
};

}  // namespace Zez::Qen
