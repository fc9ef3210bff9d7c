#include "UI/tree/qenUIHoverText.h"

#include <strings.h>

#include "BaseKit/config/qenEnumsMeta.h"
#include "NetBase/logger/Logger.h"
#include "UI/core/qenUIObjectManager.h"

#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIHoverText, UI, IG_ABSTRACT, IG_DEPENDS(qenUIObject))
void qenUIHoverText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(self).transient();
  IG_F(fixedPosition).def(false);
  IG_F(tooltipID).def("");
}

igSmartPointer<qenUIHoverTextList> qenUIHoverText::s_registry;

namespace uiHoverText {

bool sameText(const uint16_t* a, const uint16_t* b) {
  static const uint16_t empty[1] = {0};
  if (!a) a = empty;
  if (!b) b = empty;
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

bool isEmpty(const uint16_t* text) { return !text || !*text; }

}  // namespace uiHoverText

void qenUIHoverText::startup() {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (!manager) return;
  if (igSmartPointer<qenUIObject> windows = manager->instantiateUIFromXML("hovertext.xml"))
    manager->addUIObject(windows.get());
}

void qenUIHoverText::cleanup() { s_registry = nullptr; }

void qenUIHoverText::registerHandler(qenUIHoverText* hoverText) {
  if (!hoverText) return;
  if (!s_registry) s_registry = qenUIHoverTextList::_instantiateRef();
  s_registry->append(hoverText);
}

qenUIHoverText* qenUIHoverText::findByName(const char* name) {
  if (!s_registry) return nullptr;
  if (!name || !*name) name = "default";
  for (int32_t i = 0; i < s_registry->getCount(); ++i) {
    qenUIHoverText* entry = s_registry->get(i);
    if (entry && strcasecmp(entry->getName(), name) == 0) return entry;
  }
  return nullptr;
}

qenUIDefaultHoverText* qenUIHoverText::getDefault() {
  return qenUIDefaultHoverText::dynamicCast(findByName("default"));
}

qenUIHoverText* qenUIHoverText::getVisibleHoverText() {
  if (!s_registry) return nullptr;
  for (int32_t i = 0; i < s_registry->getCount(); ++i) {
    qenUIHoverText* entry = s_registry->get(i);
    if (entry && entry->getVisibility()) return entry;
  }
  return nullptr;
}

void qenUIHoverText::hideAll() {
  if (!s_registry) return;
  igSmartPointer<qenUIHoverTextList> registry = s_registry;
  for (int32_t i = 0; i < registry->getCount(); ++i)
    if (qenUIHoverText* entry = registry->get(i)) entry->hide();
}

const char* qenUIHoverText::getName() const {
  const char* name = _self ? _self->getName() : nullptr;
  return name ? name : "";
}

bool qenUIHoverText::getVisibility() const { return _self && _self->getState(VISIBLE); }

void qenUIHoverText::attach(qenUIObject* object) {
  igSmartPointer<qenUIHandler> hold(this);
  qenUIHandler::attach(object);
  if (object) {
    if (!s_registry || s_registry->find(this) < 0) registerHandler(this);
  } else if (s_registry) {
    // A tooltip whose window is gone is no longer one to show or hide.
    s_registry->removeByValue(this);
  }
}

void qenUIHoverText::show(qenUIObject* object) {
  igSmartPointer<qenUIHandler> hold(this);
  setInitialPosition(object);
  if (s_registry) {
    igSmartPointer<qenUIHoverTextList> registry = s_registry;
    for (int32_t i = 0; i < registry->getCount(); ++i)
      if (qenUIHoverText* entry = registry->get(i); entry && entry != this) entry->hide();
  }
  if (_self) _self->setState(VISIBLE, true);
}

void qenUIHoverText::hide() {
  if (_self) _self->setState(VISIBLE, false);
}

void qenUIHoverText::setInitialPosition(qenUIObject* /*object*/) {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (_fixedPosition || !_self || !manager) return;
  const int32_t mx = manager->getMouseX();
  const int32_t my = manager->getMouseY();
  qplat::SIZE cursor{};
  qenUIObjectManager::getCursorSize(cursor);
  const int32_t cw = static_cast<int32_t>(cursor.cx);
  const int32_t ch = static_cast<int32_t>(cursor.cy);
  int32_t sw = 0, sh = 0;
  manager->getScreenArea(sw, sh);
  const int32_t w = _self->getWidth();
  const int32_t h = _self->getHeight();
  int32_t x = mx + cw;
  int32_t y = my + ch;
  bool flipHorizontally = true;
  if (y + h > sh) {
    y = my - h;
    if (y < 0) {
      y = my + ch / 2 > sh / 2 ? sh - h : 0;
      flipHorizontally = false;
    }
  }
  if (x + w > sw) {
    x = mx - w;
    if (x < 0) {
      if (!flipHorizontally)
        x = mx + cw;
      else
        x = mx + cw / 2 > sw / 2 ? sw - w : 0;
    }
  }
  _self->setPosition(x, y);
}

// --- the default tooltip -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIDefaultHoverText, UI, IG_CONCRETE, IG_DEPENDS(qenUIText))
void qenUIDefaultHoverText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(field).transient();
  IG_F(defaultColors).def(0u).transient();
}

