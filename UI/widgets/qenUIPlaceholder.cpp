#include <cstdint>

#include "UI/core/qenUIObjectManager.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIPlaceholder, UI, IG_CONCRETE)
void qenUIPlaceholder::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileName).def("");
  IG_F(UIObject);
}

void qenUIPlaceholder::placeObject() {
  // A second placing replaces the first layout rather than stacking another on it.
  removeObject();
  _UIObject = qenUIObjectManager::instantiateUIFromXML(_fileName.c_str());
  if (!_UIObject) return;
  const int32_t width = getWidth(), height = getHeight();
  if (width >= 1 || height >= 1)
    _UIObject->resize(width >= 1 ? width : _UIObject->getWidth(), height >= 1 ? height : _UIObject->getHeight());
  addChild(_UIObject, -1);
}

void qenUIPlaceholder::removeObject() {
  if (!_UIObject) return;
  igSmartPointer<qenUIObject> object = _UIObject;
  _UIObject = nullptr;
  removeChild(object);
}

IG_IMPLEMENT_CLASS(qenUIPlaceholderHandler, UI, IG_CONCRETE)
void qenUIPlaceholderHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(self).transient();
}

void qenUIPlaceholderHandler::attach(qenUIObject* object) {
  igSmartPointer<qenUIHandler> hold(this);
  // Detaching unbinds _self: keep the placeholder to empty it.
  igSmartPointer<qenUIPlaceholder> placeholder(_self);
  qenUIHandler::attach(object);
  if (object) {
    if (_self) _self->placeObject();
  } else if (placeholder) {
    placeholder->removeObject();
  }
}

}  // namespace Zez::Qen
