#pragma once
// Key bindings (mouse buttons share the key space) and the small UI actions that buttons,
// list rows, spinners and hold bindings run. The defaults come from a file per language; the
// player's changes are saved as a short list of differences.
#include <cstdint>

#include "BaseKit/frame/qenMessenger.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenSpinner.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenKeyBinding : public igObject {
  IG_DECLARE_CLASS(qenKeyBinding, igObject)

 public:
  static constexpr int16_t kShift = 0x4000;
  static constexpr int16_t kControl = 0x2000;
  static constexpr int16_t kAlt = 0x1000;
  // A modifier word that matches whatever modifiers are down.
  static constexpr int16_t kAnyModifiers = 0x0800;

  IG_FIELD(igStringRef, name);
  IG_FIELD(int16_t, key);  // virtual-key code
  IG_FIELD(int16_t, modifiers);
  IG_FIELD(bool, ignoreModifiers);
  IG_FIELD(bool, processHold);  // kept with the binding; hold events reach every binding
  IG_FIELD(igStringRef, bindingGroup);
  IG_FIELD(igStringRef, description);
  IG_GETSET(name, Name)
  IG_GETSET(key, Key)
  IG_GETSET(modifiers, Modifiers)
  IG_GETSET(ignoreModifiers, IgnoreModifiers)
  IG_GETSET(bindingGroup, BindingGroup)
  IG_GETSET(description, Description)

  // While the key is held (seconds held; 0 on release), when it goes down, when it comes up.
  virtual void processHold(float /*heldSeconds*/) {}
  virtual void processPress(int16_t /*modifiers*/) {}
  virtual void processUnpress(int16_t /*modifiers*/) {}

  // Exactly the binding's word, any word for the "any" word or an ignoring binding.
  bool modifiersMatch(int16_t modifiers) const {
    return _ignoreModifiers || _modifiers == kAnyModifiers || _modifiers == modifiers;
  }

  // One change of the key's state: a press, a hold (with the seconds held) or a release, which
  // ends the hold with 0 first. False when the key was and is up or the modifiers do not match.
  bool process(bool isDown, bool wasDown, int16_t modifiers, double heldSeconds);
};

// Runs a command line on press and another on release.
class qenCommandKeyBinding : public qenKeyBinding {
  IG_DECLARE_CLASS(qenCommandKeyBinding, qenKeyBinding)

 public:
  IG_FIELD(igStringRef, pressCommand);
  IG_FIELD(igStringRef, unpressCommand);
  IG_GETSET(pressCommand, PressCommand)
  IG_GETSET(unpressCommand, UnpressCommand)

  // Each runs its command line as a hot key would; an unset or empty line does nothing.
  void processPress(int16_t modifiers) override;
  void processUnpress(int16_t modifiers) override;
};

// Runs an action on every hold event with the held time.
class qenActionHoldKeyBinding : public qenKeyBinding {
  IG_DECLARE_CLASS(qenActionHoldKeyBinding, qenKeyBinding)

 public:
  IG_FIELD(igSmartPointer<qenUIAction>, action);
  IG_GETSET(action, Action)

  void processHold(float heldSeconds) override {
    if (_action) _action->doIt(heldSeconds);
  }
};

class qenKeyBindList : public igTObjectList<qenKeyBinding> {
  IG_DECLARE_CLASS(qenKeyBindList, igTObjectList<qenKeyBinding>)

 public:
  IG_FIELD(int32_t, version);
  IG_GETSET(version, Version)

  // Index of the first binding of that key whose modifiers match, or -1.
  int32_t findKeyBinding(int16_t key, int16_t modifiers) const;
  // Index of the first binding of that name, ignoring case; -1 for none or an unset name.
  int32_t findByName(const char* name) const;
  // Removes the binding that findKeyBinding gives for the new one's key and modifiers, if any,
  // and appends the new one at the end.
  void replaceOrAppend(qenKeyBinding* binding);
};

// One binding the player moved to another key.
class qenSavedKeyBinding : public igObject {
  IG_DECLARE_CLASS(qenSavedKeyBinding, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int16_t, key);
  IG_FIELD(int16_t, modifiers);
  IG_GETSET(name, Name)
  IG_GETSET(key, Key)
  IG_GETSET(modifiers, Modifiers)
};

// The player's changes, with the version of the default file they were made against.
class qenSavedKeyBindingList : public igTObjectList<qenSavedKeyBinding> {
  IG_DECLARE_CLASS(qenSavedKeyBindingList, igTObjectList<qenSavedKeyBinding>)

 public:
  IG_FIELD(int32_t, version);
  IG_GETSET(version, Version)
};

// Selects a row of a list box.
class qenListAction : public qenUIAction {
  IG_DECLARE_CLASS(qenListAction, qenUIAction)

 public:
  IG_FIELD(qenUIListItem*, item);
  IG_FIELD(qenUIListBox*, listbox);
  IG_GETSET(item, Item)
  IG_GETSET(listbox, Listbox)

  // Selects the row, with notification and without scrolling.
  void doIt(float value) override;
};

// Posts its message through the messenger.
class qenUISendMessageAction : public qenUIAction {
  IG_DECLARE_CLASS(qenUISendMessageAction, qenUIAction)

 public:
  IG_FIELD(igSmartPointer<qenMessage>, message);
  IG_GETSET(message, Message)

  static igSmartPointer<qenUISendMessageAction> create(qenMessage* message);
  void doIt(float value) override;
};

// Steps its spinner up or down; the amount is not used.
class qenActionSpinnerCommand : public qenUIAction {
  IG_DECLARE_CLASS(qenActionSpinnerCommand, qenUIAction)

 public:
  IG_FIELD(qenSpinner*, spinner);  // not counted: the spinner owns the buttons that own this
  IG_FIELD(bool, IsUp);
  IG_GETSET(spinner, Spinner)
  IG_GETSET(IsUp, IsUp)

  void doIt(float amount) override;
};

}  // namespace Zez::Qen