std::string qenUIDefaultHoverText::lineName(int32_t type) {
  if (type == HOVER_TEXT_TITLE) return "title";
  if (type == HOVER_TEXT_STATUS) return "status";
  if (type == HOVER_TEXT_SECURED) return "secured";
  if (type == HOVER_TEXT_DESCRIPTION) return "description";
  if (type == HOVER_TEXT_FREQUENCY) return "frequency";
  if (type >= HOVER_TEXT_ITEMLIST_START && type <= HOVER_TEXT_ITEMLIST_END)
    return "item" + std::to_string(type - HOVER_TEXT_ITEMLIST_START);
  if (type == HOVER_TEXT_LIST_HEADER) return "listHeader";
  if (type >= HOVER_TEXT_LIST_BASE && type <= HOVER_TEXT_LIST_END)
    return "list" + std::to_string(type - HOVER_TEXT_LIST_BASE);
  if (type == HOVER_TEXT_ERROR) return "error";
  return "";
}

HOVER_COLOR qenUIDefaultHoverText::defaultColorOf(int32_t type) {
  switch (type) {
    case HOVER_TEXT_TITLE:
      return HOVER_COLOR_TITLE;
    case HOVER_TEXT_STATUS:
      return HOVER_COLOR_STATUS;
    case HOVER_TEXT_SECURED:
      return HOVER_COLOR_SECURED;
    case HOVER_TEXT_DESCRIPTION:
      return HOVER_COLOR_DESC;
    case HOVER_TEXT_FREQUENCY:
      return HOVER_COLOR_FREQUENCY;
    case HOVER_TEXT_ERROR:
      return HOVER_COLOR_ERROR;
    default:
      return type >= HOVER_TEXT_ITEMLIST_START && type <= HOVER_TEXT_ITEMLIST_END ? HOVER_COLOR_ITEMLIST
                                                                                  : HOVER_COLOR_LIST;
  }
}

void qenUIDefaultHoverText::attach(qenUIObject* object) {
  qenUIHoverText::attach(object);
  if (!object) {
    for (auto& line : _field) line = nullptr;
    return;
  }
  for (int32_t type = 0; type < HOVER_TEXT_MAX; ++type)
    _field[type] = qenUIText::dynamicCast(_self ? _self->findChild(lineName(type).c_str()) : nullptr);
  for (auto& color : _defaultColors) color = 0xFFFFFFFFu;
  const struct {
    HOVER_COLOR color;
    int32_t line;
  } fromLayout[] = {{HOVER_COLOR_TITLE, HOVER_TEXT_TITLE},         {HOVER_COLOR_STATUS, HOVER_TEXT_STATUS},
                    {HOVER_COLOR_SECURED, HOVER_TEXT_SECURED},     {HOVER_COLOR_DESC, HOVER_TEXT_DESCRIPTION},
                    {HOVER_COLOR_FREQUENCY, HOVER_TEXT_FREQUENCY}, {HOVER_COLOR_ITEMLIST, HOVER_TEXT_ITEMLIST_START},
                    {HOVER_COLOR_LIST, HOVER_TEXT_LIST_HEADER},    {HOVER_COLOR_ERROR, HOVER_TEXT_ERROR}};
  for (const auto& entry : fromLayout)
    if (_field[entry.line]) _defaultColors[entry.color] = _field[entry.line]->getColor();
  for (int32_t type = 0; type < HOVER_TEXT_MAX; ++type) {
    if (_field[type]) continue;
    const char* typeName = getHOVER_TEXT_TYPEMetaEnum()->getEnumName(type);
    const std::string name = typeName ? typeName : lineName(type);
    NETBASE_LOG(LogSevAssert, Log::UI, "qenUIDefaultHoverText: Unable to find child for hover text type %s",
                name.c_str());
  }
  clear();
}

void qenUIDefaultHoverText::set(const uint16_t* text) {
  for (int32_t type = HOVER_TEXT_TITLE + 1; type < HOVER_TEXT_MAX; ++type) hideField(type);
  qenUIText* title = _field[HOVER_TEXT_TITLE].get();
  if (!title) return;
  title->setNonlocalizedText(text);
  setFieldColor(HOVER_TEXT_TITLE, HOVER_COLOR_DEFAULT, 0);
  title->setState(VISIBLE, true);
}

