#include "UI/widgets/qenUIButton.h"

#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/logger/Logger.h"
#include "UI/commands/qenCheckResults.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/text/qenFont.h"
#include "UI/widgets/qenUIDialog.h"
#include "UI/widgets/qenUIStyle.h"
#include "UI/widgets/qenUIFrame.h"
#include "UI/widgets/qenUIPopupMenu.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"
#include "platform/os/Shell.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(BUTTONSTATE)
QEN_ENUM_DEFINE_META(BUTTONAPPEARANCE)

namespace uiButton {

// Image name suffixes and fallback tints, by BUTTONAPPEARANCE.
constexpr const char* kImageSuffix[LASTBUTTONAPPEARANCE] = {"", "_PRESSED", "_HIGHLIGHT", "_DISABLED",
                                                            "_DISABLEDPRESSED"};
constexpr uint32_t kFallbackTint[LASTBUTTONAPPEARANCE] = {0xFFFFFFFFu, 0xFFBBBBBBu, 0xFFFFFFFFu, 0xFF999999u,
                                                          0xFF999999u};
const char* orEmpty(const char* text) { return text ? text : ""; }

bool isEmpty16(const uint16_t* text) { return !text || !*text; }

size_t length16(const uint16_t* text) {
  size_t n = 0;
  while (text && text[n]) ++n;
  return n;
}

// The meta keys held now; none without a UI manager.
int16_t metaKeys() { return qenUIObjectManager::s_pInstance ? qenUIObjectManager::gatherMetaKeysPressed() : 0; }

}  // namespace uiButton

IG_IMPLEMENT_CLASS(qenUIButton, UI, IG_CONCRETE,
                   IG_DEPENDS(qenUIAppearance, qenUIText, qenUIAction, qenCommandReference))
void qenUIButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_canGetFocus", k_canGetFocus).def(true);
  IG_F(appearanceStates);
  IG_F(textColors).def(0u);  // the state colours come with userResetFields
  IG_F(buttonState).def(NORMAL);
  IG_F(text);
  IG_F(customText);
  IG_F(action);
  IG_F(command);
  IG_F(overrideHoverText).def("None");
  IG_F(repeat).def(false);
  IG_F(clickSound).def("");
  IG_F(sizeWidthToText).def(false);
  IG_F(sizeHeightToText).def(false);
  IG_F(useCommandName).def(false);
  IG_F(attractAnimation);
  IG_F(attracting).def(false);
  IG_F(leftTextMargin).def(0);
  IG_F(rightTextMargin).def(0);
  IG_F(commandHoverText).def(false);
  IG_F(commandSource).def(CmdFromButton);
  IG_F(url).def("");
}

void qenUIButton::userResetFields(bool full) {
  qenUIObject::userResetFields(full);
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i) _textColors[i] = kDefaultTextColors[i];
}

// --- state and appearance ----------------------------------------------------------------------

BUTTONAPPEARANCE qenUIButton::getButtonAppearance() const {
  const bool enabled = getState(ENABLED);
  switch (_buttonState) {
    case NORMAL:
      return enabled ? APPEARANCE_NORMAL : APPEARANCE_DISABLED;
    case PRESSED:
      return enabled ? APPEARANCE_PRESSED : APPEARANCE_DISABLEDPRESSED;
    case HIGHLIGHT:
      return enabled ? APPEARANCE_HIGHLIGHT : APPEARANCE_DISABLED;
    default:
      return APPEARANCE_UNKNOWN;
  }
}

qenUIAppearance* qenUIButton::getAppearanceState(BUTTONAPPEARANCE appearance) const {
  if (appearance < 0 || appearance >= LASTBUTTONAPPEARANCE) return nullptr;
  return _appearanceStates[appearance].get();
}

void qenUIButton::updateVisualState() {
  const BUTTONAPPEARANCE index = getButtonAppearance();
  if (index < 0 || index >= LASTBUTTONAPPEARANCE) return;
  qenUIAppearance* wanted = _appearanceStates[index].get();
  if (wanted && wanted != getAppearance()) setAppearance(wanted);
  if (_customText)
    _customText->setColor(_textColors[index]);
  else if (_text)
    _text->setColor(_textColors[index]);
}

