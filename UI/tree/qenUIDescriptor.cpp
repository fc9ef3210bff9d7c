#include "UI/tree/qenUIDescriptor.h"

#include "NetBase/logger/Logger.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIDescriptor, UI, IG_CONCRETE, IG_DEPENDS(qenUIDescriptorList, qenUIObject))
void qenUIDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("unnamed");
  IG_F(helpName).def("");
  IG_F(xPosition).def(0);
  IG_F(yPosition).def(0);
  IG_F(rotation).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(handler).def("");
  IG_F(hoverTextKey).def("");
  IG_F(verboseHoverTextKey).def("");
  IG_F(zOrder).def(static_cast<int8_t>(0));
  IG_F(pegPos).def(TOPLEFT);
  IG_F(pegWidth).def(false);
  IG_F(pegHeight).def(false);
  IG_F(canGetFocus).def(false);
  IG_F(dropThrough).def(false);
  IG_F(dragable).def(false);
  IG_F(dropTarget).def(false);
  IG_F(sortChildren).def(true);
  IG_F(childNotificationPassthrough).def(true);
  IG_F(activeOnStickyDrag).def(false);
  IG_F(handlerArgs).def("");
  IG_F(textureName).def("");
  IG_F(color).def(0u);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(tileRandomizer).def(0.0f);
  IG_F(cropU).def(false);
  IG_F(cropV).def(false);
  IG_F(visibleByDefault).def(true);
  IG_F(children);
  IG_F(uiObject).transient();
}

namespace uiDescriptor {

bool isSet(const igStringRef& text) { return !text.isEmpty(); }

}  // namespace uiDescriptor

igSmartPointer<qenUIObject> qenUIDescriptor::instantiateUI(bool createHandler, bool keep) {
  igSmartPointer<qenUIObject> widget = instantiateUIObject();
  if (!widget) return nullptr;
  initObjectFields(widget);
  if (_children) {
    for (int32_t i = 0; i < _children->getCount(); ++i) {
      qenUIDescriptor* child = _children->get(i);
      if (!child) continue;
      if (igSmartPointer<qenUIObject> built = child->instantiateUI(createHandler, keep)) widget->addChild(built, -1);
    }
  }
  initPostChildren(widget, createHandler);
  if (keep) _uiObject = widget;
  return widget;
}

igSmartPointer<qenUIObject> qenUIDescriptor::instantiateUIObject() { return qenUIObject::_instantiateRef(); }

void qenUIDescriptor::initObjectFields(qenUIObject* object) {
  if (!object) return;
  object->setName(_name);
  object->setHelpName(_helpName);
  object->setPosition(_xPosition, _yPosition);
  object->setRotationRadians(_rotation.x, _rotation.y, _rotation.z);
  // The verbose text comes second: it appends the tooltip suffix to the hover text.
  if (uiDescriptor::isSet(_hoverTextKey)) object->setHoverText(_hoverTextKey.c_str());
  if (uiDescriptor::isSet(_verboseHoverTextKey)) object->setVerboseHoverText(_verboseHoverTextKey.c_str());
  object->setZOrder(_zOrder);
  object->setPegPos(_pegPos);
  object->setPegWidth(_pegWidth);
  object->setPegHeight(_pegHeight);
  object->setCanGetFocus(_canGetFocus);
  object->setDropThrough(_dropThrough);
  object->setDragable(_dragable);
  object->setDropTarget(_dropTarget);
  object->setSortChildren(_sortChildren);
  object->setChildNotificationPassthrough(_childNotificationPassthrough);
  object->setActiveOnStickyDrag(_activeOnStickyDrag);
  object->setHandlerArgs(_handlerArgs);
  if (qenUIAppearance* appearance = object->getAppearance()) {
    appearance->setTileRandomizer(_tileRandomizer);
    appearance->setName(_name);
  }
  // The image sizes the object; an explicit size then wins (one zero side really is zero).
  if (uiDescriptor::isSet(_textureName)) object->setImage(_textureName);
  object->setColor(_color);
  if (_width != 0 || _height != 0) object->resize(_width, _height);
  object->setCropU(_cropU);
  object->setCropV(_cropV);
}

void qenUIDescriptor::initPostChildren(qenUIObject* object, bool createHandler) {
  if (!object) return;
  if (createHandler && uiDescriptor::isSet(_handler)) {
    // Only handler classes are made: a layout cannot have any other class built by naming it.
    igMetaObject* meta = igMetaObject::findByName(_handler);
    if (meta && !meta->isOfType(qenUIHandler::getClassMetaSafe())) meta = nullptr;
    igSmartPointer<igObject> made = meta ? igSmartPointer<igObject>::adopt(meta->createInstance()) : nullptr;
    if (auto* handler = qenUIHandler::dynamicCast(made.get())) {
      object->setHandler(handler);
    } else {
      NETBASE_LOG(LogSevError, Log::UI, "Bogus handler string: %s in descriptor for object %s", _handler.c_str(),
                  _name.c_str() ? _name.c_str() : "");
    }
  }
  if (!_visibleByDefault) object->setState(VISIBLE, false);
}

