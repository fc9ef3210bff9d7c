#pragma once
// Buttons and button groups.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "UI/commands/qenCommandContext.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenUIStyle.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenCheckResults;
class qenFont;
class qenUIDropdownHandler;

// What the mouse did to a button; LASTBUTTONSTATE is the count, never a state.
QEN_ENUM(BUTTONSTATE, UNKNOWN = -1, NORMAL = 0, PRESSED = 1, HIGHLIGHT = 2, LASTBUTTONSTATE = 3)
// The state combined with ENABLED: selects the state appearance and the text colour.
QEN_ENUM(BUTTONAPPEARANCE, APPEARANCE_UNKNOWN = -1, APPEARANCE_NORMAL = 0, APPEARANCE_PRESSED = 1,
         APPEARANCE_HIGHLIGHT = 2, APPEARANCE_DISABLED = 3, APPEARANCE_DISABLEDPRESSED = 4, LASTBUTTONAPPEARANCE = 5)

// A clickable node: one appearance per BUTTONAPPEARANCE, an optional text child, and on a click
// an action or a console command. A button bound to a command follows the command's check
// (enabled, disabled, attracting) each update.
class qenUIButton : public qenUIObject {
  IG_DECLARE_CLASS(qenUIButton, qenUIObject)

 public:
  IG_FIELD_REDECLARE(bool, canGetFocus);
  IG_FIELD_ARRAY(igSmartPointer<qenUIAppearance>, appearanceStates, LASTBUTTONAPPEARANCE);
  IG_FIELD_ARRAY(uint32_t, textColors, LASTBUTTONAPPEARANCE);
  IG_FIELD(BUTTONSTATE, buttonState);
  IG_FIELD(igSmartPointer<qenUIText>, text);        // made on demand
  IG_FIELD(igSmartPointer<qenUIText>, customText);  // the owner's: takes the state colours instead of _text
  IG_FIELD(igSmartPointer<qenUIAction>, action);
  IG_FIELD(igSmartPointer<qenCommandReference>, command);
  IG_FIELD(igStringRef, overrideHoverText);  // kept for readers; the button does not show it
  IG_FIELD(bool, repeat);
  IG_FIELD(igStringRef, clickSound);
  IG_FIELD(bool, sizeWidthToText);
  IG_FIELD(bool, sizeHeightToText);
  IG_FIELD(bool, useCommandName);
  IG_FIELD(igStringRef, attractAnimation);
  IG_FIELD(bool, attracting);
  IG_FIELD(int32_t, leftTextMargin);
  IG_FIELD(int32_t, rightTextMargin);
  IG_FIELD(bool, commandHoverText);
  IG_FIELD(CommandSource, commandSource);
  IG_FIELD(igStringRef, url);

  // The text colours of a new button (and of a new button layout), by BUTTONAPPEARANCE.
  static constexpr uint32_t kDefaultTextColors[LASTBUTTONAPPEARANCE] = {0xFFFFFFFFu, 0xFFFF9999u, 0xFFFF6666u,
                                                                        0xFF999999u, 0xFFCC9999u};

  IG_GET(buttonState, ButtonState)
  IG_GET(text, TextObject)
  IG_GET(customText, CustomText)
  IG_GET(action, Action)
  IG_GET(command, Command)
  IG_GETSET(overrideHoverText, OverrideHoverText)
  IG_GETSET(repeat, Repeat)
  IG_GETSET(clickSound, ClickSound)
  IG_GET(sizeWidthToText, SizeWidthToText)
  IG_GETSET(sizeHeightToText, SizeHeightToText)
  IG_GETSET(useCommandName, UseCommandName)
  IG_GETSET(attractAnimation, AttractAnimation)
  IG_GET(leftTextMargin, LeftTextMargin)
  IG_GET(rightTextMargin, RightTextMargin)
  IG_GETSET(commandHoverText, CommandHoverText)
  IG_GETSET(commandSource, CommandSource)
  IG_GETSET(url, Url)