void qenUIButton::onStateChanged(STATE state, bool on) {
  qenUIObject::onStateChanged(state, on);
  if (state == ENABLED) updateVisualState();
}

void qenUIButton::setEnabled(bool on) { setState(ENABLED, on); }

void qenUIButton::setButtonState(int32_t state) {
  if (state < NORMAL || state > HIGHLIGHT) {
    NETBASE_LOG(LogSevAssert, Log::UI, "Got invalid button state %d; ignoring", state);
    return;
  }
  _buttonState = static_cast<BUTTONSTATE>(state);
  updateVisualState();
}

void qenUIButton::enableWithHoverText(const char* stringKey) {
  setEnabled(true);
  setHoverText(stringKey);
}

void qenUIButton::disableWithHoverText(const char* stringKey) {
  setEnabled(false);
  setHoverText(stringKey);
}

void qenUIButton::enableWithHoverTextMB(const char* text) {
  setEnabled(true);
  setHoverTextMB(text);
}

void qenUIButton::disableWithHoverTextMB(const char* text) {
  setEnabled(false);
  setHoverTextMB(text);
}

// --- mouse ---------------------------------------------------------------------------------------

void qenUIButton::setStateOnMouseEnter() {
  if (getState(ENABLED) && _buttonState == NORMAL) setButtonState(HIGHLIGHT);
}

void qenUIButton::setStateOnMouseLeave() {
  if (getState(ENABLED) && (_buttonState == PRESSED || _buttonState == HIGHLIGHT)) setButtonState(NORMAL);
}

bool qenUIButton::setStateOnMouseDown(int16_t /*metaKeys*/) {
  if (getState(ENABLED)) setButtonState(PRESSED);
  return true;
}

bool qenUIButton::setStateOnMouseUp(int16_t metaKeys) {
  if (!getState(ENABLED)) return true;
  const bool wasPressed = _buttonState == PRESSED;
  setButtonState(HIGHLIGHT);
  return wasPressed ? onClick(metaKeys) : true;
}

bool qenUIButton::onMouseEnter(int32_t x, int32_t y) {
  qenUIObject::onMouseEnter(x, y);
  setStateOnMouseEnter();
  return true;
}

bool qenUIButton::onMouseLeave(int32_t x, int32_t y) {
  setStateOnMouseLeave();
  return qenUIObject::onMouseLeave(x, y);
}

bool qenUIButton::onLButtonDown(int32_t x, int32_t y) {
  igSmartPointer<qenUIObject> hold(this);
  const bool inherited = qenUIObject::onLButtonDown(x, y);
  const bool step = setStateOnMouseDown(uiButton::metaKeys());
  return inherited && step;
}

bool qenUIButton::onLButtonUp(int32_t x, int32_t y) {
  igSmartPointer<qenUIObject> hold(this);
  qenUIObject::onLButtonUp(x, y);
  if (_command && theLogger && theLogger->CheckConditional(Log::TestBuilder, LogSevInfo)) _command->logTestInfo();
  return setStateOnMouseUp(uiButton::metaKeys());
}

bool qenUIButton::onLButtonHeld(int32_t x, int32_t y) {
  qenUIObject::onLButtonHeld(x, y);
  if (_repeat && getState(ENABLED)) return onClick(uiButton::metaKeys());
  return true;
}

bool qenUIButton::onMouseHover(int32_t x, int32_t y) {
  if (_command && !getHoverText()) {
    _command->doHoverText(this, _commandHoverText);
    return false;
  }
  return qenUIObject::onMouseHover(x, y);
}

// --- the click ------------------------------------------------------------------------------------

