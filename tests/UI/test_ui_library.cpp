#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "UI/UILibrary.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igRegistrationObserver.h"

namespace Zez::Qen {
namespace uiLibrary {

// The registration order of uilib_arkRegister, as the library's description gives it.
const char* const kOrder[] = {
    "qenCmdHelp",
    "qenCommandReferenceList",
    "qenCommandReference",
    "qenCheckResults",
    "qenCommandLineBindingList",
    "qenAutomaticCommandBinding",
    "qenCommandLineBinding",
    "qenUISendMessageAction",
    "qenUIAction",
    "qenClientMouseEventHandler",
    "qenCommandContext",
    "qenCursorInfoList",
    "qenCursorInfo",
    "qenCursor",
    "qenFontManager",
    "qenFontAliasList",
    "qenFontAlias",
    "qenDXFontList",
    "qenDXFont",
    "qenFontList",
    "qenFont",
    "qenGlyphList",
    "qenGlyphMetaField",
    "qenActionSpinnerCommand",
    "qenSpinner",
    "qenUCCacheManager",
    "qenUCCacheManagerConfig",
    "qenUCCacheEntryList",
    "qenUCCacheEntry",
    "qenUIAnimationManager",
    "qenUIAnimationDataList",
    "qenUIAnimationInstanceList",
    "qenUITransformAnimationInstance",
    "qenUIAnimationInstance",
    "qenRelativePositionAnimationData",
    "qenRelativeSizeAnimationData",
    "qenSizeAnimationData",
    "qen2DKeyFrame",
    "qenAddAlphaAnimationData",
    "qenAddAlphaKeyFrame",
    "qenColorAnimationData",
    "qenColorKeyFrame",
    "qenUIAnimationData",
    "qenAnimationKeyFrameList",
    "qenAnimationKeyFrame",
    "qenUICompoundAppearance",
    "qenUIClipAppearance",
    "qenViewport",
    "qenUIOutlineAppearance",
    "qenUIAppearance",
    "qenUIPushButton",
    "qenUIButtonList",
    "qenUIButton",
    "qenUIClipboard",
    "qenUIConfig",
    "qenUILayoutGroupDescriptor",
    "qenUIPlaceholderDescriptor",
    "qenUIListBoxDescriptor",
    "qenUIListItemDescriptor",
    "qenUIDropdownStyleButtonDescriptor",
    "qenUIDropdownButtonDescriptor",
    "qenUIStylePushButtonDescriptor",
    "qenUIStyleButtonDescriptor",
    "qenUIStyleDescriptor",
    "qenUIStyleElementDescriptor",
    "qenUIDialogDescriptor",
    "qenUIFrameDescriptor",
    "qenUIScrollbarDescriptor",
    "qenUISliderDescriptor",
    "qenUIImageProgressBarButtonDescriptor",
    "qenUIImageProgressBarDescriptor",
    "qenUIProgressBarDescriptor",
    "qenUIEditDescriptor",
    "qenUITrueTypeTextDescriptor",
    "qenUITextDescriptor",
    "qenUISortingColumnGroupDescriptor",
    "qenUIRadioGroupDescriptor",
    "qenUIPushButtonDescriptor",
    "qenUIButtonDescriptor",
    "qenUIDescriptorList",
    "qenUIDescriptor",
    "qenUIDialog",
    "qenUIDialogList",
    "qenUICornerPiece",
    "qenMsgDialogCloseAll",
    "qenMsgDialogRestoreDefaults",
    "qenMsgDialogOpen",
    "qenMsgDialogWillClose",
    "qenCmdDismiss",
    "qenUIDialogHandler",
    "qenUIDialogHandlerFunctor",
    "qenUIPlacementPrefs",
    "qenWindowPrefSet",
    "qenUIDragItem",
    "qenUIDragScrollFrameDescriptor",
    "qenUIDragScrollFrame",
    "qenUIDropdownStyleButton",
    "qenUIDropdownButton",
    "qenUIDropdownButtonBase",
    "qenUIDropdownHandler",
    "qenUIEditInputHandlerCyrillic",
    "qenUIEditInputHandlerAlphaNumeric",
    "qenUIEditInputHandlerNumeric",
    "qenUIEditInputHandlerAlpha",
    "qenUIEditInputHandler",
    "qenUIEdit",
    "qenUIEditScrollFrameDescriptor",
    "qenUIEditScrollFrame",
    "qenUIFrame",
    "qenUIClipRegion",
    "qenForwardHandler",
    "qenUIMsgHandler",
    "qenUIHandler",
    "qenUIDefaultHoverText",
    "qenUIHoverTextList",
    "qenUIHoverText",
    "qenUIHoverTextInfo",
    "qenMsgUIIconButtonSetToAuto",
    "qenUIIconButtonDescriptor",
    "qenUIIconButton",
    "qenUIImageList",
    "qenUIImageEntry",
    "qenStructureUIProgressMapper",
    "qenUIImageProgressBarMapper",
    "qenUIImageProgressBar",
    "qenUIImageProgressBarButton",
    "qenSavedKeyBindingList",
    "qenSavedKeyBinding",
    "qenKeyBindList",
    "qenActionHoldKeyBinding",
    "qenCommandKeyBinding",
    "qenKeyBinding",
    "qenUILayoutGroup",
    "qenListAction",
    "qenUIListBox",
    "qenUIItemList",
    "qenUIListItem",
    "qenUIObjectCacheManager",
    "qenUIObjectCacheList",
    "qenUIObjectCache",
    "qenUIObjectManager",
    "qenUIDescriptorFileList",
    "qenUIDescriptorFile",
    "qenUIManagerDragInfoList",
    "qenUIManagerDragInfo",
    "qenCommandAliasList",
    "qenCommandAlias",
    "qenUIManagerPulseObject",
    "qenMsgAppGainFocus",
    "qenMsgAppLoseFocus",
    "qenMsgWindowCloseReceived",
    "qenMsgServerUIEvent",
    "qenMsgPlayerIdleChanged",
    "qenMsgAFKChanged",
    "qenMsgLogToConsole",
    "qenMsgPlayLocalSound",
    "qenUIScene",
    "qenUILayerObject",
    "qenUIObject",
    "qenUIObjectList",
    "qenUIPlaceholderHandler",
    "qenUIPlaceholder",
    "qenMsgShowPopupMenu",
    "qenUIPopupMenuHandler",
    "qenUIProgressBar",
    "qenUISortingColumnGroup",
    "qenUIRadioGroup",
    "qenUIRenderer",
    "qenUIScrollMessage",
    "qenUIArcSlider",
    "qenUIScrollbar",
    "qenUISlider",
    "qenUIEnumSpinnerHandler",
    "qenUISpinnerHandler",
    "qenUIStencilRegionDescriptor",
    "qenUIStencilRegion",
    "qenUIStencilAppearance",
    "qenUIStyle",
    "qenUIStyleElement",
    "qenUIStylePushButton",
    "qenUIStyleButton",
    "qenUITabHandler",
    "qenDXTextAttr",
    "qenUITrueTypeText",
    "qenUIText",
    "qenUITextureInfoList",
    "qenUITextureInfo",
    "qenUITextureBindAttr",
};

struct CatalogueEntry {
  const char* name;
  const char* base;
  bool abstract;
};

// Every class of the library with its base and abstract flag, from the library's class tree.
const CatalogueEntry kCatalogue[] = {
    {"qenCmdHelp", "qenAutomaticCommandBinding", false},
    {"qenCommandReferenceList", "igObjectList", false},
    {"qenCommandReference", "igObject", false},
    {"qenCheckResults", "qenUIHoverTextInfo", false},
    {"qenCommandLineBindingList", "igObjectList", false},
    {"qenAutomaticCommandBinding", "qenCommandLineBinding", false},
    {"qenCommandLineBinding", "igNamedObject", false},
    {"qenUISendMessageAction", "qenUIAction", false},
    {"qenUIAction", "igObject", false},
    {"qenClientMouseEventHandler", "igObject", false},
    {"qenCommandContext", "igObject", false},
    {"qenCursorInfoList", "igObjectList", false},
    {"qenCursorInfo", "igNamedObject", false},
    {"qenCursor", "qenUIObject", false},
    {"qenFontManager", "igObject", false},
    {"qenFontAliasList", "igObjectList", false},
    {"qenFontAlias", "igObject", false},
    {"qenDXFontList", "igObjectList", false},
    {"qenDXFont", "igObject", false},
    {"qenFontList", "igObjectList", false},
    {"qenFont", "igInfo", false},
    {"qenGlyphList", "igDataList", false},
    {"qenGlyphMetaField", "igCompoundMetaField", false},
    {"qenActionSpinnerCommand", "qenUIAction", false},
    {"qenSpinner", "qenUIObject", false},
    {"qenUCCacheManager", "igObject", false},
    {"qenUCCacheManagerConfig", "qenCommandLine", false},
    {"qenUCCacheEntryList", "igObjectList", false},
    {"qenUCCacheEntry", "igObject", false},
    {"qenUIAnimationManager", "igObject", false},
    {"qenUIAnimationDataList", "igObjectList", false},
    {"qenUIAnimationInstanceList", "igObjectList", false},
    {"qenUITransformAnimationInstance", "qenUIAnimationInstance", false},
    {"qenUIAnimationInstance", "igObject", false},
    {"qenRelativePositionAnimationData", "qenUIAnimationData", false},
    {"qenRelativeSizeAnimationData", "qenUIAnimationData", false},
    {"qenSizeAnimationData", "qenUIAnimationData", false},
    {"qen2DKeyFrame", "qenAnimationKeyFrame", false},
    {"qenAddAlphaAnimationData", "qenUIAnimationData", false},
    {"qenAddAlphaKeyFrame", "qenAnimationKeyFrame", false},
    {"qenColorAnimationData", "qenUIAnimationData", false},
    {"qenColorKeyFrame", "qenAnimationKeyFrame", false},
    {"qenUIAnimationData", "igNamedObject", true},
    {"qenAnimationKeyFrameList", "igObjectList", false},
    {"qenAnimationKeyFrame", "igObject", true},
    {"qenUICompoundAppearance", "qenUIAppearance", false},
    {"qenUIClipAppearance", "qenUIAppearance", false},
    {"qenViewport", "igViewportAttr", false},
    {"qenUIOutlineAppearance", "qenUIAppearance", false},
    {"qenUIAppearance", "igTransform", false},
    {"qenUIPushButton", "qenUIButton", false},
    {"qenUIButtonList", "igObjectList", false},
    {"qenUIButton", "qenUIObject", false},
    {"qenUIClipboard", "igObject", false},
    {"qenUIConfig", "qenCommandLine", false},
    {"qenUILayoutGroupDescriptor", "qenUIDescriptor", false},
    {"qenUIPlaceholderDescriptor", "qenUIDescriptor", false},
    {"qenUIListBoxDescriptor", "qenUIFrameDescriptor", false},
    {"qenUIListItemDescriptor", "qenUIPushButtonDescriptor", false},
    {"qenUIDropdownStyleButtonDescriptor", "qenUIStyleButtonDescriptor", false},
    {"qenUIDropdownButtonDescriptor", "qenUIButtonDescriptor", false},
    {"qenUIStylePushButtonDescriptor", "qenUIPushButtonDescriptor", false},
    {"qenUIStyleButtonDescriptor", "qenUIButtonDescriptor", false},
    {"qenUIStyleDescriptor", "qenUIDescriptor", false},
    {"qenUIStyleElementDescriptor", "qenUIDescriptor", false},
    {"qenUIDialogDescriptor", "qenUIDescriptor", false},
    {"qenUIFrameDescriptor", "qenUIDescriptor", false},
    {"qenUIScrollbarDescriptor", "qenUISliderDescriptor", false},
    {"qenUISliderDescriptor", "qenUIDescriptor", false},
    {"qenUIImageProgressBarButtonDescriptor", "qenUIDescriptor", false},
    {"qenUIImageProgressBarDescriptor", "qenUIDescriptor", false},
    {"qenUIProgressBarDescriptor", "qenUIDescriptor", false},
    {"qenUIEditDescriptor", "qenUITextDescriptor", false},
    {"qenUITrueTypeTextDescriptor", "qenUITextDescriptor", false},
    {"qenUITextDescriptor", "qenUIDescriptor", false},
    {"qenUISortingColumnGroupDescriptor", "qenUIDescriptor", false},
    {"qenUIRadioGroupDescriptor", "qenUIDescriptor", false},
    {"qenUIPushButtonDescriptor", "qenUIButtonDescriptor", false},
    {"qenUIButtonDescriptor", "qenUIDescriptor", false},
    {"qenUIDescriptorList", "igObjectList", false},
    {"qenUIDescriptor", "igObject", false},
    {"qenUIDialog", "qenUIObject", false},
    {"qenUIDialogList", "igObjectList", false},
    {"qenUICornerPiece", "qenUIObject", false},
    {"qenMsgDialogCloseAll", "qenMessage", false},
    {"qenMsgDialogRestoreDefaults", "qenMessage", false},
    {"qenMsgDialogOpen", "qenMessage", false},
    {"qenMsgDialogWillClose", "qenMessage", false},
    {"qenCmdDismiss", "qenAutomaticCommandBinding", false},
    {"qenUIDialogHandler", "qenUIHandler", false},
    {"qenUIDialogHandlerFunctor", "igObject", true},
    {"qenUIPlacementPrefs", "qenClientPreferenceSet", false},
    {"qenWindowPrefSet", "qenClientPreferenceSet", false},
    {"qenUIDragItem", "qenUIHandler", true},
    {"qenUIDragScrollFrameDescriptor", "qenUIFrameDescriptor", false},
    {"qenUIDragScrollFrame", "qenUIFrame", false},
    {"qenUIDropdownStyleButton", "qenUIStyleButton", false},
    {"qenUIDropdownButton", "qenUIDropdownButtonBase", false},
    {"qenUIDropdownButtonBase", "qenUIButton", true},
    {"qenUIDropdownHandler", "qenUIPopupMenuHandler", false},
    {"qenUIEditInputHandlerCyrillic", "qenUIEditInputHandler", false},
    {"qenUIEditInputHandlerAlphaNumeric", "qenUIEditInputHandler", false},
    {"qenUIEditInputHandlerNumeric", "qenUIEditInputHandler", false},
    {"qenUIEditInputHandlerAlpha", "qenUIEditInputHandler", false},
    {"qenUIEditInputHandler", "igObject", true},
    {"qenUIEdit", "qenUIText", false},
    {"qenUIEditScrollFrameDescriptor", "qenUIFrameDescriptor", false},
    {"qenUIEditScrollFrame", "qenUIFrame", false},
    {"qenUIFrame", "qenUIObject", false},
    {"qenUIClipRegion", "qenUIObject", false},
    {"qenForwardHandler", "qenUIHandler", false},
    {"qenUIMsgHandler", "qenMessageReceiver", false},
    {"qenUIHandler", "qenPulseObject", false},
    {"qenUIDefaultHoverText", "qenUIHoverText", false},
    {"qenUIHoverTextList", "igObjectList", false},
    {"qenUIHoverText", "qenUIHandler", true},
    {"qenUIHoverTextInfo", "igObject", false},
    {"qenMsgUIIconButtonSetToAuto", "qenMessage", false},
    {"qenUIIconButtonDescriptor", "qenUIButtonDescriptor", false},
    {"qenUIIconButton", "qenUIButton", false},
    {"qenUIImageList", "igObjectList", false},
    {"qenUIImageEntry", "igObject", false},
    {"qenStructureUIProgressMapper", "qenUIImageProgressBarMapper", false},
    {"qenUIImageProgressBarMapper", "igObject", false},
    {"qenUIImageProgressBar", "qenUIObject", false},
    {"qenUIImageProgressBarButton", "qenUIButton", false},
    {"qenSavedKeyBindingList", "igObjectList", false},
    {"qenSavedKeyBinding", "igObject", false},
    {"qenKeyBindList", "igObjectList", false},
    {"qenActionHoldKeyBinding", "qenKeyBinding", false},
    {"qenCommandKeyBinding", "qenKeyBinding", false},
    {"qenKeyBinding", "igObject", false},
    {"qenUILayoutGroup", "qenUIObject", false},
    {"qenListAction", "qenUIAction", false},
    {"qenUIListBox", "qenUIFrame", false},
    {"qenUIItemList", "igObjectList", false},
    {"qenUIListItem", "qenUIPushButton", false},
    {"qenUIObjectCacheManager", "qenUIObjectList", false},
    {"qenUIObjectCacheList", "igObjectList", false},
    {"qenUIObjectCache", "qenUIObjectList", false},
    {"qenUIObjectManager", "qenMsgInfoManager", false},
    {"qenUIDescriptorFileList", "igObjectList", false},
    {"qenUIDescriptorFile", "igNamedObject", false},
    {"qenUIManagerDragInfoList", "igObjectList", false},
    {"qenUIManagerDragInfo", "igObject", false},
    {"qenCommandAliasList", "igObjectList", false},
    {"qenCommandAlias", "igNamedObject", false},
    {"qenUIManagerPulseObject", "qenPulseObject", false},
    {"qenMsgAppGainFocus", "qenMessage", false},
    {"qenMsgAppLoseFocus", "qenMessage", false},
    {"qenMsgWindowCloseReceived", "qenMessage", false},
    {"qenMsgServerUIEvent", "qenMessage", false},
    {"qenMsgPlayerIdleChanged", "qenMessage", false},
    {"qenMsgAFKChanged", "qenMessage", false},
    {"qenMsgLogToConsole", "qenMessage", false},
    {"qenMsgPlayLocalSound", "qenMessage", false},
    {"qenUIScene", "qenUIObject", false},
    {"qenUILayerObject", "qenUIObject", false},
    {"qenUIObject", "igObject", false},
    {"qenUIObjectList", "igObjectList", false},
    {"qenUIPlaceholderHandler", "qenUIHandler", false},
    {"qenUIPlaceholder", "qenUIObject", false},
    {"qenMsgShowPopupMenu", "qenMessage", false},
    {"qenUIPopupMenuHandler", "qenUIHandler", false},
    {"qenUIProgressBar", "qenUIObject", false},
    {"qenUISortingColumnGroup", "qenUIRadioGroup", false},
    {"qenUIRadioGroup", "qenUIObject", false},
    {"qenUIRenderer", "qenRenderer", false},
    {"qenUIScrollMessage", "qenUIAction", false},
    {"qenUIArcSlider", "qenUISlider", false},
    {"qenUIScrollbar", "qenUISlider", false},
    {"qenUISlider", "qenUIObject", false},
    {"qenUIEnumSpinnerHandler", "qenUISpinnerHandler", false},
    {"qenUISpinnerHandler", "qenUIHandler", true},
    {"qenUIStencilRegionDescriptor", "qenUIDescriptor", false},
    {"qenUIStencilRegion", "qenUIObject", false},
    {"qenUIStencilAppearance", "qenUIAppearance", false},
    {"qenUIStyle", "qenUIObject", false},
    {"qenUIStyleElement", "qenUIObject", false},
    {"qenUIStylePushButton", "qenUIPushButton", false},
    {"qenUIStyleButton", "qenUIButton", false},
    {"qenUITabHandler", "qenUIHandler", false},
    {"qenDXTextAttr", "igDrawableAttr", false},
    {"qenUITrueTypeText", "qenUIText", false},
    {"qenUIText", "qenUIObject", false},
    {"qenUITextureInfoList", "igObjectList", false},
    {"qenUITextureInfo", "igObject", false},
    {"qenUITextureBindAttr", "igTextureBindAttr", false},
};

bool inOrder(const char* name) {
  for (const char* n : kOrder)
    if (std::strcmp(n, name) == 0) return true;
  return false;
}

TEST(UILibrary, RegistrationOrderIsTheLibraryDescriptionsOrder) {
  std::vector<std::string> actual;
  for (const char* const* name = uilib_registrationOrder(); *name; ++name) actual.emplace_back(*name);
  const std::vector<std::string> expected(std::begin(kOrder), std::end(kOrder));
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 188u);
}

TEST(UILibrary, EveryCatalogueClassHasItsBaseAndAbstractFlag) {
  uilib_arkRegister();
  int32_t abstractCount = 0;
  for (const CatalogueEntry& entry : kCatalogue) {
    SCOPED_TRACE(entry.name);
    abstractCount += entry.abstract ? 1 : 0;
    igMetaObject* meta = igMetaObject::findByName(entry.name);
    ASSERT_NE(meta, nullptr) << "missing";
    ASSERT_NE(meta->getParent(), nullptr);
    EXPECT_STREQ(meta->getParent()->getName(), entry.base);
    EXPECT_EQ(meta->isAbstract(), entry.abstract);
    // Abstract classes refuse creation by name; every other class is created.
    igObject* made = meta->createInstance();
    EXPECT_EQ(made != nullptr, !entry.abstract);
    if (made) made->release();
  }
  EXPECT_EQ(abstractCount, 8);
  EXPECT_EQ(std::size(kCatalogue), 188u);
}

// What the observer saw: each catalogue class as its registration starts, and for each class
// that the library's walk itself started (no other catalogue class was registering), the
// earlier classes of the order that were not registered yet.
struct Observed {
  std::vector<std::string> names;
  std::vector<std::string> skipped;  // "class: earlier class"
};

Observed& observed() {
  static Observed o;
  return o;
}

void observe(igMetaObject* meta) {
  if (!inOrder(meta->getName())) return;
  Observed& o = observed();
  o.names.emplace_back(meta->getName());
  if (igGetRegistrationDepth() > 0) return;  // registered first by the class whose registration runs
  for (const char* earlier : kOrder) {
    if (std::strcmp(earlier, meta->getName()) == 0) break;
    if (igMetaObject::findByName(earlier) == nullptr)
      o.skipped.push_back(std::string(meta->getName()) + ": " + earlier);
  }
}

// Runs in a process of its own, where nothing of the library is registered yet.
[[noreturn]] void registerInFreshProcess() {
  igRegistrationObserver previous = igSetRegistrationObserver(&observe);
  uilib_arkRegister();
  const size_t firstCount = observed().names.size();
  uilib_arkRegister();
  igSetRegistrationObserver(previous);
  int failures = 0;
  for (const std::string& s : observed().skipped) {
    std::fprintf(stderr, "started before an earlier class of the order: %s\n", s.c_str());
    ++failures;
  }
  if (observed().names.size() != firstCount) {
    std::fprintf(stderr, "the second call registered %zu classes\n", observed().names.size() - firstCount);
    ++failures;
  }
  std::set<std::string> once(observed().names.begin(), observed().names.end());
  if (once.size() != observed().names.size()) ++failures;
  for (const char* name : kOrder) {
    if (!once.count(name)) {
      std::fprintf(stderr, "never registered: %s\n", name);
      ++failures;
    }
  }
  std::exit(failures == 0 ? 0 : 1);
}

TEST(UILibrary, RegistersInTheLibraryOrderOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(registerInFreshProcess(), ::testing::ExitedWithCode(0), "");
}

}  // namespace uiLibrary
}  // namespace Zez::Qen
