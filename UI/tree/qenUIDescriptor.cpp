#include "UI/tree/qenUIDescriptor.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "NetBase/logger/Logger.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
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

// A new widget of class W, held as a node.
template <class W>
igSmartPointer<qenUIObject> makeWidget() {
  igSmartPointer<W> made = W::_instantiateRef();
  return igSmartPointer<qenUIObject>(made.get());
}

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

// --- buttons ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIButtonDescriptor, UI, IG_CONCRETE)
void qenUIButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(appearanceColors).def(0u);
  IG_F(textColors).def(0u);  // a new layout starts from the button's text colours
  IG_F(text).def("");
  IG_F(font).def("");
  IG_F(multiline).def(false);
  IG_F(image).def("");
  IG_F(action).def("");
  IG_F(command).def("");
  IG_F(overrideHoverText).def("");
  IG_F(repeat).def(false);
  IG_F(clickSound).def("");
  IG_F(sizeWidthToText).def(false);
  IG_F(sizeHeightToText).def(false);
  IG_F(useCommandName).def(false);
  IG_F(leftTextMargin).def(0);
  IG_F(rightTextMargin).def(0);
  IG_F(commandHoverText).def(false);
  IG_F(marginHoriz).def(3);
  IG_F(marginVert).def(3);
  IG_F(hAlign).def(HMIDDLE);
  IG_F(attractAnimation);
  IG_F(url).def("");
}

static_assert(qenUIButtonDescriptor::kAppearances == LASTBUTTONAPPEARANCE);

namespace uiButtonDescriptor {

// The drop-down fields both drop-down layouts copy into their widget.
template <class Descriptor, class Button>
void copyDropdownFields(const Descriptor& descriptor, Button* button) {
  if (!button) return;
  button->_dropdownXML = descriptor._dropdownXML;
  button->_itemXML = descriptor._itemXML;
  button->_receiverName = descriptor._receiverName;
  button->_alphabetical = descriptor._alphabetical;
}

}  // namespace uiButtonDescriptor

void qenUIButtonDescriptor::userResetFields(bool full) {
  qenUIDescriptor::userResetFields(full);
  for (int32_t i = 0; i < kAppearances; ++i) _textColors[i] = qenUIButton::kDefaultTextColors[i];
}

igSmartPointer<qenUIObject> qenUIButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIButton>();
}

void qenUIButtonDescriptor::initObjectFields(qenUIObject* object) {
  qenUIDescriptor::initObjectFields(object);
  qenUIButton* button = qenUIButton::dynamicCast(object);
  if (!button) return;
  button->setRepeat(_repeat);
  button->setClickSound(_clickSound);
  button->setSizeWidthToText(_sizeWidthToText);
  button->setSizeHeightToText(_sizeHeightToText);
  button->setUseCommandName(_useCommandName);
  button->setLeftTextMargin(_leftTextMargin);
  button->setRightTextMargin(_rightTextMargin);
  if (uiDescriptor::isSet(_action)) {
    // Only action classes are made: a layout cannot have any other class built by naming it.
    igMetaObject* meta = igMetaObject::findByName(_action);
    if (meta && !meta->isOfType(qenUIAction::getClassMetaSafe())) meta = nullptr;
    igSmartPointer<igObject> made = meta ? igSmartPointer<igObject>::adopt(meta->createInstance()) : nullptr;
    if (auto* action = qenUIAction::dynamicCast(made.get())) {
      button->setAction(action);
    } else {
      NETBASE_LOG(LogSevError, Log::UI, "Bogus action string: %s in descriptor for object %s", _action.c_str(),
                  _name.c_str() ? _name.c_str() : "");
    }
  }
  if (uiDescriptor::isSet(_text)) {
    button->setText(_text.c_str());
    button->setHAlign(_hAlign);
    button->setMarginHoriz(_marginHoriz);
    button->setMarginVert(_marginVert);
    button->setMultiline(_multiline);
    for (int32_t i = 0; i < kAppearances; ++i) button->setStateTextColor(_textColors[i], BUTTONAPPEARANCE(i));
    if (uiDescriptor::isSet(_font)) button->setFont(_font.c_str(), true);
  }
  if (uiDescriptor::isSet(_command)) button->setCommandStringMB(_command.c_str());
  if (uiDescriptor::isSet(_overrideHoverText)) button->setOverrideHoverText(_overrideHoverText);
  if (uiDescriptor::isSet(_image)) button->setImage(_image.c_str());
  for (int32_t i = 0; i < kAppearances; ++i) button->setStateColor(_appearanceColors[i], BUTTONAPPEARANCE(i));
  if (uiDescriptor::isSet(_attractAnimation)) button->setAttractAnimation(_attractAnimation);
  button->setUrl(_url);
}

void qenUIButtonDescriptor::rebuildUIObject() {
  qenUIDescriptor::rebuildUIObject();
  if (qenUIButton* button = qenUIButton::dynamicCast(_uiObject.get())) button->rebuildAppearance();
}