  // --- overrides of the tree node -----------------------------------------------------------
  void userResetFields(bool full) override;
  void update() override;
  void onStateChanged(STATE state, bool on) override;
  void resize(int32_t width, int32_t height) override;
  void setText(const char* stringKey) override;
  void setNonlocalizedText(const uint16_t* text) override;
  void appendText(const uint16_t* text) override;
  const uint16_t* getText() const override;
  bool onLButtonDown(int32_t x, int32_t y) override;
  bool onLButtonHeld(int32_t x, int32_t y) override;
  bool onMouseEnter(int32_t x, int32_t y) override;
  bool onMouseLeave(int32_t x, int32_t y) override;
  bool onMouseHover(int32_t x, int32_t y) override;
  bool onLButtonUp(int32_t x, int32_t y) override;
  // Builds the five state appearances from name, name_PRESSED, ... (missing ones fall back to
  // the base or pressed image, tinted); false for an unset name.
  bool setImage(const char* name) override;

  // --- the button's own ---------------------------------------------------------------------
  virtual void updateVisualState();
  virtual void attract();
  virtual void unAttract();
  virtual bool isAttracting() const { return _attracting; }
  virtual void setEnabled(bool on);
  virtual void setLeftTextMargin(int32_t pixels);
  virtual void setRightTextMargin(int32_t pixels);
  // True when it made the text child.
  virtual bool createTextObjectInternal();
  // The text child, made first when there is none.
  qenUIText* ensureText() {
    createTextObjectInternal();
    return _text.get();
  }
  // Input convention: true lets the event go on.
  virtual bool setStateOnMouseDown(int16_t metaKeys);
  virtual bool setStateOnMouseUp(int16_t metaKeys);
  virtual void setStateOnMouseLeave();
  virtual void setStateOnMouseEnter();
  virtual void setNonlocalizedTextMB(const char* text);
  // 0-2 are stored; anything else is logged and ignored.
  virtual void setButtonState(int32_t state);
  // Runs the action or the command, reports the click, plays the sound, opens the address;
  // always false.
  virtual bool onClick(int16_t metaKeys);
  virtual bool setStateColor(uint32_t colour, BUTTONAPPEARANCE appearance);
  virtual bool setStateOutlineColor(uint32_t colour, BUTTONAPPEARANCE appearance);
  virtual void setMultiline(bool on);

  BUTTONAPPEARANCE getButtonAppearance() const;
  qenUIAppearance* getAppearanceState(BUTTONAPPEARANCE appearance) const;
  void enableWithHoverText(const char* stringKey);
  void disableWithHoverText(const char* stringKey);
  void enableWithHoverTextMB(const char* text);
  void disableWithHoverTextMB(const char* text);
  void setTextColor(uint32_t colour);
  void setStateTextColor(uint32_t colour, BUTTONAPPEARANCE appearance);
  void setHAlign(HORIZALIGN align);
  void setVAlign(VERTALIGN align);
  void setMarginHoriz(int32_t pixels);
  void setMarginVert(int32_t pixels);
  void setSizeWidthToText(bool on);
  void setTextScaleToFit(bool on);
  void resizeToText();
  // The text child's bitmap font. Without `force` a font of the same name (ignoring case) is
  // kept as it is; with it the button first shrinks to nothing, so a size that follows the text
  // is measured afresh.
  void setFont(const char* name, bool force);
  qenFont* getFont() const;
  void rebuildAppearance();
  void setCustomText(qenUIText* text) { _customText = text; }
  void setAction(qenUIAction* action) { _action = action; }
  // Runs update at once, so the check's answer shows immediately.
  void setCommand(qenCommandReference* command);
  void setCommandStringMB(const char* commandLine);
  void setCommandParamsMB(const char* params);
  void setCommandParamsW(const uint16_t* params);
  void textDropThroughHACK();
};

// A plain list of buttons; as a radio group, one of them is down at a time.
class qenUIButtonList : public igTObjectList<qenUIButton> {
  IG_DECLARE_CLASS(qenUIButtonList, igTObjectList<qenUIButton>)

 public:
  // Presses `button` (unless it is down already) and releases every other pressed one.
  void selectRadioButton(qenUIButton* button);
};

// The toggle button: a press holds it down, the next press lets it up; the click fires on the
// press.
class qenUIPushButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIPushButton, qenUIButton)

 public:
  IG_FIELD(BUTTONSTATE, oldState);  // the state when the mouse entered; UNKNOWN: none recorded
  IG_FIELD(bool, allowUnpressDefault);
  IG_GETSET(oldState, OldState)
  IG_GETSET(allowUnpressDefault, AllowUnpressDefault)

  void userInstantiate(bool reset) override;
  bool setStateOnMouseDown(int16_t metaKeys) override;
  bool setStateOnMouseUp(int16_t metaKeys) override;
  void setStateOnMouseLeave() override;
  void setStateOnMouseEnter() override;
  virtual bool allowUnpress() { return _allowUnpressDefault; }
};