bool qenUIButton::onClick(int16_t /*metaKeys*/) {
  igSmartPointer<qenUIObject> hold(this);
  if (isAttracting()) unAttract();
  if (_action) {
    if (_command)
      NETBASE_LOG(LogSevWarning, Log::UI, "Button has both an action and a command defined, action takes precedence.");
    igSmartPointer<qenUIAction> action = _action;
    action->doIt(1.0f);
  } else if (_command) {
    igSmartPointer<qenCommandReference> command = _command;
    igSmartPointer<qenCommandContext> context = qenCommandContext::create(_commandSource, false);
    command->doCommand(context.get());
  }
  if (qenUIObjectManager* manager = qenUIObjectManager::s_pInstance) manager->serverUIEvent("clicked", this);
  controlNotification(UI_NOTIFICATION_FIRED);
  if (!_clickSound.isEmpty()) {
    igSmartPointer<qenMsgPlayLocalSound> sound = qenMsgPlayLocalSound::_instantiateRef();
    sound->setSound(_clickSound.c_str());
    if (const qenMessenger* messenger = qenGetMessenger()) messenger->postMessage(sound.get());
  }
  if (!_url.isEmpty()) {
    // Layout files name the address: only web addresses reach the desktop's opener.
    if (qplat::isWebAddress(_url.c_str()))
      qplat::ShellExecuteA(nullptr, "open", _url.c_str(), nullptr, nullptr, 1);
    else
      NETBASE_LOG(LogSevWarning, Log::UI, "Button %s: not opening %s, not a web address", uiButton::orEmpty(getName()),
                  _url.c_str());
  }
  return false;
}

// --- the command -----------------------------------------------------------------------------------

void qenUIButton::update() {
  if (!_command) return;
  igSmartPointer<qenUIObject> hold(this);
  igSmartPointer<qenCommandReference> command = _command;
  igSmartPointer<qenCommandContext> context = qenCommandContext::create(_commandSource, true);
  igSmartPointer<qenCheckResults> results = qenCheckResults::_instantiateRef();
  command->doCheck(results.get(), context.get());
  bool attractWish = isAttracting();
  switch (results->getResult()) {
    case CommandStatus::Attract:
      attractWish = true;
      [[fallthrough]];
    case CommandStatus::Ready:
      setEnabled(true);
      if (const char* nameKey = results->getNameKey(); _useCommandName && nameKey && *nameKey) setText(nameKey);
      break;
    case CommandStatus::Disabled:
    case CommandStatus::Recharging:
    case CommandStatus::Invalid:
      setEnabled(false);
      attractWish = false;
      break;
  }
  if (attractWish != isAttracting()) {
    if (attractWish)
      attract();
    else
      unAttract();
  }
}

void qenUIButton::attract() {
  if (_attracting || _attractAnimation.isEmpty()) return;
  animate(_attractAnimation.c_str(), true, false);
  _attracting = true;
}

void qenUIButton::unAttract() {
  if (!_attracting || _attractAnimation.isEmpty()) return;
  _attracting = false;
  stopAnimation();
}

void qenUIButton::setCommand(qenCommandReference* command) {
  _command = command;
  update();
}

void qenUIButton::setCommandStringMB(const char* commandLine) {
  if (!commandLine || !*commandLine) {
    _command = nullptr;
    return;
  }
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  igSmartPointer<qenCommandReference> command =
      manager ? manager->makeCommandReference(commandLine, nullptr) : igSmartPointer<qenCommandReference>();
  if (!command) {
    NETBASE_LOG(LogSevError, Log::UI, "Invalid command %s assigned to button %s", commandLine,
                uiButton::orEmpty(getName()));
    return;
  }
  setCommand(command.get());
}

void qenUIButton::setCommandParamsMB(const char* params) {
  if (!_command) return;
  _command->setParam(params ? params : "");
  update();
}

void qenUIButton::setCommandParamsW(const uint16_t* params) { setCommandParamsMB(qenUnicodeToMBCS(params)); }

// --- text ---------------------------------------------------------------------------------------------

bool qenUIButton::createTextObjectInternal() {
  if (_text) return false;
  _text = qenUIText::_instantiateRef();
  _text->setZOrder(10);
  setTextScaleToFit(_sizeWidthToText);
  _text->setDropThrough(true);
  return true;
}

void qenUIButton::setTextScaleToFit(bool on) {
  ensureText()->_scaleToFit = on;
  if (!on) _text->resize(getWidth(), getHeight());
}

void qenUIButton::setSizeWidthToText(bool on) {
  _sizeWidthToText = on;
  if (!_text) return;
  setTextScaleToFit(on);
  if (on) resize(_text->getWidth(), getHeight());
}

void qenUIButton::resizeToText() {
  if (_text) resize(_text->getWidth(), _text->getHeight());
}

void qenUIButton::setText(const char* stringKey) { setNonlocalizedText(qenStringKeyDesc::evalKeyW(stringKey)); }