IG_IMPLEMENT_CLASS(qenUIPushButtonDescriptor, UI, IG_CONCRETE)
void qenUIPushButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(allowUnpressDefault).def(true);
}

igSmartPointer<qenUIObject> qenUIPushButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIPushButton>();
}

void qenUIPushButtonDescriptor::initObjectFields(qenUIObject* object) {
  qenUIButtonDescriptor::initObjectFields(object);
  if (qenUIPushButton* button = qenUIPushButton::dynamicCast(object))
    button->setAllowUnpressDefault(_allowUnpressDefault);
}

IG_IMPLEMENT_CLASS(qenUIIconButtonDescriptor, UI, IG_CONCRETE)
void qenUIIconButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_commandHoverText", k_commandHoverText).def(true);
}

igSmartPointer<qenUIObject> qenUIIconButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIIconButton>();
}

IG_IMPLEMENT_CLASS(qenUIDropdownButtonDescriptor, UI, IG_CONCRETE)
void qenUIDropdownButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dropdownXML).def("ui_defaultDropdown.xml");
  IG_F(itemXML).def("ui_defaultDropdownItem.xml");
  IG_F(receiverName).def("self");
  IG_F(alphabetical).def(false);
}

igSmartPointer<qenUIObject> qenUIDropdownButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIDropdownButton>();
}

void qenUIDropdownButtonDescriptor::initObjectFields(qenUIObject* object) {
  qenUIButtonDescriptor::initObjectFields(object);
  auto* button = qenUIDropdownButtonBase::dynamicCast(object);
  uiButtonDescriptor::copyDropdownFields(*this, button);
  if (button) button->init();
}

IG_IMPLEMENT_CLASS(qenUIListItemDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIListItemDescriptor)

igSmartPointer<qenUIObject> qenUIListItemDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIListItem>();
}

IG_IMPLEMENT_CLASS(qenUIStylePushButtonDescriptor, UI, IG_CONCRETE)
void qenUIStylePushButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(styleName).def("");
}

igSmartPointer<qenUIObject> qenUIStylePushButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIStylePushButton>();
}

void qenUIStylePushButtonDescriptor::initObjectFields(qenUIObject* object) {
  qenUIPushButtonDescriptor::initObjectFields(object);
  if (qenUIStylePushButton* button = qenUIStylePushButton::dynamicCast(object)) {
    button->populateStyleButton(_styleName.c_str());
    button->setAllowUnpressDefault(_allowUnpressDefault);
  }
}

IG_IMPLEMENT_CLASS(qenUIStyleButtonDescriptor, UI, IG_CONCRETE)
void qenUIStyleButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(styleName).def("");
}

igSmartPointer<qenUIObject> qenUIStyleButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIStyleButton>();
}

void qenUIStyleButtonDescriptor::initObjectFields(qenUIObject* object) {
  qenUIButtonDescriptor::initObjectFields(object);
  if (qenUIStyleButton* button = qenUIStyleButton::dynamicCast(object)) button->populateStyleButton(_styleName.c_str());
}

IG_IMPLEMENT_CLASS(qenUIDropdownStyleButtonDescriptor, UI, IG_CONCRETE)
void qenUIDropdownStyleButtonDescriptor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_hAlign", k_hAlign).def(LEFT);
  IG_F(dropdownXML).def("ui_defaultDropdown.xml");
  IG_F(itemXML).def("ui_defaultDropdownItem.xml");
  IG_F(receiverName).def("self");
  IG_F(alphabetical).def(false);
}

igSmartPointer<qenUIObject> qenUIDropdownStyleButtonDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIDropdownStyleButton>();
}

void qenUIDropdownStyleButtonDescriptor::initObjectFields(qenUIObject* object) {
  qenUIStyleButtonDescriptor::initObjectFields(object);
  uiButtonDescriptor::copyDropdownFields(*this, qenUIDropdownStyleButton::dynamicCast(object));
}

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

igSmartPointer<qenUIObject> qenUITextDescriptor::instantiateUIObject() { return uiDescriptor::makeWidget<qenUIText>(); }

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

igSmartPointer<qenUIObject> qenUIRadioGroupDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUIRadioGroup>();
}

IG_IMPLEMENT_CLASS(qenUISortingColumnGroupDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUISortingColumnGroupDescriptor)

igSmartPointer<qenUIObject> qenUISortingColumnGroupDescriptor::instantiateUIObject() {
  return uiDescriptor::makeWidget<qenUISortingColumnGroup>();
}

IG_IMPLEMENT_CLASS(qenUIStencilRegionDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStencilRegionDescriptor)

IG_IMPLEMENT_CLASS(qenUIStyleDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleDescriptor)

IG_IMPLEMENT_CLASS(qenUIStyleElementDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleElementDescriptor)

}  // namespace Zez::Qen
