#pragma once
// Layout descriptors: the records of a layout file, from which a widget of the matching class
// is built, and the files the UI manager keeps them in.
#include <cstdint>

#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIObject.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenUIDescriptorList;

// How one node of a layout starts: built by instantiateUI into a widget with its children and
// handler. Each instantiation makes new objects; only the keep flag links one back here.
class qenUIDescriptor : public igObject {
  IG_DECLARE_CLASS(qenUIDescriptor, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, helpName);
  IG_FIELD(int32_t, xPosition);
  IG_FIELD(int32_t, yPosition);
  IG_FIELD(igVec3f, rotation);     // radians about x, y and z
  IG_FIELD(igStringRef, handler);  // the class name of the handler made for the node
  IG_FIELD(igStringRef, hoverTextKey);
  IG_FIELD(igStringRef, verboseHoverTextKey);
  IG_FIELD(int8_t, zOrder);
  IG_FIELD(CORNER_PIECES, pegPos);
  IG_FIELD(bool, pegWidth);
  IG_FIELD(bool, pegHeight);
  IG_FIELD(bool, canGetFocus);
  IG_FIELD(bool, dropThrough);
  IG_FIELD(bool, dragable);
  IG_FIELD(bool, dropTarget);
  IG_FIELD(bool, sortChildren);
  IG_FIELD(bool, childNotificationPassthrough);
  IG_FIELD(bool, activeOnStickyDrag);
  IG_FIELD(igStringRef, handlerArgs);
  IG_FIELD(igStringRef, textureName);
  IG_FIELD(uint32_t, color);  // red in the low byte, alpha in the high one
  IG_FIELD(int32_t, width);   // with _height: a size only when either is non-zero
  IG_FIELD(int32_t, height);
  IG_FIELD(float, tileRandomizer);
  IG_FIELD(bool, cropU);
  IG_FIELD(bool, cropV);
  IG_FIELD(bool, visibleByDefault);
  IG_FIELD(igSmartPointer<qenUIDescriptorList>, children);
  IG_FIELD(igSmartPointer<qenUIObject>, uiObject);  // the node last built with the keep flag

  IG_GETSET(name, Name)
  IG_GETSET(helpName, HelpName)
  IG_GETSET(xPosition, XPosition)
  IG_GETSET(yPosition, YPosition)
  IG_GETSET(rotation, Rotation)
  IG_GETSET(handler, Handler)
  IG_GETSET(hoverTextKey, HoverTextKey)
  IG_GETSET(verboseHoverTextKey, VerboseHoverTextKey)
  IG_GETSET(zOrder, ZOrder)
  IG_GETSET(pegPos, PegPos)
  IG_GETSET(pegWidth, PegWidth)
  IG_GETSET(pegHeight, PegHeight)
  IG_GETSET(canGetFocus, CanGetFocus)
  IG_GETSET(dropThrough, DropThrough)
  IG_GETSET(dragable, Dragable)
  IG_GETSET(dropTarget, DropTarget)
  IG_GETSET(sortChildren, SortChildren)
  IG_GETSET(childNotificationPassthrough, ChildNotificationPassthrough)
  IG_GETSET(activeOnStickyDrag, ActiveOnStickyDrag)
  IG_GETSET(handlerArgs, HandlerArgs)
  IG_GETSET(textureName, TextureName)
  IG_GETSET(color, Color)
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
  IG_GETSET(tileRandomizer, TileRandomizer)
  IG_GETSET(cropU, CropU)
  IG_GETSET(cropV, CropV)
  IG_GETSET(visibleByDefault, VisibleByDefault)
  IG_GETSET(children, Children)
  IG_GETSET(uiObject, UiObject)

  // The widget with its subtree: fields applied, children built and appended (sorted by
  // z-order, file order otherwise), then the handler and the default visibility. With `keep`
  // the widget is remembered in _uiObject.
  virtual igSmartPointer<qenUIObject> instantiateUI(bool createHandler, bool keep);
  // The bare widget of this descriptor's class.
  virtual igSmartPointer<qenUIObject> instantiateUIObject();
  virtual void initObjectFields(qenUIObject* object);
  // The handler (its fields bind to the children, which exist by now), then the default
  // visibility, so the handler sees the object visible while it attaches.
  virtual void initPostChildren(qenUIObject* object, bool createHandler);
  // Applies the fields again to the kept widget.
  virtual void rebuildUIObject();

  void addChild(qenUIDescriptor* child);
  void removeChild(qenUIDescriptor* child);
  // This descriptor when it kept `object`, else the first child that did, depth first.
  qenUIDescriptor* findUIObject(const qenUIObject* object);
  void setSize(int32_t width, int32_t height) {
    _width = width;
    _height = height;
  }
};