void qenUIButton::setNonlocalizedTextMB(const char* text) { setNonlocalizedText(qenMBCSToUnicode(text)); }

void qenUIButton::setNonlocalizedText(const uint16_t* text) {
  igSmartPointer<qenUIObject> hold(this);
  int32_t width = getWidth();
  int32_t height = getHeight();
  if (!uiButton::isEmpty16(text)) {
    ensureText()->setNonlocalizedText(text);
    if (getIndexForChild(_text.get()) < 0) addChild(_text.get(), -1);
    if (_text->_scaleToFit) {
      resizeToText();
      return;
    }
    if (_sizeWidthToText) width = _text->getWidth();
    if (_sizeHeightToText) height = _text->getHeight();
  } else {
    if (_text && getIndexForChild(_text.get()) >= 0) removeChild(_text.get());
    if (_sizeWidthToText) width = 0;
    if (_sizeHeightToText) height = 0;
  }
  qenUIObject::resize(width, height);
  for (auto& state : _appearanceStates)
    if (state) state->setSize(width, height);
}

void qenUIButton::appendText(const uint16_t* text) {
  std::vector<uint16_t> joined;
  if (_text && !uiButton::isEmpty16(_text->getText())) {
    const uint16_t* old = _text->getText();
    joined.assign(old, old + uiButton::length16(old));
  }
  if (text) joined.insert(joined.end(), text, text + uiButton::length16(text));
  joined.push_back(0);
  setNonlocalizedText(joined.data());
}

const uint16_t* qenUIButton::getText() const {
  static const uint16_t empty[1] = {0};
  return _text ? _text->getText() : empty;
}

void qenUIButton::resize(int32_t width, int32_t height) {
  if (_text && (_text->getWidth() != width || _text->getHeight() != height)) {
    _text->resize(width, height);
    if (_sizeWidthToText) width = _text->getWidth() + _rightTextMargin + _leftTextMargin;
    if (_sizeHeightToText) height = _text->getHeight();
  }
  qenUIObject::resize(width, height);
  for (auto& state : _appearanceStates)
    if (state) state->setSize(getWidth(), getHeight());
}

void qenUIButton::setLeftTextMargin(int32_t pixels) {
  _leftTextMargin = pixels;
  if (_sizeWidthToText) resizeToText();
}

void qenUIButton::setRightTextMargin(int32_t pixels) {
  _rightTextMargin = pixels;
  if (_sizeWidthToText) resizeToText();
}

void qenUIButton::setTextColor(uint32_t colour) {
  createTextObjectInternal();
  for (auto& entry : _textColors) entry = colour;
  _text->setColor(colour);
}

void qenUIButton::setStateTextColor(uint32_t colour, BUTTONAPPEARANCE appearance) {
  if (appearance < 0 || appearance >= LASTBUTTONAPPEARANCE) return;
  _textColors[appearance] = colour;
  if (static_cast<int32_t>(_buttonState) == static_cast<int32_t>(appearance)) {
    ensureText()->setColor(colour);
  }
}

void qenUIButton::setHAlign(HORIZALIGN align) { ensureText()->setHAlign(align); }

void qenUIButton::setVAlign(VERTALIGN align) { ensureText()->setVAlign(align); }

void qenUIButton::setMarginHoriz(int32_t pixels) { ensureText()->setMarginHoriz(pixels); }

void qenUIButton::setMarginVert(int32_t pixels) { ensureText()->setMarginVert(pixels); }

void qenUIButton::setMultiline(bool on) {
  ensureText()->_multiline = on;
  if (on && _sizeHeightToText) setTextScaleToFit(true);
}

void qenUIButton::setFont(const char* name, bool force) {
  createTextObjectInternal();
  const int32_t width = getWidth();
  const int32_t height = getHeight();
  if (!force) {
    const qenFont* current = _text->getFont();
    if (current && current->getName() && name && qplat::_stricmp(current->getName(), name) == 0) return;
  } else {
    resize(0, 0);
  }
  _text->setFont(name);
  if (_text->_scaleToFit) resizeToText();
  resize(_sizeWidthToText ? _text->getWidth() : width, _sizeHeightToText ? _text->getHeight() : height);
}

