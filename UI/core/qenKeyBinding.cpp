#include "UI/core/qenKeyBinding.h"

#include "UI/widgets/qenUIFrame.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenKeyBinding, UI, IG_CONCRETE)
void qenKeyBinding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(key).def(int16_t{0});
  IG_F(modifiers).def(int16_t{0});
  IG_F(ignoreModifiers).def(false);
  IG_F(processHold).def(false);
  IG_F(bindingGroup).def("W_Keybind_General");
  IG_F(description);
}

bool qenKeyBinding::process(bool isDown, bool wasDown, int16_t modifiers, double heldSeconds) {
  if (!isDown && !wasDown) return false;
  if (!_ignoreModifiers && !modifiersMatch(modifiers)) return false;
  // The binding may run a command that drops it from the list.
  igSmartPointer<qenKeyBinding> keep(this);
  if (isDown && wasDown) {
    processHold(static_cast<float>(heldSeconds));
  } else if (isDown) {
    processPress(modifiers);
  } else {
    processHold(0.0f);
    processUnpress(modifiers);
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenCommandKeyBinding, UI, IG_CONCRETE)
void qenCommandKeyBinding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pressCommand);
  IG_F(unpressCommand);
}

IG_IMPLEMENT_CLASS(qenActionHoldKeyBinding, UI, IG_CONCRETE)
void qenActionHoldKeyBinding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(action);
}

IG_IMPLEMENT_CLASS(qenKeyBindList, UI, IG_CONCRETE | IG_ELEMENT(qenKeyBinding))
void qenKeyBindList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(version).def(0);
}

int32_t qenKeyBindList::findKeyBinding(int16_t key, int16_t modifiers) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenKeyBinding* binding = get(i);
    if (binding && binding->getKey() == key && binding->modifiersMatch(modifiers)) return i;
  }
  return -1;
}

int32_t qenKeyBindList::findByName(const char* name) const {
  if (!name || !*name) return -1;
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenKeyBinding* binding = get(i);
    const char* own = binding ? binding->getName() : nullptr;
    if (own && qplat::_stricmp(own, name) == 0) return i;
  }
  return -1;
}

void qenKeyBindList::replaceOrAppend(qenKeyBinding* binding) {
  if (!binding) return;
  // Held while the replaced binding may be the last reference to the same object.
  igSmartPointer<qenKeyBinding> keep(binding);
  const int32_t at = findKeyBinding(binding->getKey(), binding->getModifiers());
  if (at >= 0) remove(at);
  append(binding);
}

IG_IMPLEMENT_CLASS(qenSavedKeyBinding, UI, IG_CONCRETE)
void qenSavedKeyBinding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(key).def(int16_t{0});
  IG_F(modifiers).def(int16_t{0});
}

IG_IMPLEMENT_CLASS(qenSavedKeyBindingList, UI, IG_CONCRETE | IG_ELEMENT(qenSavedKeyBinding))
void qenSavedKeyBindingList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(version).def(0);
}

IG_IMPLEMENT_CLASS(qenListAction, UI, IG_CONCRETE)
void qenListAction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(item);
  IG_F(listbox);
}

void qenListAction::doIt(float /*value*/) {
  if (_listbox && _item) _listbox->selectItem(_item, false, true);
}

IG_IMPLEMENT_CLASS(qenUISendMessageAction, UI, IG_CONCRETE)
void qenUISendMessageAction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(message);
}

igSmartPointer<qenUISendMessageAction> qenUISendMessageAction::create(qenMessage* message) {
  igSmartPointer<qenUISendMessageAction> action = _instantiateRef();
  action->setMessage(message);
  return action;
}

void qenUISendMessageAction::doIt(float /*value*/) {
  if (_message) qenSendMessage(_message);
}

IG_IMPLEMENT_CLASS(qenActionSpinnerCommand, UI, IG_CONCRETE)
void qenActionSpinnerCommand::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(spinner);
  IG_F(IsUp).def(false);
}

void qenActionSpinnerCommand::doIt(float /*amount*/) {
  if (_spinner) _spinner->handleInput(_IsUp);
}

}  // namespace Zez::Qen