class qenUIDescriptorList : public igTObjectList<qenUIDescriptor> {
  IG_DECLARE_CLASS(qenUIDescriptorList, igTObjectList<qenUIDescriptor>)

 public:
  // The first entry of that name, ignoring case.
  qenUIDescriptor* findByName(const char* name) const;
};

// One layout file read: named by the file, holding its root descriptor.
class qenUIDescriptorFile : public igNamedObject {
  IG_DECLARE_CLASS(qenUIDescriptorFile, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<qenUIDescriptor>, descriptor);
  IG_GETSET(descriptor, Descriptor)
};

// The layouts read so far, sorted by file name ignoring case.
class qenUIDescriptorFileList : public qenTNamedObjectList<qenUIDescriptorFile> {
  IG_DECLARE_CLASS(qenUIDescriptorFileList, qenTNamedObjectList<qenUIDescriptorFile>)
};

// The layout of a button: its state colours, label, action or command, image and address.
// The label's alignment, margins, colours and font apply only when the layout gives a text.
class qenUIButtonDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIButtonDescriptor, qenUIDescriptor)

 public:
  // By button appearance: normal, pressed, highlight, disabled, disabled-pressed.
  static constexpr int32_t kAppearances = 5;

  IG_FIELD_ARRAY(uint32_t, appearanceColors, kAppearances);
  IG_FIELD_ARRAY(uint32_t, textColors, kAppearances);
  IG_FIELD(igStringRef, text);  // a string key
  IG_FIELD(igStringRef, font);
  IG_FIELD(bool, multiline);
  IG_FIELD(igStringRef, image);
  IG_FIELD(igStringRef, action);  // the class name of a qenUIAction
  IG_FIELD(igStringRef, command);
  IG_FIELD(igStringRef, overrideHoverText);
  IG_FIELD(bool, repeat);
  IG_FIELD(igStringRef, clickSound);
  IG_FIELD(bool, sizeWidthToText);
  IG_FIELD(bool, sizeHeightToText);
  IG_FIELD(bool, useCommandName);
  IG_FIELD(int32_t, leftTextMargin);
  IG_FIELD(int32_t, rightTextMargin);
  IG_FIELD(bool, commandHoverText);  // read from layouts; the widget keeps its own default
  IG_FIELD(int32_t, marginHoriz);
  IG_FIELD(int32_t, marginVert);
  IG_FIELD(HORIZALIGN, hAlign);
  IG_FIELD(igStringRef, attractAnimation);
  IG_FIELD(igStringRef, url);

  IG_GETSET(text, Text)
  IG_GETSET(font, Font)
  IG_GETSET(multiline, Multiline)
  IG_GETSET(image, Image)
  IG_GETSET(action, Action)
  IG_GETSET(command, Command)
  IG_GETSET(overrideHoverText, OverrideHoverText)
  IG_GETSET(repeat, Repeat)
  IG_GETSET(clickSound, ClickSound)
  IG_GETSET(sizeWidthToText, SizeWidthToText)
  IG_GETSET(sizeHeightToText, SizeHeightToText)
  IG_GETSET(useCommandName, UseCommandName)
  IG_GETSET(leftTextMargin, LeftTextMargin)
  IG_GETSET(rightTextMargin, RightTextMargin)
  IG_GETSET(commandHoverText, CommandHoverText)
  IG_GETSET(marginHoriz, MarginHoriz)
  IG_GETSET(marginVert, MarginVert)
  IG_GETSET(hAlign, HAlign)
  IG_GETSET(attractAnimation, AttractAnimation)
  IG_GETSET(url, Url)

  void userResetFields(bool full) override;
  igSmartPointer<qenUIObject> instantiateUIObject() override;
  void initObjectFields(qenUIObject* object) override;
  void rebuildUIObject() override;
};

// A push button's layout: whether a click may let it up again.
class qenUIPushButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIPushButtonDescriptor, qenUIButtonDescriptor)

 public:
  IG_FIELD(bool, allowUnpressDefault);
  IG_GETSET(allowUnpressDefault, AllowUnpressDefault)

  igSmartPointer<qenUIObject> instantiateUIObject() override;
  void initObjectFields(qenUIObject* object) override;
};

// A command icon's layout: its hover text comes from the command by default.
class qenUIIconButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIIconButtonDescriptor, qenUIButtonDescriptor)

 public:
  IG_FIELD_REDECLARE(bool, commandHoverText);

  igSmartPointer<qenUIObject> instantiateUIObject() override;
};