void qenUIDefaultHoverText::setField(int32_t type, const qenStringKeyDesc* text) {
  qenUIText* line = getField(type);
  if (!line) return;
  const uint16_t* evaluated = text ? text->evalW() : nullptr;
  line->setTextDesc(text);
  if (!uiHoverText::isEmpty(evaluated)) {
    setFieldColor(type, HOVER_COLOR_DEFAULT, 0);
    line->setState(VISIBLE, true);
  } else {
    line->setState(VISIBLE, false);
  }
}

void qenUIDefaultHoverText::setField(int32_t type, const char* stringKey, bool isKey) {
  setField(type, qenStringKeyDesc::create(stringKey, isKey, false).get());
}

void qenUIDefaultHoverText::setFieldColor(int32_t type, HOVER_COLOR choice, uint32_t customColor) {
  qenUIText* line = getField(type);
  if (!line) return;
  const HOVER_COLOR index = choice == HOVER_COLOR_DEFAULT ? defaultColorOf(type) : choice;
  uint32_t color = customColor;
  if (index != HOVER_COLOR_CUSTOM)
    color = index >= 0 && index < HOVER_COLOR_COUNT ? _defaultColors[index] : 0xFFFFFFFFu;
  if (line->getColor() != color) line->setColor(color);
}

void qenUIDefaultHoverText::hideField(int32_t type) {
  qenUIText* line = getField(type);
  if (!line) return;
  line->setState(VISIBLE, false);
  setFieldColor(type, HOVER_COLOR_DEFAULT, 0);
}

void qenUIDefaultHoverText::clear() {
  if (!_self) return;
  hide();
  for (int32_t type = HOVER_TEXT_MAX - 1; type >= 0; --type) hideField(type);
}

bool qenUIDefaultHoverText::handleAltKey(const uint16_t* hoverText, const uint16_t* verboseHoverText) {
  qenUIText* title = _field[HOVER_TEXT_TITLE].get();
  const uint16_t* showing = title ? title->getText() : nullptr;
  if (uiHoverText::sameText(showing, verboseHoverText)) {
    clear();
    set(hoverText);
    return true;
  }
  if (uiHoverText::sameText(showing, hoverText)) {
    clear();
    set(verboseHoverText);
    return true;
  }
  return false;
}

bool qenUIDefaultHoverText::fixChildren() {
  qenUIText* title = _field[HOVER_TEXT_TITLE].get();
  int32_t y = title ? title->getY() : 0;
  bool anyVisible = false;
  for (int32_t type = 0; type < HOVER_TEXT_MAX; ++type) {
    qenUIText* line = _field[type].get();
    if (!line || !line->getState(VISIBLE)) continue;
    const bool sectionStart = type == HOVER_TEXT_TITLE || type == HOVER_TEXT_DESCRIPTION ||
                              type == HOVER_TEXT_ITEMLIST_START || type == HOVER_TEXT_LIST_HEADER ||
                              type == HOVER_TEXT_ERROR;
    if (sectionStart && anyVisible) y += 6;
    line->setPosition(line->getX(), y);
    y += line->getHeight();
    anyVisible = true;
  }
  if (_self) _self->resize(_self->getWidth(), y + 6);
  return anyVisible;
}

void qenUIDefaultHoverText::show(qenUIObject* object) {
  if (fixChildren()) qenUIHoverText::show(object);
}

IG_IMPLEMENT_CLASS(qenUIHoverTextList, UI, IG_CONCRETE | IG_ELEMENT(qenUIHoverText))
IG_NO_FIELDS(qenUIHoverTextList)

IG_IMPLEMENT_CLASS(qenUIDragItem, UI, IG_ABSTRACT, IG_DEPENDS(qenUIObject))
void qenUIDragItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hotX).def(0);
  IG_F(hotY).def(0);
  IG_F(itemZ).def(static_cast<int8_t>(0));
  IG_F(swapDragObject).transient();
  IG_F(uiObject).transient();
}

igObjectRefMetaField* qenUIDragItem::getSelfField() const {
  igMetaField* field = getMeta()->getMetaField("_uiObject");
  return field && field->getKind() == igFieldKind::ObjectRef ? static_cast<igObjectRefMetaField*>(field) : nullptr;
}

void qenUIDragItem::updatePosition(int32_t x, int32_t y) {
  if (_uiObject) _uiObject->setPosition(x - _hotX, y - _hotY);
}

void qenUIDragItem::onDragEnd() {
  if (!_uiObject) return;
  igSmartPointer<qenUIObject> dragged(_uiObject);
  _uiObject = nullptr;
  if (qenUIObject* parent = dragged->getParent()) parent->removeChild(dragged);
}

}  // namespace Zez::Qen
