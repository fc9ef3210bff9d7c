#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"

#include "UI/UILibrary.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIImageList.h"
#include "UI/drawing/qenUIImageProgressBar.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/core/qenUIHoverTextInfo.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenSpinner.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIDialog.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igIGBFile.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/LibraryTestSupport.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {
namespace uiRecords {

// Every class of the tree, handler and appearance records, transcribed from their tables.
TEST(UIRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIObject::getClassMetaSafe,
       "qenUIObject",
       "igObject",
       false,
       {refField("_appearance", "qenUIAppearance", "construct counted copy3"),
        "_canGetFocus:igBoolMetaField =false",
        refField("_parent", "qenUIObject", "copy4"),
        refField("_children", "qenUIObjectList", "construct counted copy1"),
        "_childNotificationPassthrough:igBoolMetaField =true",
        "_pegPos:igEnumMetaField =TOPLEFT",
        "_pegWidth:igBoolMetaField =false",
        "_pegHeight:igBoolMetaField =false",
        "_position:igVec2fMetaField =0 0",
        "_rotation:igVec3fMetaField =0 0 0",
        "_hoverText:igRawRefMetaField transient",
        "_verboseHoverText:igRawRefMetaField transient",
        "_zOrder:igCharMetaField =0",
        "_name:igStringMetaField =unnamed",
        "_helpName:igStringMetaField =",
        "_dropThrough:igBoolMetaField =false",
        "_dragable:igBoolMetaField =false",
        "_dropTarget:igBoolMetaField =false",
        "_sortChildren:igBoolMetaField =true",
        refField("_handler", "qenUIHandler", "counted"),
        "_activeOnStickyDrag:igBoolMetaField =false",
        "_handlerArgs:igStringMetaField =",
        "_state:igIntMetaField =3"},
       {}},
      {&qenUIObjectList::getClassMetaSafe, "qenUIObjectList", "igObjectList", false, {}, {}},
      {&qenUIScene::getClassMetaSafe, "qenUIScene", "qenUIObject", false, {}, {}},
      {&qenUILayerObject::getClassMetaSafe,
       "qenUILayerObject",
       "qenUIObject",
       false,
       {},
       {refField("_appearance", "qenUICompoundAppearance", "construct counted copy3")}},
      {&qenUIClipRegion::getClassMetaSafe,
       "qenUIClipRegion",
       "qenUIObject",
       false,
       {refField("_scrollTransform", "qenUIObject", "construct counted")},
       {refField("_appearance", "qenUIClipAppearance", "construct counted copy3")}},
      {&qenUIAction::getClassMetaSafe, "qenUIAction", "igObject", false, {}, {}},
      {&qenUIHandler::getClassMetaSafe,
       "qenUIHandler",
       "qenPulseObject",
       false,
       {refField("_messageHandler", "qenUIMsgHandler", "counted transient"),
        "_warnOnMissingField:igBoolMetaField =true transient"},
       {}},
      {&qenUIDialogHandlerFunctor::getClassMetaSafe, "qenUIDialogHandlerFunctor", "igObject", true, {}, {}},
      {&qenUIDialogHandler::getClassMetaSafe,
       "qenUIDialogHandler",
       "qenUIHandler",
       false,
       {refField("_self", "qenUIDialog", "transient"), refField("_close", "qenUIButton", "counted transient"),
        "_ignoreNotifications:igBoolMetaField =false",
        refField("_onVisibilityChange", "qenUIDialogHandlerFunctor", "counted transient")},
       {}},
      {&qenUIAppearance::getClassMetaSafe,
       "qenUIAppearance",
       "igTransform",
       false,
       {"_visible:igBoolMetaField =true",
        refField("_parent", "qenUIAppearance"),
        refField("_attributes", "igAttrSet", "construct counted"),
        refField("_geometry", "igDrawableAttr", "counted"),
        refField("_geometryNode", "igGeometry", "counted"),
        refField("_colorAttr", "igColorAttr", "counted"),
        refField("_alphaAttr", "igBlendStateAttr", "counted"),
        refField("_textureAttr", "igTextureBindAttr", "counted"),
        refField("_textureStateAttr", "igTextureStateAttr", "counted"),
        refField("_textureInfo", "qenUITextureInfo", "counted"),
        "_width:igIntMetaField =0",
        "_height:igIntMetaField =0",
        "_indexOffset:igIntMetaField =0",
        "_tileRandomizer:igFloatMetaField =0",
        "_cropU:igBoolMetaField =false",
        "_cropV:igBoolMetaField =false",
        "_scaleX:igFloatMetaField =1",
        "_scaleY:igFloatMetaField =1",
        refField("_textureTransform", "igTextureMatrixAttr", "construct counted"),
        refField("_textureTransformState", "igTextureMatrixStateAttr", "construct counted"),
        "_rotatedUVs:igBoolMetaField =false",
        refField("_geometryTransform", "igTransform", "construct counted"),
        "_canBeShared:igBoolMetaField =true",
        refField("_depthAttr", "igDepthStateAttr", "counted"),
        refField("_alphaOverrideAttr", "qenAlphaAttr", "counted"),
        "_alphaOverride:igFloatMetaField =1"},
       {}},
      {&qenUIClipAppearance::getClassMetaSafe,
       "qenUIClipAppearance",
       "qenUIAppearance",
       false,
       {refField("_viewport", "qenViewport", "construct counted"),
        refField("_projection", "igProjectionMatrixAttr", "construct counted")},
       {}},
      {&qenUICompoundAppearance::getClassMetaSafe,
       "qenUICompoundAppearance",
       "qenUIAppearance",
       false,
       {},
       {"_canBeShared:igBoolMetaField =false"}},
      {&qenUIOutlineAppearance::getClassMetaSafe,
       "qenUIOutlineAppearance",
       "qenUIAppearance",
       false,
       {refField("_lineAttributes", "igAttrSet", "construct counted"), refField("_lines", "igGeometryAttr", "counted"),
        refField("_lineNode", "igGeometry", "construct counted")},
       {}},
      {&qenViewport::getClassMetaSafe,
       "qenViewport",
       "igViewportAttr",
       false,
       {"_x:igIntMetaField =0", "_y:igIntMetaField =0", "_width:igIntMetaField =0", "_height:igIntMetaField =0",
        "_screenX:igIntMetaField =0", "_screenY:igIntMetaField =0", "_screenWidth:igIntMetaField =0",
        "_screenHeight:igIntMetaField =0"},
       {}},
      {&qenUIHoverTextInfo::getClassMetaSafe,
       "qenUIHoverTextInfo",
       "igObject",
       false,
       {"_text:igObjectRefArrayMetaField[38] ->qenStringKeyDesc counted",
        "_colors:igEnumArrayMetaField[38] =HOVER_COLOR_DEFAULT", "_customColors:igUnsignedIntArrayMetaField[38] =0"},
       {}},
      {&qenUIHoverText::getClassMetaSafe,
       "qenUIHoverText",
       "qenUIHandler",
       true,
       {refField("_self", "qenUIObject", "transient"), "_fixedPosition:igBoolMetaField =false",
        "_tooltipID:igStringMetaField ="},
       {}},
      {&qenUIDefaultHoverText::getClassMetaSafe,
       "qenUIDefaultHoverText",
       "qenUIHoverText",
       false,
       {"_field:igObjectRefArrayMetaField[38] ->qenUIText counted transient",
        "_defaultColors:igUnsignedIntArrayMetaField[10] =0 transient"},
       {}},
      {&qenUIHoverTextList::getClassMetaSafe, "qenUIHoverTextList", "igObjectList", false, {}, {}},
      {&qenUIDragItem::getClassMetaSafe,
       "qenUIDragItem",
       "qenUIHandler",
       true,
       {"_hotX:igIntMetaField =0", "_hotY:igIntMetaField =0", "_itemZ:igCharMetaField =0",
        refField("_swapDragObject", "qenUIObject", "counted transient"),
        refField("_uiObject", "qenUIObject", "transient")},
       {}},
      {&qenUIImageProgressBar::getClassMetaSafe,
       "qenUIImageProgressBar",
       "qenUIObject",
       false,
       {"_updateColor:igBoolMetaField =false", "_invertTooltipValue:igBoolMetaField =false",
        refField("_textures", "qenUITextureInfoList", "construct counted"), "_imageIndex:igIntMetaField =0",
        "_value:igFloatMetaField =0", "_range:igFloatMetaField =0", "_fullColor:igUnsignedIntMetaField =4278190335",
        "_midColor:igUnsignedIntMetaField =4278255615", "_emptyColor:igUnsignedIntMetaField =4278255360",
        refField("_mapper", "qenUIImageProgressBarMapper", "construct counted")},
       {}},
      {&qenUIImageProgressBarMapper::getClassMetaSafe, "qenUIImageProgressBarMapper", "igObject", false, {}, {}},
      {&qenStructureUIProgressMapper::getClassMetaSafe,
       "qenStructureUIProgressMapper",
       "qenUIImageProgressBarMapper",
       false,
       {},
       {}},
      {&qenUIImageProgressBarButton::getClassMetaSafe,
       "qenUIImageProgressBarButton",
       "qenUIButton",
       false,
       {refField("_progressBar", "qenUIImageProgressBar", "construct counted")},
       {}},
      {&qenUIImageEntry::getClassMetaSafe,
       "qenUIImageEntry",
       "igObject",
       false,
       {"_name:igStringMetaField", "_nameFH:igStringMetaField", "_nameFV:igStringMetaField",
        "_nameFB:igStringMetaField", "_file:igStringMetaField", "_top:igIntMetaField =0", "_left:igIntMetaField =0",
        "_bottom:igIntMetaField =0", "_right:igIntMetaField =0", "_rotated:igBoolMetaField =false",
        "_uTile:igBoolMetaField =false", "_vTile:igBoolMetaField =false",
        refField("_UIObject", "qenUIPushButton", "counted transient")},
       {}},
      {&qenUIImageList::getClassMetaSafe, "qenUIImageList", "igObjectList", false, {}, {}},
      {&qenSpinner::getClassMetaSafe,
       "qenSpinner",
       "qenUIObject",
       false,
       {refField("_Value", "qenUIText", "construct counted"), refField("_Up", "qenUIButton", "construct counted"),
        refField("_Dn", "qenUIButton", "construct counted"), "_Val:igIntMetaField =0",
        refField("_action", "qenUIAction", "counted"), "_minVal:igIntMetaField =-2147483647",
        "_maxVal:igIntMetaField =2147483647", "_incrementVal:igIntMetaField =1", "_wrap:igBoolMetaField =false"},
       {}},
      {&qenUIStencilAppearance::getClassMetaSafe,
       "qenUIStencilAppearance",
       "qenUIAppearance",
       false,
       {refField("_childAttrSet", "igAttrSet", "construct counted")},
       {}},
      {&qenUIStencilRegion::getClassMetaSafe,
       "qenUIStencilRegion",
       "qenUIObject",
       false,
       {},
       {refField("_appearance", "qenUIStencilAppearance", "construct counted copy3")}},
      {&qenUILayoutGroup::getClassMetaSafe,
       "qenUILayoutGroup",
       "qenUIObject",
       false,
       {"_multicolumn:igBoolMetaField =false", "_columnSpace:igIntMetaField =10"},
       {}},
      {&qenUITextureInfo::getClassMetaSafe,
       "qenUITextureInfo",
       "igObject",
       false,
       {"_name:igStringMetaField", "_file:igStringMetaField", "_u:igFloatMetaField =0", "_v:igFloatMetaField =0",
        "_u2:igFloatMetaField =0", "_v2:igFloatMetaField =0", "_width:igIntMetaField =0", "_height:igIntMetaField =0",
        refField("_texture", "qenUITextureBindAttr", "counted"), "_rotated:igBoolMetaField =false",
        "_uTile:igBoolMetaField =false", "_vTile:igBoolMetaField =false"},
       {}},
      {&qenUITextureBindAttr::getClassMetaSafe,
       "qenUITextureBindAttr",
       "igTextureBindAttr",
       false,
       {"_infoRefCount:igIntMetaField =0"},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

// A redeclared field changes only the subclass: the base keeps its own field and default, and
// the field keeps its place in the inherited order.
TEST(UIRecords, RedeclaredFieldsChangeOnlyTheSubclass) {
  struct Case {
    igMetaObject* base;
    igMetaObject* sub;
    const char* field;
  };
  const Case cases[] = {
      {qenUIObject::getClassMetaSafe(), qenUILayerObject::getClassMetaSafe(), "_appearance"},
      {qenUIObject::getClassMetaSafe(), qenUIClipRegion::getClassMetaSafe(), "_appearance"},
      {qenUIAppearance::getClassMetaSafe(), qenUICompoundAppearance::getClassMetaSafe(), "_canBeShared"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sub->getName()) + c.field);
    igMetaField* inBase = c.base->getMetaField(c.field);
    igMetaField* inSub = c.sub->getMetaField(c.field);
    ASSERT_NE(inBase, nullptr);
    ASSERT_NE(inSub, nullptr);
    EXPECT_NE(inBase, inSub);
    EXPECT_EQ(c.base->getMetaFieldIndex(inBase), c.sub->getMetaFieldIndex(inSub));
  }
  EXPECT_EQ(describeField(qenUIObject::getClassMetaSafe()->getMetaField("_appearance")),
            refField("_appearance", "qenUIAppearance", "construct counted copy3"));
  EXPECT_EQ(describeField(qenUIAppearance::getClassMetaSafe()->getMetaField("_canBeShared")),
            "_canBeShared:igBoolMetaField =true");
}

TEST(UIRecords, FreshObjectHasItsPartsAndDefaults) {
  auto object = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
  ASSERT_NE(object->getAppearance(), nullptr);
  EXPECT_TRUE(object->getAppearance()->isExactly(qenUIAppearance::getClassMetaSafe()));
  ASSERT_NE(object->getChildren(), nullptr);
  EXPECT_EQ(object->getChildren()->getCount(), 0);
  EXPECT_STREQ(object->getName(), "unnamed");
  EXPECT_EQ(object->getState(), 3);
  EXPECT_TRUE(object->isStateOn(VISIBLE));
  EXPECT_TRUE(object->isStateOn(ENABLED));
  EXPECT_FALSE(object->isStateOn(FOCUSED));
  EXPECT_EQ(object->getHandler(), nullptr);
  EXPECT_EQ(object->getPegPos(), TOPLEFT);

  // Each node builds appearances of its own class; a compound one is never shareable.
  struct Case {
    igMetaObject* node;
    igMetaObject* appearance;
    bool shareable;
  };
  const Case cases[] = {
      {qenUIObject::getClassMetaSafe(), qenUIAppearance::getClassMetaSafe(), true},
      {qenUILayerObject::getClassMetaSafe(), qenUICompoundAppearance::getClassMetaSafe(), false},
      {qenUIClipRegion::getClassMetaSafe(), qenUIClipAppearance::getClassMetaSafe(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node->getName());
    auto node = igSmartPointer<qenUIObject>::adopt(static_cast<qenUIObject*>(c.node->createInstance()));
    ASSERT_NE(node, nullptr);
    qenUIAppearance* appearance = node->getAppearance();
    ASSERT_NE(appearance, nullptr);
    EXPECT_TRUE(appearance->isExactly(c.appearance));
    EXPECT_EQ(appearance->getCanBeShared(), c.shareable);
    EXPECT_NE(appearance->getAttributes(), nullptr);
    EXPECT_NE(appearance->getTextureTransform(), nullptr);
    EXPECT_NE(appearance->getGeometryTransform(), nullptr);
  }
  auto region = igSmartPointer<qenUIClipRegion>::adopt(qenUIClipRegion::_instantiate());
  EXPECT_NE(region->getScrollTransform(), nullptr);
  auto* clip = static_cast<qenUIClipAppearance*>(region->getAppearance());
  EXPECT_NE(clip->getViewport(), nullptr);
}

// Children hold no reference on their parent; the child list holds its children.
TEST(UIRecords, ParentLinkDoesNotKeepTheParentAlive) {
  auto child = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
  const int32_t childCount = child->getRefCount();
  {
    auto parent = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
    parent->getChildren()->append(child);
    child->setParent(parent);
    EXPECT_EQ(parent->getRefCount(), 1);
    EXPECT_EQ(child->getRefCount(), childCount + 1);
  }
  // The parent is gone; its list released the child.
  EXPECT_EQ(child->getRefCount(), childCount);
  child->setParent(nullptr);
}

TEST(UIRecords, EnumerationsKeepTheirNamesAndValues) {
  igMetaEnum* notifications = getUI_NOTIFICATION_TYPESMetaEnum();
  EXPECT_EQ(notifications, getUI_NOTIFICATION_TYPESMetaEnum());  // one object per getter
  struct Case {
    igMetaEnum* meta;
    const char* name;
    int32_t value;
  };
  const Case cases[] = {
      {notifications, "UI_NOTIFICATION_UNKNOWN", -1}, {notifications, "UI_NOTIFICATION_FIRED", 0},
      {notifications, "UI_NOTIFICATION_CONFIRM", 25}, {getCORNER_PIECESMetaEnum(), "TOPLEFT", 0},
      {getCORNER_PIECESMetaEnum(), "SMARTPOS", 9},    {getSTATEMetaEnum(), "FOCUSED", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t value = 12345;
    EXPECT_EQ(c.meta->getEnumValue(c.name, value), 0);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(notifications->getEnumCount(), 27);

  // Slot 26 has two names; the first declared names it.
  int32_t slot = -1;
  EXPECT_EQ(getHOVER_TEXT_TYPEMetaEnum()->getEnumValue("HOVER_TEXT_LIST_START", slot), 0);
  EXPECT_EQ(slot, 26);
  EXPECT_STREQ(getHOVER_TEXT_TYPEMetaEnum()->getEnumName(26), "HOVER_TEXT_LIST_HEADER");
  EXPECT_STREQ(getHOVER_TEXT_TYPEMetaEnum()->getEnumName(27), "HOVER_TEXT_LIST_BASE");
  EXPECT_EQ(getHOVER_COLORMetaEnum()->getEnumCount(), 11);
  EXPECT_EQ(getCORNER_PIECESMetaEnum()->getEnumCount(), 10);
}

// The colour fields run full, half, empty: the reverse of the tint's direction.
TEST(UIRecords, FreshImageProgressBarHasItsTintsAndParts) {
  auto bar = igSmartPointer<qenUIImageProgressBar>::adopt(qenUIImageProgressBar::_instantiate());
  EXPECT_EQ(bar->getFullColor(), 0xFF0000FFu);
  EXPECT_EQ(bar->getMidColor(), 0xFF00FFFFu);
  EXPECT_EQ(bar->getEmptyColor(), 0xFF00FF00u);
  ASSERT_NE(bar->getTextures(), nullptr);
  EXPECT_EQ(bar->getTextures()->getCount(), 0);
  ASSERT_NE(bar->getMapper(), nullptr);
  EXPECT_TRUE(bar->getMapper()->isExactly(qenUIImageProgressBarMapper::getClassMetaSafe()));
}

TEST(UIRecords, FreshHoverTextInfoIsEmptyAndDefaultColoured) {
  auto info = igSmartPointer<qenUIHoverTextInfo>::adopt(qenUIHoverTextInfo::_instantiate());
  EXPECT_FALSE(info->hasHoverText());
  for (int32_t slot = 0; slot < HOVER_TEXT_MAX; ++slot) {
    EXPECT_EQ(info->_colors[slot], HOVER_COLOR_DEFAULT) << slot;
    EXPECT_EQ(info->_customColors[slot], 0u) << slot;
  }
}

TEST(UIRecords, AbstractClassesRefuseCreationByName) {
  uilib_arkRegister();
  const std::pair<const char*, bool> cases[] = {
      {"qenUIDialogHandlerFunctor", false},
      {"qenUIObject", true},
      {"qenUILayerObject", true},
      {"qenUIHandler", true},
      {"qenUIAction", true},
      {"qenUICompoundAppearance", true},
      {"qenViewport", true},
      {"qenUIObjectList", true},
      {"qenUIHoverText", false},
      {"qenUIDragItem", false},
  };
  for (const auto& [name, creatable] : cases) {
    SCOPED_TRACE(name);
    igMetaObject* meta = igMetaObject::findByName(name);
    ASSERT_NE(meta, nullptr);
    igObject* made = meta->createInstance();
    EXPECT_EQ(made != nullptr, creatable);
    if (made) made->release();
  }
}

TEST(UIRecords, RegisteringTheLibraryTwiceChangesNoFieldTable) {
  uilib_arkRegister();
  const igMetaObject* metas[] = {qenUIObject::getClassMetaSafe(), qenUIClipRegion::getClassMetaSafe(),
                                 qenUICompoundAppearance::getClassMetaSafe()};
  std::vector<std::vector<igMetaField*>> before;
  for (const igMetaObject* meta : metas) {
    std::vector<igMetaField*> fields;
    for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) fields.push_back(meta->getIndexedMetaField(i));
    before.push_back(fields);
  }
  uilib_arkRegister();
  _uilib_Init();
  for (size_t m = 0; m < std::size(metas); ++m) {
    std::vector<igMetaField*> fields;
    for (int32_t i = 0; i < metas[m]->getMetaFieldCount(); ++i) fields.push_back(metas[m]->getIndexedMetaField(i));
    EXPECT_EQ(fields, before[m]) << metas[m]->getName();
  }
}

TEST(UIRecords, LibraryObjectHoldsTheRegistrationEntry) {
  igLibrary* library = createLibraryObjectOver("libUI.so", &uilib_arkRegister);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->getRefCount(), 1);  // the factory kept no reference of its own
  library->release();
}

// The line texts, colours and custom colours come back slot by slot; empty slots stay empty.
TEST(UIRecords, HoverTextInfoRoundTripsThroughXMLAndArchives) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  auto info = igSmartPointer<qenUIHoverTextInfo>::adopt(qenUIHoverTextInfo::_instantiate());
  info->setHoverText(HOVER_TEXT_TITLE, "tooltip_title", true);
  info->setHoverText(HOVER_TEXT_ERROR, "Out of range", false);
  info->setHoverText(HOVER_TEXT_MAX, "ignored", true);  // no such slot
  info->_colors[HOVER_TEXT_ERROR] = HOVER_COLOR_CUSTOM;
  info->_customColors[HOVER_TEXT_ERROR] = 0xFF112233u;
  EXPECT_EQ(info->getHoverText(HOVER_TEXT_MAX), nullptr);

  auto expectSame = [](const qenUIHoverTextInfo* read) {
    ASSERT_NE(read, nullptr);
    for (int32_t slot = 0; slot < HOVER_TEXT_MAX; ++slot) {
      SCOPED_TRACE(slot);
      qenStringKeyDesc* text = read->getHoverText(slot);
      if (slot == HOVER_TEXT_TITLE || slot == HOVER_TEXT_ERROR) {
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text->getFormat(), slot == HOVER_TEXT_TITLE ? "tooltip_title" : "Out of range");
        EXPECT_EQ(text->getIsKey(), slot == HOVER_TEXT_TITLE);
      } else {
        EXPECT_EQ(text, nullptr);
      }
    }
    EXPECT_EQ(read->_colors[HOVER_TEXT_ERROR], HOVER_COLOR_CUSTOM);
    EXPECT_EQ(read->_colors[HOVER_TEXT_TITLE], HOVER_COLOR_DEFAULT);
    EXPECT_EQ(read->_customColors[HOVER_TEXT_ERROR], 0xFF112233u);
  };

