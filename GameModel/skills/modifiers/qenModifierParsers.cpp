#include "GameModel/skills/modifiers/qenModifierParsers.h"

#include <cmath>
#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenModifierStringParserBase, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenModifierStringParserBase)

bool qenModifierStringParserBase::parse(const char* text) {
  qenStringBuffer whole;
  whole.set(text);
  igSmartPointer<igStringRefList> items = igStringRefList::_instantiateRef();
  whole.tokenize(',', items.get());
  bool ok = true;
  for (int32_t i = 0; i < items->getCount(); ++i) {
    const char* item = items->get(i);
    const std::string piece = item ? item : "";
    const size_t equals = piece.find('=');
    if (equals == std::string::npos) {
      NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to parse modifier string %s", piece.c_str());
      ok = false;
      continue;
    }
    qenStringBuffer name;
    name.set(piece.substr(0, equals));
    name.trimSpace();
    qenStringBuffer value;
    value.set(piece.substr(equals + 1));
    value.trimSpace();
    bool absolute = true;
    const unsigned length = value.getLength();
    if (length > 0 && value.get()[length - 1] == '%') {
      absolute = false;
      value.removeSub(static_cast<int>(length - 1), 1);
    }
    float amount = 0.0f;
    if (!value.asFloat(amount)) {
      NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to parse attribute value from %s", piece.c_str());
      ok = false;
      continue;
    }
    if (!processModifier(name.get(), amount, absolute)) ok = false;
  }
  return ok;
}

IG_IMPLEMENT_CLASS(qenModifierListParser, GameModel, IG_CONCRETE, IG_DEPENDS(qenModifierList))
void qenModifierListParser::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(list);
  IG_F(category);
}

bool qenModifierListParser::parse(const char* text, qenModifierList* list, qenStackingCategory* category) {
  _list = list;
  _category = category;
  return qenModifierStringParserBase::parse(text);
}

bool qenModifierListParser::processModifier(const char* name, float value, bool absolute) {
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  if (manager != nullptr && _list) {
    if (qenAttributeMapEntry* attribute = manager->findAttribute(name)) {
      igSmartPointer<qenModifier> modifier = qenModifier::_instantiateRef();
      modifier->init(_category.get(), attribute, value, absolute);
      _list->append(modifier.get());
      return true;
    }
    if (qenAttributeGroup* group = manager->findAttributeGroup(name)) {
      qenAttributeMapEntryList* members = group->getAttributes();
      for (int32_t i = 0; members != nullptr && i < members->getCount(); ++i) {
        igSmartPointer<qenModifier> modifier = qenModifier::_instantiateRef();
        modifier->init(_category.get(), members->get(i), value, absolute);
        _list->append(modifier.get());
      }
      return true;
    }
  }
  NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find attribute or group %s", name);
  return false;
}

IG_IMPLEMENT_CLASS(qenDisplayModifierParser, GameModel, IG_CONCRETE, IG_DEPENDS(qenStringKeyDescList))
void qenDisplayModifierParser::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(descList);
}

bool qenDisplayModifierParser::parse(const char* text, qenStringKeyDescList* lines) {
  _descList = lines;
  return qenModifierStringParserBase::parse(text);
}

bool qenDisplayModifierParser::processModifier(const char* name, float value, bool absolute) {
  igSmartPointer<qenStringKeyDesc> line = qenStringKeyDesc::_instantiateRef();
  line->addFormattedStringKey("NAME", "modifiers^%s", name ? name : "");
  line->addFormattedString("VALUE", "%g", static_cast<double>(std::fabs(value)));
  std::string key = "modifiers^desc";
  key += absolute ? "_absolute" : "_relative";
  key += value >= 0.0f ? "_pos" : "_neg";
  line->setFormat(key.c_str(), true, false);
  if (_descList) _descList->append(line.get());
  return true;
}

IG_IMPLEMENT_CLASS(qenORVEditModifierParser, GameModel, IG_CONCRETE)
void qenORVEditModifierParser::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(amount).def(0.0f);
  IG_F(bAbsolute).def(true);
  IG_F(points).def(0.0f);
  IG_F(equipLocation).def(qenEnums::LOC_UNKNOWN);
}

bool qenORVEditModifierParser::parse(const char* text, qenEnums::EQUIP_LOCATION location) {
  _points = 0.0f;
  _equipLocation = location;
  return qenModifierStringParserBase::parse(text);
}

bool qenORVEditModifierParser::processModifier(const char* name, float value, bool absolute) {
  _name = name;
  _amount = value;
  _bAbsolute = absolute;
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  const qenAttributeBalancedObject* scored = nullptr;
  if (manager != nullptr) {
    scored = manager->findAttribute(name);
    if (scored == nullptr) scored = manager->findAttributeGroup(name);
  }
  if (scored == nullptr) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find attribute or group %s", name);
    return false;
  }
  _points = scored->calcLevelPoints(value, absolute, _equipLocation);
  return true;
}

}  // namespace Zez::Qen
