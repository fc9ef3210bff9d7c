#pragma once
// Layout descriptors: the records of a layout file, from which a widget of the matching class
// is built, and the files the UI manager keeps them in.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDescriptor : public igObject {
  IG_DECLARE_CLASS(qenUIDescriptor, igObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDescriptorList : public igTObjectList<qenUIDescriptor> {
  IG_DECLARE_CLASS(qenUIDescriptorList, igTObjectList<qenUIDescriptor>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDescriptorFile : public igNamedObject {
  IG_DECLARE_CLASS(qenUIDescriptorFile, igNamedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDescriptorFileList : public igTObjectList<qenUIDescriptorFile> {
  IG_DECLARE_CLASS(qenUIDescriptorFileList, igTObjectList<qenUIDescriptorFile>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIButtonDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIButtonDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIDropdownButtonDescriptor, qenUIButtonDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIIconButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIIconButtonDescriptor, qenUIButtonDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPushButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIPushButtonDescriptor, qenUIButtonDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIListItemDescriptor : public qenUIPushButtonDescriptor {
  IG_DECLARE_CLASS(qenUIListItemDescriptor, qenUIPushButtonDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStylePushButtonDescriptor : public qenUIPushButtonDescriptor {
  IG_DECLARE_CLASS(qenUIStylePushButtonDescriptor, qenUIPushButtonDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStyleButtonDescriptor : public qenUIButtonDescriptor {
  IG_DECLARE_CLASS(qenUIStyleButtonDescriptor, qenUIButtonDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownStyleButtonDescriptor : public qenUIStyleButtonDescriptor {
  IG_DECLARE_CLASS(qenUIDropdownStyleButtonDescriptor, qenUIStyleButtonDescriptor)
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

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIRadioGroupDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUIRadioGroupDescriptor, qenUIDescriptor)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUISortingColumnGroupDescriptor : public qenUIDescriptor {
  IG_DECLARE_CLASS(qenUISortingColumnGroupDescriptor, qenUIDescriptor)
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