  const std::string path = folder.path() + "/hover.xml";
  ASSERT_TRUE(writeObjectToXML(info.get(), path.c_str()));
  igSmartPointer<igObject> back = readObjectFromXML(path.c_str(), false);
  expectSame(qenUIHoverTextInfo::dynamicCast(back.get()));

  auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  roots->append(info);
  const std::string bytes = igIGBFile::writeToMemory(roots);
  igSmartPointer<igObjectList> archived = igIGBFile::readFromMemory(bytes.data(), bytes.size());
  ASSERT_NE(archived, nullptr);
  expectSame(qenUIHoverTextInfo::dynamicCast(archived->get(0)));

  info->reset();
  EXPECT_FALSE(info->hasHoverText());
}

// Handler links to nodes are run-time state: a written handler leaves them all out.
TEST(UIRecords, HandlersAreWrittenWithoutTheirRunTimeLinks) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  auto node = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
  auto text = igSmartPointer<qenUIText>::adopt(qenUIText::_instantiate());

  auto hover = igSmartPointer<qenUIDefaultHoverText>::adopt(qenUIDefaultHoverText::_instantiate());
  hover->_self = node;
  hover->_field[HOVER_TEXT_TITLE] = text;
  hover->_defaultColors[HOVER_COLOR_ERROR] = 0xFFFF0000u;
  hover->_fixedPosition = true;
  hover->setTooltipID("itemTip");
  EXPECT_EQ(hover->_field[HOVER_TEXT_STATUS], nullptr);

  auto dialog = igSmartPointer<qenUIDialogHandler>::adopt(qenUIDialogHandler::_instantiate());
  dialog->_close = igSmartPointer<qenUIButton>::adopt(qenUIButton::_instantiate());
  dialog->setIgnoreNotifications(true);

  struct Case {
    igObject* handler;
    const char* kept;
    std::vector<const char*> leftOut;
  };
  const Case cases[] = {
      {hover, "tooltipID", {"self", "field", "defaultColors", "messageHandler", "warnOnMissingField"}},
      {dialog, "ignoreNotifications", {"self", "close", "onVisibilityChange"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler->getMeta()->getName());
    const std::string path = folder.path() + "/" + c.handler->getMeta()->getName() + ".xml";
    ASSERT_TRUE(writeObjectToXML(c.handler, path.c_str()));
    const std::string written = readFileText(path);
    EXPECT_NE(written.find(std::string("<") + c.kept + ">"), std::string::npos) << written;
    for (const char* field : c.leftOut)
      EXPECT_EQ(written.find(std::string("<") + field + ">"), std::string::npos) << field << "\n" << written;
  }
}