qenFont* qenUIButton::getFont() const { return _text ? _text->_font.get() : nullptr; }

void qenUIButton::rebuildAppearance() {
  if (_text) _text->rebuildAppearance();
}

void qenUIButton::textDropThroughHACK() {
  if (_text) _text->setDropThrough(true);
}

// --- images and colours ------------------------------------------------------------------------------

bool qenUIButton::setImage(const char* name) {
  if (!name || !*name) return false;
  qenUITextureManager* textures = qenUITextureManager::getInstance();
  qenUITextureInfo* baseImage = nullptr;
  qenUITextureInfo* pressedImage = nullptr;
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i) {
    if (!_appearanceStates[i]) _appearanceStates[i] = qenUIAppearance::_instantiateRef();
    qenUIAppearance* appearance = _appearanceStates[i].get();
    const std::string imageName = std::string(name) + uiButton::kImageSuffix[i];
    if (qenUITextureInfo* info = textures ? textures->getTextureInfo(imageName.c_str()) : nullptr) {
      appearance->setTextureInfo(info, true);
      appearance->setColor(0xFFFFFFFFu);
      if (i == APPEARANCE_NORMAL) baseImage = info;
      if (i == APPEARANCE_PRESSED) pressedImage = info;
      continue;
    }
    qenUITextureInfo* fallback = baseImage;
    if (i == APPEARANCE_DISABLEDPRESSED && pressedImage) fallback = pressedImage;
    if (i == APPEARANCE_NORMAL || !fallback) continue;
    appearance->setTextureInfo(fallback, true);
    appearance->setColor(uiButton::kFallbackTint[i]);
  }
  if (!baseImage)
    NETBASE_LOG(LogSevError, Log::UI, "Unable to find base image %s for button %s", name, uiButton::orEmpty(getName()));
  updateVisualState();
  return true;
}

namespace uiButton {

// A new appearance of `like`'s class, of its size and place.
igSmartPointer<qenUIAppearance> sameKindAs(qenUIAppearance* like) {
  igSmartPointer<qenUIAppearance> made =
      igSmartPointer<qenUIAppearance>::adopt(qenUIAppearance::dynamicCast(like->getMeta()->createInstance()));
  if (!made) made = qenUIAppearance::_instantiateRef();
  made->setSize(like->getWidth(), like->getHeight());
  made->setPos(static_cast<float>(like->getX()), static_cast<float>(like->getY()));
  return made;
}

}  // namespace uiButton

bool qenUIButton::setStateColor(uint32_t colour, BUTTONAPPEARANCE appearance) {
  if (appearance < 0 || appearance >= LASTBUTTONAPPEARANCE) return true;
  if (!getAppearance()) setAppearance(igSmartPointer<qenUIAppearance>(qenUIAppearance::_instantiateRef()).get());
  if (!_appearanceStates[appearance]) _appearanceStates[appearance] = uiButton::sameKindAs(getAppearance());
  _appearanceStates[appearance]->setColor(colour);
  return true;
}

bool qenUIButton::setStateOutlineColor(uint32_t colour, BUTTONAPPEARANCE appearance) {
  if (appearance < 0 || appearance >= LASTBUTTONAPPEARANCE) return true;
  qenUIAppearance* current = getAppearance();
  if (!current) {
    setAppearance(igSmartPointer<qenUIOutlineAppearance>(qenUIOutlineAppearance::_instantiateRef()).get());
  } else if (!current->isOutline()) {
    igSmartPointer<qenUIOutlineAppearance> outline = qenUIOutlineAppearance::_instantiateRef();
    outline->setSize(current->getWidth(), current->getHeight());
    outline->setPos(static_cast<float>(getX()), static_cast<float>(getY()));
    outline->setColor(getColor());
    setAppearance(outline.get());
  }
  current = getAppearance();
  igSmartPointer<qenUIAppearance>& state = _appearanceStates[appearance];
  if (!state) {
    state = uiButton::sameKindAs(current);
  } else if (!state->isOutline()) {
    igSmartPointer<qenUIOutlineAppearance> outline = qenUIOutlineAppearance::_instantiateRef();
    outline->setSize(current->getWidth(), current->getHeight());
    outline->setPos(static_cast<float>(getX()), static_cast<float>(getY()));
    state = outline;
  }
  const uint32_t fill = state->getColor();
  static_cast<qenUIOutlineAppearance*>(state.get())->setOutlineColor(colour);
  state->setColor(fill);
  return true;
}