// A row of a list box: a push button that a second press does not release.
class qenUIListItem : public qenUIPushButton {
  IG_DECLARE_CLASS(qenUIListItem, qenUIPushButton)

 public:
  IG_FIELD_REDECLARE(bool, allowUnpressDefault);
  IG_FIELD(bool, resizeHeightToChildren);
  IG_FIELD(bool, selectable);
  IG_GET(resizeHeightToChildren, ResizeHeightToChildren)
  IG_GETSET(selectable, Selectable)
  void setResizeHeightToChildren(bool on);

  using qenUIPushButton::resize;
  void resize(int32_t width, int32_t height) override;
  void addChild(qenUIObject* child, int32_t index) override;
  int32_t removeChild(qenUIObject* child) override;
};

// A push button that shows one horizontal style per appearance instead of state images.
class qenUIStylePushButton : public qenUIPushButton {
  IG_DECLARE_CLASS(qenUIStylePushButton, qenUIPushButton)

 public:
  IG_FIELD_ARRAY(igSmartPointer<qenUIStyle>, stateStyles, LASTBUTTONAPPEARANCE);

  // One horizontal style per appearance, from name_left, name_back and name_right with the
  // appearance's suffix ("", "_pressed", "_highlight", "_disabled", "_disabledpressed").
  void populateStyleButton(const char* name);
  // Replaces the style shown for that appearance; the style never takes the mouse.
  void setStateStyle(qenUIStyle* style, int32_t appearance);
  qenUIStyle* getStateStyle(int32_t appearance) const;
  // Shows the style of the current appearance only.
  void updateVisualState() override;
  // The state styles get the colour; the button's own quad stays undrawn.
  void setColor(uint32_t colour) override;
  void userResetFields(bool full) override;
};

// A button that shows one horizontal style per appearance instead of state images.
class qenUIStyleButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIStyleButton, qenUIButton)

 public:
  IG_FIELD_ARRAY(igSmartPointer<qenUIStyle>, stateStyles, LASTBUTTONAPPEARANCE);

  // One horizontal style per appearance, from name_left, name_back and name_right with the
  // appearance's suffix ("", "_pressed", "_highlight", "_disabled", "_disabledpressed").
  void populateStyleButton(const char* name);
  // Replaces the style shown for that appearance; the style never takes the mouse.
  void setStateStyle(qenUIStyle* style, int32_t appearance);
  qenUIStyle* getStateStyle(int32_t appearance) const;
  // Shows the style of the current appearance only.
  void updateVisualState() override;
  // The state styles get the colour; the button's own quad stays undrawn.
  void setColor(uint32_t colour) override;
  void userResetFields(bool full) override;
};

class qenUIDropdownStyleButton : public qenUIStyleButton {
  IG_DECLARE_CLASS(qenUIDropdownStyleButton, qenUIStyleButton)

 public:
  IG_FIELD(igStringRef, dropdownXML);
  IG_FIELD(igStringRef, itemXML);
  IG_FIELD(igStringRef, receiverName);
  IG_FIELD(bool, alphabetical);
  IG_FIELD(igSmartPointer<qenUIObject>, dropdown);  // the menu, made once and kept while the button lives
  IG_FIELD(igSmartPointer<qenUIDropdownHandler>, dropdownHandler);
  IG_GETSET(dropdownXML, DropdownXML)
  IG_GETSET(itemXML, ItemXML)
  IG_GETSET(receiverName, ReceiverName)
  IG_GETSET(alphabetical, Alphabetical)
  qenUIObject* getDropdown() const { return _dropdown.get(); }
  qenUIDropdownHandler* getDropdownHandler() const { return _dropdownHandler.get(); }