TEST(UIRecords, FreshSpinnerImageEntryAndProgressButtonHaveTheirDefaults) {
  auto spinner = igSmartPointer<qenSpinner>::adopt(qenSpinner::_instantiate());
  EXPECT_EQ(spinner->getMinVal(), -2147483647);  // the smallest int32 is not a limit
  EXPECT_EQ(spinner->getMaxVal(), 2147483647);
  EXPECT_EQ(spinner->getIncrementVal(), 1);
  EXPECT_FALSE(spinner->getWrap());
  EXPECT_NE(spinner->_Value, nullptr);
  EXPECT_NE(spinner->_Up, nullptr);
  EXPECT_NE(spinner->_Dn, nullptr);
  EXPECT_NE(spinner->_Up.get(), spinner->_Dn.get());
  EXPECT_EQ(spinner->_action, nullptr);

  auto button = igSmartPointer<qenUIImageProgressBarButton>::adopt(qenUIImageProgressBarButton::_instantiate());
  ASSERT_NE(button->getProgressBar(), nullptr);
  EXPECT_EQ(button->getProgressBar()->getFullColor(), 0xFF0000FFu);

  auto entry = igSmartPointer<qenUIImageEntry>::adopt(qenUIImageEntry::_instantiate());
  EXPECT_EQ(entry->getName(), nullptr);
  EXPECT_EQ(entry->getUIObject(), nullptr);
  auto push = igSmartPointer<qenUIPushButton>::adopt(qenUIPushButton::_instantiate());
  entry->setUIObject(push);
  EXPECT_EQ(entry->getUIObject(), push.get());
}

}  // namespace uiRecords
}  // namespace Zez::Qen
