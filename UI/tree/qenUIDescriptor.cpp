#include "UI/tree/qenUIDescriptor.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIDescriptor, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDescriptor)

IG_IMPLEMENT_CLASS(qenUIDescriptorList, UI, IG_CONCRETE | IG_ELEMENT(qenUIDescriptor))
IG_NO_FIELDS(qenUIDescriptorList)

IG_IMPLEMENT_CLASS(qenUIDescriptorFile, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDescriptorFile)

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