// A drop-down button's layout: the list's layout files, who receives the choice, the sorting.
class qenUIDropdownButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIDropdownButtonDescriptor, qenUIButtonDescriptor)

 public:
  IG_FIELD(igStringRef, dropdownXML);
  IG_FIELD(igStringRef, itemXML);
  IG_FIELD(igStringRef, receiverName);
  IG_FIELD(bool, alphabetical);
  IG_GETSET(dropdownXML, DropdownXML)
  IG_GETSET(itemXML, ItemXML)
  IG_GETSET(receiverName, ReceiverName)
  IG_GETSET(alphabetical, Alphabetical)

  igSmartPointer<qenUIObject> instantiateUIObject() override;
  void initObjectFields(qenUIObject* object) override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIListItemDescriptor : public qenUIPushButtonDescriptor {
  IG_DECLARE_CLASS(qenUIListItemDescriptor, qenUIPushButtonDescriptor)

 public:
  igSmartPointer<qenUIObject> instantiateUIObject() override;
};

// A style push button's layout: the name of the style drawn per state.
class qenUIStylePushButtonDescriptor : public qenUIPushButtonDescriptor {
  IG_DECLARE_CLASS(qenUIStylePushButtonDescriptor, qenUIPushButtonDescriptor)

 public:
  IG_FIELD(igStringRef, styleName);
  IG_GETSET(styleName, StyleName)

  igSmartPointer<qenUIObject> instantiateUIObject() override;
  void initObjectFields(qenUIObject* object) override;
};

// A style button's layout: the name of the style drawn per state.
class qenUIStyleButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIStyleButtonDescriptor, qenUIButtonDescriptor)

 public:
  IG_FIELD(igStringRef, styleName);
  IG_GETSET(styleName, StyleName)

  igSmartPointer<qenUIObject> instantiateUIObject() override;
  void initObjectFields(qenUIObject* object) override;
};

// A drop-down style button's layout; its label is left-aligned by default.
class qenUIDropdownStyleButtonDescriptor : public qenUIStyleButtonDescriptor {
  IG_DECLARE_CLASS(qenUIDropdownStyleButtonDescriptor, qenUIStyleButtonDescriptor)

 public:
  IG_FIELD_REDECLARE(HORIZALIGN, hAlign);
  IG_FIELD(igStringRef, dropdownXML);
  IG_FIELD(igStringRef, itemXML);
  IG_FIELD(igStringRef, receiverName);
  IG_FIELD(bool, alphabetical);
  IG_GETSET(dropdownXML, DropdownXML)
  IG_GETSET(itemXML, ItemXML)
  IG_GETSET(receiverName, ReceiverName)
  IG_GETSET(alphabetical, Alphabetical)

  igSmartPointer<qenUIObject> instantiateUIObject() override;
  void initObjectFields(qenUIObject* object) override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIFrameDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIFrameDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDragScrollFrameDescriptor : public qenUIFrameDescriptor {
  IG_DECLARE_CLASS(qenUIDragScrollFrameDescriptor, qenUIFrameDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditScrollFrameDescriptor : public qenUIFrameDescriptor {
  IG_DECLARE_CLASS(qenUIEditScrollFrameDescriptor, qenUIFrameDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIListBoxDescriptor : public qenUIFrameDescriptor {
  IG_DECLARE_CLASS(qenUIListBoxDescriptor, qenUIFrameDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUISliderDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUISliderDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIScrollbarDescriptor : public qenUISliderDescriptor {
  IG_DECLARE_CLASS(qenUIScrollbarDescriptor, qenUISliderDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUITextDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUITextDescriptor, qenUIDescriptor)

 public:
  // Builds a text node (tooltip lines are found as texts).
  igSmartPointer<qenUIObject> instantiateUIObject() override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditDescriptor : public qenUITextDescriptor {
  IG_DECLARE_CLASS(qenUIEditDescriptor, qenUITextDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUITrueTypeTextDescriptor : public qenUITextDescriptor {
  IG_DECLARE_CLASS(qenUITrueTypeTextDescriptor, qenUITextDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDialogDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIDialogDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIImageProgressBarButtonDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIImageProgressBarButtonDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIImageProgressBarDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIImageProgressBarDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUILayoutGroupDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUILayoutGroupDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPlaceholderDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIPlaceholderDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIProgressBarDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIProgressBarDescriptor, qenUIDescriptor)
};

// The layout of a radio group (no fields of its own).
class qenUIRadioGroupDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIRadioGroupDescriptor, qenUIDescriptor)

 public:
  igSmartPointer<qenUIObject> instantiateUIObject() override;
};

// The layout of a group of sorting column headers (no fields of its own).
class qenUISortingColumnGroupDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUISortingColumnGroupDescriptor, qenUIDescriptor)

 public:
  igSmartPointer<qenUIObject> instantiateUIObject() override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStencilRegionDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIStencilRegionDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStyleDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIStyleDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStyleElementDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIStyleElementDescriptor, qenUIDescriptor)
};

}  // namespace Zez::Qen