void qenUIDescriptor::rebuildUIObject() {
  if (_uiObject) initObjectFields(_uiObject);
}

void qenUIDescriptor::addChild(qenUIDescriptor* child) {
  if (!child) return;
  if (!_children) _children = qenUIDescriptorList::_instantiateRef();
  _children->append(child);
}

void qenUIDescriptor::removeChild(qenUIDescriptor* child) {
  if (!_children || !child) return;
  for (int32_t i = 0; i < _children->getCount(); ++i) {
    if (_children->get(i) == child) {
      _children->remove(i);
      return;
    }
  }
}

qenUIDescriptor* qenUIDescriptor::findUIObject(const qenUIObject* object) {
  if (!object) return nullptr;
  if (_uiObject.get() == object) return this;
  if (!_children) return nullptr;
  for (int32_t i = 0; i < _children->getCount(); ++i) {
    qenUIDescriptor* child = _children->get(i);
    if (qenUIDescriptor* found = child ? child->findUIObject(object) : nullptr) return found;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenUIDescriptorList, UI, IG_CONCRETE | IG_ELEMENT(qenUIDescriptor))
IG_NO_FIELDS(qenUIDescriptorList)

qenUIDescriptor* qenUIDescriptorList::findByName(const char* name) const {
  if (!name) return nullptr;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenUIDescriptor* entry = get(i);
    if (entry && entry->getName() && qplat::_stricmp(entry->getName(), name) == 0) return entry;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenUIDescriptorFile, UI, IG_CONCRETE, IG_DEPENDS(qenUIDescriptor))
void qenUIDescriptorFile::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(descriptor);
}

IG_IMPLEMENT_CLASS(qenUIDescriptorFileList, UI, IG_CONCRETE | IG_ELEMENT(qenUIDescriptorFile))
IG_NO_FIELDS(qenUIDescriptorFileList)

IG_IMPLEMENT_CLASS(qenUIButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIDropdownButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIIconButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIIconButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIPushButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPushButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIListItemDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIListItemDescriptor)

IG_IMPLEMENT_CLASS(qenUIStylePushButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStylePushButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIStyleButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIDropdownStyleButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownStyleButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIFrameDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIFrameDescriptor)

IG_IMPLEMENT_CLASS(qenUIDragScrollFrameDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDragScrollFrameDescriptor)

IG_IMPLEMENT_CLASS(qenUIEditScrollFrameDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditScrollFrameDescriptor)

IG_IMPLEMENT_CLASS(qenUIListBoxDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIListBoxDescriptor)

IG_IMPLEMENT_CLASS(qenUISliderDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUISliderDescriptor)

IG_IMPLEMENT_CLASS(qenUIScrollbarDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIScrollbarDescriptor)

IG_IMPLEMENT_CLASS(qenUITextDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUITextDescriptor)

igSmartPointer<qenUIObject> qenUITextDescriptor::instantiateUIObject() {
  igSmartPointer<qenUIText> text = qenUIText::_instantiateRef();
  return igSmartPointer<qenUIObject>(text.get());
}

IG_IMPLEMENT_CLASS(qenUIEditDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditDescriptor)

IG_IMPLEMENT_CLASS(qenUITrueTypeTextDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUITrueTypeTextDescriptor)

IG_IMPLEMENT_CLASS(qenUIDialogDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDialogDescriptor)

IG_IMPLEMENT_CLASS(qenUIImageProgressBarButtonDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIImageProgressBarButtonDescriptor)

IG_IMPLEMENT_CLASS(qenUIImageProgressBarDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIImageProgressBarDescriptor)

IG_IMPLEMENT_CLASS(qenUILayoutGroupDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUILayoutGroupDescriptor)

IG_IMPLEMENT_CLASS(qenUIPlaceholderDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPlaceholderDescriptor)

IG_IMPLEMENT_CLASS(qenUIProgressBarDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIProgressBarDescriptor)

IG_IMPLEMENT_CLASS(qenUIRadioGroupDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIRadioGroupDescriptor)

IG_IMPLEMENT_CLASS(qenUISortingColumnGroupDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUISortingColumnGroupDescriptor)

IG_IMPLEMENT_CLASS(qenUIStencilRegionDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStencilRegionDescriptor)

IG_IMPLEMENT_CLASS(qenUIStyleDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleDescriptor)

IG_IMPLEMENT_CLASS(qenUIStyleElementDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleElementDescriptor)

}  // namespace Zez::Qen