  // The list operations need a created dropdown; without one they do nothing (-1, null).
  virtual qenUIListItem* addItem(qenStringKeyDesc* text, int32_t index);
  virtual qenUIListItem* addItemKey(const char* key, int32_t index);
  virtual void quickSort(int (*compare)(const void*, const void*));
  virtual void sortAlphabetically();
  virtual int32_t getHighlight() const;
  virtual int32_t getSel() const;
  virtual qenUIListItem* getSelectedItem() const;
  virtual void setSel(int32_t index);
  // Logs and leaves the button without a dropdown when the layout cannot be made.
  virtual void createDropdown(const char* dropdownXML, const char* itemXML);
  // "self" names the button; any other name is looked up among the parent's descendants.
  virtual void findAndSetReceiver(const char* name);

  void userRelease() override;
  // A press on the button of an open dropdown closes it, neither pressing nor clicking.
  bool onLButtonDown(int32_t x, int32_t y) override;
  // Makes the dropdown on the first click, then opens or closes it.
  bool onClick(int16_t metaKeys) override;
};

class qenUIDropdownButtonBase : public qenUIButton {
  IG_DECLARE_CLASS(qenUIDropdownButtonBase, qenUIButton)

 public:
  IG_FIELD(igStringRef, dropdownXML);
  IG_FIELD(igStringRef, itemXML);
  IG_FIELD(igStringRef, receiverName);
  IG_FIELD(bool, alphabetical);
  IG_FIELD(igSmartPointer<qenUIObject>, dropdown);  // the menu, made once and kept while the button lives
  IG_FIELD(igSmartPointer<qenUIDropdownHandler>, dropdownHandler);
  IG_GETSET(dropdownXML, DropdownXML)
  IG_GETSET(itemXML, ItemXML)
  IG_GETSET(receiverName, ReceiverName)
  IG_GETSET(alphabetical, Alphabetical)
  qenUIObject* getDropdown() const { return _dropdown.get(); }
  qenUIDropdownHandler* getDropdownHandler() const { return _dropdownHandler.get(); }

  // The list operations need a created dropdown; without one they do nothing (-1, null).
  virtual qenUIListItem* addItem(qenStringKeyDesc* text, int32_t index);
  virtual qenUIListItem* addItemKey(const char* key, int32_t index);
  virtual void quickSort(int (*compare)(const void*, const void*));
  virtual void sortAlphabetically();
  virtual int32_t getHighlight() const;
  virtual int32_t getSel() const;
  virtual qenUIListItem* getSelectedItem() const;
  virtual void setSel(int32_t index);
  // Logs and leaves the button without a dropdown when the layout cannot be made.
  virtual void createDropdown(const char* dropdownXML, const char* itemXML);
  // "self" names the button; any other name is looked up among the parent's descendants.
  virtual void findAndSetReceiver(const char* name);

  void userRelease() override;
  // Makes the dropdown and finds its receiver, once.
  virtual void init();
  virtual void toggleDropdown();
  virtual void showDropdown();
  virtual void hideDropdown();
};

class qenUIDropdownButton : public qenUIDropdownButtonBase {
  IG_DECLARE_CLASS(qenUIDropdownButton, qenUIDropdownButtonBase)

 public:
  bool onLButtonDown(int32_t x, int32_t y) override;
  bool onClick(int16_t metaKeys) override;
};

// How an icon's command is activated.
QEN_ENUM(ActivationType, AT_NONE = 0, AT_NEXT = 1, AT_AUTO = 2)