// --- lists and push buttons ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIButtonList, UI, IG_CONCRETE | IG_ELEMENT(qenUIButton))
IG_NO_FIELDS(qenUIButtonList)

void qenUIButtonList::selectRadioButton(qenUIButton* button) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenUIButton* entry = get(i);
    if (!entry) continue;
    if (entry == button) {
      if (entry->getButtonState() != PRESSED) entry->setButtonState(PRESSED);
    } else if (entry->getButtonState() == PRESSED) {
      entry->setButtonState(NORMAL);
    }
  }
}

IG_IMPLEMENT_CLASS(qenUIPushButton, UI, IG_CONCRETE)
void qenUIPushButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(oldState).def(UNKNOWN);
  IG_F(allowUnpressDefault).def(true);
}

void qenUIPushButton::userInstantiate(bool reset) {
  qenUIButton::userInstantiate(reset);
  if (!reset) _clickSound = "";
}

void qenUIPushButton::setStateOnMouseEnter() {
  if (_oldState == UNKNOWN) _oldState = getButtonState();
  qenUIButton::setStateOnMouseEnter();
}

void qenUIPushButton::setStateOnMouseLeave() {
  if (getState(ENABLED) && getButtonState() == HIGHLIGHT) {
    BUTTONSTATE restore = _oldState;
    if (restore == UNKNOWN) {
      NETBASE_LOG(LogSevWarning, Log::UI, "qenPushButton got a mouse leave with no mouse enter");
      restore = NORMAL;
    }
    setButtonState(restore);
  }
  _oldState = UNKNOWN;
}

bool qenUIPushButton::setStateOnMouseDown(int16_t metaKeys) {
  if (!getState(ENABLED)) return true;
  const bool wasPressed = getButtonState() == PRESSED;
  if (wasPressed && !allowUnpress()) {
    setButtonState(PRESSED);
    return true;
  }
  setButtonState(wasPressed ? HIGHLIGHT : PRESSED);
  _oldState = UNKNOWN;
  return onClick(metaKeys);
}

bool qenUIPushButton::setStateOnMouseUp(int16_t /*metaKeys*/) { return true; }

// --- style buttons -------------------------------------------------------------------------------

namespace uiStyleButton {

// Lower case, unlike setImage's suffixes.
constexpr const char* kStateSuffixes[LASTBUTTONAPPEARANCE] = {"", "_pressed", "_highlight", "_disabled",
                                                              "_disabledpressed"};

// The style button and the style push button share these through their _stateStyles.
template <class Button>
void setStateStyle(Button& button, qenUIStyle* style, int32_t appearance) {
  if (appearance < 0 || appearance >= LASTBUTTONAPPEARANCE) return;
  igSmartPointer<qenUIStyle>& slot = button._stateStyles[appearance];
  if (slot.get() == style) return;
  if (igSmartPointer<qenUIStyle> old = slot) {
    slot = nullptr;
    button.removeChild(old);
  }
  slot = style;
  if (style) {
    style->setDropThrough(true);
    button.addChild(style, -1);
  }
  button.updateVisualState();
}

template <class Button>
void populate(Button& button, const char* name) {
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i) {
    igSmartPointer<qenUIStyle> style = qenUIStyle::_instantiateRef();
    style->setPegWidth(true);
    style->setPegHeight(true);
    style->resize(button.getWidth(), button.getHeight());
    style->populateHorizontalStyle(name ? name : "", kStateSuffixes[i]);
    button.setStateStyle(style, i);
  }
}

template <class Button>
void showCurrent(Button& button) {
  const BUTTONAPPEARANCE current = button.getButtonAppearance();
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i)
    if (qenUIStyle* style = button._stateStyles[i].get()) style->setState(VISIBLE, i == current);
}

template <class Button>
void colour(Button& button, uint32_t colour) {
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i)
    if (qenUIStyle* style = button._stateStyles[i].get()) style->setColor(colour);
}

template <class Button>
void drop(Button& button) {
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i) button._stateStyles[i] = nullptr;
}

}  // namespace uiStyleButton

IG_IMPLEMENT_CLASS(qenUIStylePushButton, UI, IG_CONCRETE, IG_DEPENDS(qenUIStyle))
void qenUIStylePushButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stateStyles);
}

void qenUIStylePushButton::populateStyleButton(const char* name) { uiStyleButton::populate(*this, name); }

void qenUIStylePushButton::setStateStyle(qenUIStyle* style, int32_t appearance) {
  uiStyleButton::setStateStyle(*this, style, appearance);
}

qenUIStyle* qenUIStylePushButton::getStateStyle(int32_t appearance) const {
  return appearance >= 0 && appearance < LASTBUTTONAPPEARANCE ? _stateStyles[appearance].get() : nullptr;
}

void qenUIStylePushButton::updateVisualState() {
  uiStyleButton::showCurrent(*this);
  qenUIPushButton::updateVisualState();
}

void qenUIStylePushButton::setColor(uint32_t colour) {
  uiStyleButton::colour(*this, colour);
  qenUIObject::setColor(0);
}

void qenUIStylePushButton::userResetFields(bool full) {
  qenUIPushButton::userResetFields(full);
  uiStyleButton::drop(*this);
}

IG_IMPLEMENT_CLASS(qenUIStyleButton, UI, IG_CONCRETE, IG_DEPENDS(qenUIStyle))
void qenUIStyleButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stateStyles);
}

void qenUIStyleButton::populateStyleButton(const char* name) { uiStyleButton::populate(*this, name); }

void qenUIStyleButton::setStateStyle(qenUIStyle* style, int32_t appearance) {
  uiStyleButton::setStateStyle(*this, style, appearance);
}

qenUIStyle* qenUIStyleButton::getStateStyle(int32_t appearance) const {
  return appearance >= 0 && appearance < LASTBUTTONAPPEARANCE ? _stateStyles[appearance].get() : nullptr;
}

void qenUIStyleButton::updateVisualState() {
  uiStyleButton::showCurrent(*this);
  qenUIButton::updateVisualState();
}

void qenUIStyleButton::setColor(uint32_t colour) {
  uiStyleButton::colour(*this, colour);
  qenUIObject::setColor(0);
}

void qenUIStyleButton::userResetFields(bool full) {
  qenUIButton::userResetFields(full);
  uiStyleButton::drop(*this);
}

IG_IMPLEMENT_CLASS(qenUIDropdownStyleButton, UI, IG_CONCRETE, IG_DEPENDS(qenUIDropdownHandler))
void qenUIDropdownStyleButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dropdownXML).def("ui_defaultDropdown.xml");
  IG_F(itemXML).def("ui_defaultDropdownItem.xml");
  IG_F(receiverName).def("self");
  IG_F(alphabetical).def(false);
  IG_F(dropdown).transient();
  IG_F(dropdownHandler);
}

IG_IMPLEMENT_CLASS(qenUIDropdownButtonBase, UI, IG_ABSTRACT, IG_DEPENDS(qenUIDropdownHandler))
void qenUIDropdownButtonBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dropdownXML).def("ui_defaultDropdown.xml");
  IG_F(itemXML).def("ui_defaultDropdownItem.xml");
  IG_F(receiverName).def("self");
  IG_F(alphabetical).def(false);
  IG_F(dropdown).transient();
  IG_F(dropdownHandler);
}

IG_IMPLEMENT_CLASS(qenUIDropdownButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownButton)

QEN_ENUM_DEFINE_META(ActivationType)

// The bodies live in qenUIIconButton.cpp.
IG_IMPLEMENT_CLASS(qenUIIconButton, UI, IG_CONCRETE, IG_DEPENDS(qenCheckResults))
void qenUIIconButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_commandHoverText", k_commandHoverText).def(true);
  IG_F(highlight).construct();
  IG_F(progress).construct();
  IG_F(ping).construct();
  IG_F(activateTypeIcon).construct();
  IG_F(count).construct();
  IG_F(baseWidth).def(static_cast<int16_t>(0));
  IG_F(baseHeight).def(static_cast<int16_t>(0));
  IG_F(lastResults).construct();
  IG_F(spareResults).construct();
  IG_F(activationType).def(AT_NONE);
}

}  // namespace Zez::Qen