// The square action-bar button of a console command: the command's icon, greyed with a recharge
// sweep while it is not ready, a highlight frame while it attracts, a use count, a ping when it is
// ready again, and two ways of firing by itself: once when next ready, or every time.
class qenUIIconButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIIconButton, qenUIButton)

 public:
  IG_FIELD_REDECLARE(bool, commandHoverText);
  IG_FIELD(igSmartPointer<qenUIObject>, highlight);
  IG_FIELD(igSmartPointer<qenUIObject>, progress);
  IG_FIELD(igSmartPointer<qenUIObject>, ping);
  IG_FIELD(igSmartPointer<qenUIObject>, activateTypeIcon);
  IG_FIELD(igSmartPointer<qenUIText>, count);
  IG_FIELD(int16_t, baseWidth);
  IG_FIELD(int16_t, baseHeight);
  IG_FIELD(igSmartPointer<qenCheckResults>, lastResults);
  IG_FIELD(igSmartPointer<qenCheckResults>, spareResults);
  IG_FIELD(ActivationType, activationType);
  IG_GET(highlight, Highlight)
  IG_GET(progress, ProgressOverlay)
  IG_GET(ping, Ping)
  IG_GET(activateTypeIcon, ActivateTypeIcon)
  IG_GET(count, CountText)
  IG_GET(baseWidth, BaseWidth)
  IG_GET(baseHeight, BaseHeight)

  // The frame shown while the command asks for attention.
  static constexpr const char* kHighlightImage = "icon_skillinuse";
  static constexpr const char* kBackImage = "icon_32_back";
  static constexpr int32_t kProgressFrames = 16;

  // Adds the overlay children in their z-order and keeps the size as instantiated.
  void userInstantiate(bool reset) override;
  // Forgets being the next-activation button.
  void userRelease() override;
  // A button without a command cannot be dragged.
  bool getDragable() const override;
  void update() override;
  // With Control held (meta-key bit 1) toggles automatic firing; else processClick. False.
  bool onClick(int16_t metaKeys) override;

  // Checks the command and shows the result; fires when ready in the next or auto mode.
  void refreshWithCommand();
  // 1 or more hides the overlay; below, one of 16 frames from "reset_001" (almost recharged)
  // to "reset_016" (just started).
  void showProgress(float fraction);
  // Clicks by mode; a command that is not ready is reported and failed. Always false.
  bool processClick(int16_t metaKeys);
  // Stored whatever the value; the next mode belongs to one button at a time.
  void setActivationType(ActivationType mode);
  ActivationType getActivationType() const { return _activationType; }
  // The next-activation button, when there is one, drops to AT_NONE.
  static void clearNextButton();
  // Forgets the next-activation button when it is this one.
  void clearOurNextButton();
  // Checks the command again into `results`, without a command context.
  void reportError(qenCheckResults* results);
  // The single button in AT_NEXT, or null.
  static qenUIIconButton* getNextButton() { return s_nextButton; }

 private:
  // Not counted: every button clears it on release, before it goes.
  static qenUIIconButton* s_nextButton;
};

// A one-of-many choice among its push-button children: firing one selects it, and the selected
// one stays down when clicked again.
class qenUIRadioGroup : public qenUIObject {
  IG_DECLARE_CLASS(qenUIRadioGroup, qenUIObject)

 public:
  IG_FIELD(igSmartPointer<qenUIButtonList>, items);  // the push-button children, in the order added
  IG_FIELD(int32_t, sel);                            // -1: none selected

  // Presses that button and releases the others; reports UI_NOTIFICATION_FIRED unless the index
  // is the selected one or outside -1 ... count - 1.
  virtual int32_t selectItemByIndex(int32_t index);
  // Reports UI_NOTIFICATION_FIRED; always false.
  virtual bool onSelchanged(int32_t index);
  virtual void onSelectedColumnClicked();

  bool childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  void addChild(qenUIObject* child, int32_t index) override;
  int32_t removeChild(qenUIObject* child) override;

  // A button outside the group clears the selection.
  int32_t selectItem(qenUIButton* button) { return selectItemByIndex(findItem(button)); }
  // Names compare ignoring case; -1 when there is none.
  int32_t selectItemByName(const char* name) { return selectItemByIndex(findItemByName(name)); }
  int32_t findItem(const qenUIButton* button) const;
  int32_t findItemByName(const char* name) const;
  qenUIButton* getItem(int32_t index) const;
  int32_t getItemCount() const;
  int32_t getSel() const { return _sel; }
  qenUIButton* getSelectedItem() const { return getItem(_sel); }
};

// The column headers of a sortable list: a newly chosen column sorts ascending, and clicking the
// chosen one again flips the direction.
class qenUISortingColumnGroup : public qenUIRadioGroup {
  IG_DECLARE_CLASS(qenUISortingColumnGroup, qenUIRadioGroup)

 public:
  IG_FIELD(bool, sortLowToHigh);
  IG_GETSET(sortLowToHigh, SortLowToHigh)

  int32_t selectItemByIndex(int32_t index) override;
  void onSelectedColumnClicked() override;
  // "" when none is selected.
  const char* getSelectedColumnName() const;
  // Selects the header of that name, or none (with a log line) when there is no such header.
  void resetToDefault(const char* name);
};

}  // namespace Zez::Qen
