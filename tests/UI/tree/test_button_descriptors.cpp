// Button layouts: the registered fields of the button descriptors, the widget each one builds
// and the order and conditions in which a button layout is applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/text/qenFont.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/widgets/qenUIButton.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igMetaObject;
using Zez::igSmartPointer;

namespace buttonDescriptorsTest {

std::u16string text16(const uint16_t* text) {
  std::u16string out;
  while (text && *text) out.push_back(static_cast<char16_t>(*text++));
  return out;
}

TEST(ButtonDescriptorRecords, ClassShapes) {
  uilib_arkRegister();
  const std::vector<std::string> dropdownFields = {"_dropdownXML:igStringMetaField =ui_defaultDropdown.xml",
                                                   "_itemXML:igStringMetaField =ui_defaultDropdownItem.xml",
                                                   "_receiverName:igStringMetaField =self",
                                                   "_alphabetical:igBoolMetaField =false"};
  const std::vector<FieldShape> shapes = {
      {&qenUIButtonDescriptor::getClassMetaSafe,
       "qenUIButtonDescriptor",
       "qenUIDescriptor",
       false,
       {"_appearanceColors:igUnsignedIntArrayMetaField[5] =0",
        "_textColors:igUnsignedIntArrayMetaField[5] =0",
        "_text:igStringMetaField =",
        "_font:igStringMetaField =",
        "_multiline:igBoolMetaField =false",
        "_image:igStringMetaField =",
        "_action:igStringMetaField =",
        "_command:igStringMetaField =",
        "_overrideHoverText:igStringMetaField =",
        "_repeat:igBoolMetaField =false",
        "_clickSound:igStringMetaField =",
        "_sizeWidthToText:igBoolMetaField =false",
        "_sizeHeightToText:igBoolMetaField =false",
        "_useCommandName:igBoolMetaField =false",
        "_leftTextMargin:igIntMetaField =0",
        "_rightTextMargin:igIntMetaField =0",
        "_commandHoverText:igBoolMetaField =false",
        "_marginHoriz:igIntMetaField =3",
        "_marginVert:igIntMetaField =3",
        "_hAlign:igEnumMetaField =HMIDDLE",
        "_attractAnimation:igStringMetaField",
        "_url:igStringMetaField ="},
       {}},
      {&qenUIPushButtonDescriptor::getClassMetaSafe,
       "qenUIPushButtonDescriptor",
       "qenUIButtonDescriptor",
       false,
       {"_allowUnpressDefault:igBoolMetaField =true"},
       {}},
      {&qenUIIconButtonDescriptor::getClassMetaSafe,
       "qenUIIconButtonDescriptor",
       "qenUIButtonDescriptor",
       false,
       {},
       {"_commandHoverText:igBoolMetaField =true"}},
      {&qenUIStyleButtonDescriptor::getClassMetaSafe,
       "qenUIStyleButtonDescriptor",
       "qenUIButtonDescriptor",
       false,
       {"_styleName:igStringMetaField ="},
       {}},
      {&qenUIStylePushButtonDescriptor::getClassMetaSafe,
       "qenUIStylePushButtonDescriptor",
       "qenUIPushButtonDescriptor",
       false,
       {"_styleName:igStringMetaField ="},
       {}},
      {&qenUIDropdownButtonDescriptor::getClassMetaSafe,
       "qenUIDropdownButtonDescriptor",
       "qenUIButtonDescriptor",
       false,
       dropdownFields,
       {}},
      {&qenUIDropdownStyleButtonDescriptor::getClassMetaSafe,
       "qenUIDropdownStyleButtonDescriptor",
       "qenUIStyleButtonDescriptor",
       false,
       dropdownFields,
       {"_hAlign:igEnumMetaField =LEFT"}},
      {&qenUIRadioGroupDescriptor::getClassMetaSafe, "qenUIRadioGroupDescriptor", "qenUIDescriptor", false, {}, {}},
      {&qenUISortingColumnGroupDescriptor::getClassMetaSafe,
       "qenUISortingColumnGroupDescriptor",
       "qenUIDescriptor",
       false,
       {},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

// A UI manager, a font manager holding the fixed-step font as "fixed10", and a log capture.
class ButtonDescriptors : public ::testing::Test {
 protected:
  void SetUp() override {
    uilib_arkRegister();
    _font = fontTestSupport::fixedStepFont("fixed10");
    fonts.add(_font.get());
    LogCapture::clear();
  }

  // A descriptor of class D named "ok", 80 by 20.
  template <class D = qenUIButtonDescriptor>
  static igSmartPointer<D> descriptor() {
    igSmartPointer<D> made = D::_instantiateRef();
    made->setName("ok");
    made->setSize(80, 20);
    return made;
  }
  template <class W = qenUIButton>
  static igSmartPointer<W> build(qenUIDescriptor* from) {
    igSmartPointer<qenUIObject> built = from->instantiateUI(false, false);
    return igSmartPointer<W>(W::dynamicCast(built.get()));
  }

  uitreetest::ManagerScope manager;
  fontTestSupport::FontManagerScope fonts;
  LogCapture log;
  igSmartPointer<qenFont> _font;
};

TEST_F(ButtonDescriptors, EachBuildsItsOwnWidget) {
  const std::vector<std::pair<Zez::igMetaGetterFn, const char*>> cases = {
      {&qenUIButtonDescriptor::getClassMetaSafe, "qenUIButton"},
      {&qenUIPushButtonDescriptor::getClassMetaSafe, "qenUIPushButton"},
      {&qenUIIconButtonDescriptor::getClassMetaSafe, "qenUIIconButton"},
      {&qenUIStyleButtonDescriptor::getClassMetaSafe, "qenUIStyleButton"},
      {&qenUIStylePushButtonDescriptor::getClassMetaSafe, "qenUIStylePushButton"},
      {&qenUIDropdownButtonDescriptor::getClassMetaSafe, "qenUIDropdownButton"},
      {&qenUIDropdownStyleButtonDescriptor::getClassMetaSafe, "qenUIDropdownStyleButton"},
      {&qenUIListItemDescriptor::getClassMetaSafe, "qenUIListItem"},
      {&qenUIRadioGroupDescriptor::getClassMetaSafe, "qenUIRadioGroup"},
      {&qenUISortingColumnGroupDescriptor::getClassMetaSafe, "qenUISortingColumnGroup"},
  };
  for (const auto& [meta, widget] : cases) {
    SCOPED_TRACE(widget);
    auto made = igSmartPointer<qenUIDescriptor>::adopt(qenUIDescriptor::dynamicCast(meta()->createInstance()));
    ASSERT_NE(made, nullptr);
    igSmartPointer<qenUIObject> built = made->instantiateUI(false, false);
    ASSERT_NE(built, nullptr);
    EXPECT_STREQ(built->getMeta()->getName(), widget);
  }
}

// A labelled button read from a layout: every field reaches the button, the label's settings
// included; the command-hover flag stays the widget's own.
TEST_F(ButtonDescriptors, ALabelledLayoutAppliesEveryField) {
  MetaMapScope metaMap;
  const char* const layout =
      "<qenUIButtonDescriptor><name>ok</name><width>80</width><height>20</height>"
      "<text>OK</text><font>FIXED10</font><hAlign>LEFT</hAlign><marginHoriz>5</marginHoriz>"
      "<marginVert>1</marginVert><multiline>true</multiline><repeat>true</repeat><clickSound>click</clickSound>"
      "<useCommandName>true</useCommandName><leftTextMargin>2</leftTextMargin><rightTextMargin>4</rightTextMargin>"
      "<action>qenUIAction</action><overrideHoverText>tip</overrideHoverText><attractAnimation>glow"
      "</attractAnimation><url>https://example.com/</url><commandHoverText>true</commandHoverText>"
      "</qenUIButtonDescriptor>";
  igSmartPointer<qenUIButtonDescriptor> read =
      qenUIButtonDescriptor::dynamicCast(readObjectFromXMLString(layout).get());
  ASSERT_NE(read, nullptr);
  // The text colours a layout leaves out are the button's own.
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i)
    EXPECT_EQ(read->_textColors[i], qenUIButton::kDefaultTextColors[i]);
  read->_textColors[APPEARANCE_PRESSED] = 0xFF00FF00u;
  read->_appearanceColors[APPEARANCE_HIGHLIGHT] = 0xFF112233u;

  auto ok = build(read.get());
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->getRepeat());
  EXPECT_STREQ(ok->getClickSound(), "click");
  EXPECT_TRUE(ok->getUseCommandName());
  EXPECT_EQ(ok->getLeftTextMargin(), 2);
  EXPECT_EQ(ok->getRightTextMargin(), 4);
  ASSERT_NE(ok->getAction(), nullptr);
  EXPECT_STREQ(ok->getAction()->getMeta()->getName(), "qenUIAction");
  EXPECT_STREQ(ok->getOverrideHoverText(), "tip");
  EXPECT_STREQ(ok->getAttractAnimation(), "glow");
  EXPECT_STREQ(ok->getUrl(), "https://example.com/");
  EXPECT_FALSE(ok->getCommandHoverText());

  qenUIText* label = ok->getTextObject();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(text16(ok->getText()), u"OK");
  EXPECT_EQ(label->getHAlign(), LEFT);
  EXPECT_EQ(label->getMarginHoriz(), 5);
  EXPECT_EQ(label->getMarginVert(), 1);
  EXPECT_TRUE(label->getMultiline());
  EXPECT_EQ(ok->getFont(), _font.get());
  EXPECT_EQ(ok->_textColors[APPEARANCE_NORMAL], 0xFFFFFFFFu);
  EXPECT_EQ(ok->_textColors[APPEARANCE_PRESSED], 0xFF00FF00u);
  ASSERT_NE(ok->getAppearanceState(APPEARANCE_HIGHLIGHT), nullptr);
  EXPECT_EQ(ok->getAppearanceState(APPEARANCE_HIGHLIGHT)->getColor(), 0xFF112233u);
  ASSERT_NE(ok->getAppearanceState(APPEARANCE_NORMAL), nullptr);
  EXPECT_EQ(ok->getAppearanceState(APPEARANCE_NORMAL)->getColor(), 0u);
  EXPECT_EQ(ok->getWidth(), 80);
  EXPECT_EQ(ok->getHeight(), 20);
}

TEST_F(ButtonDescriptors, WithoutTextTheLabelSettingsAreNotApplied) {
  auto layout = descriptor();
  layout->setHAlign(LEFT);
  layout->setFont("fixed10");
  layout->setMarginHoriz(9);
  layout->_textColors[APPEARANCE_NORMAL] = 0xFF0000FFu;
  auto ok = build(layout.get());
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTextObject(), nullptr);
  EXPECT_EQ(ok->getFont(), nullptr);
  EXPECT_EQ(ok->_textColors[APPEARANCE_NORMAL], qenUIButton::kDefaultTextColors[APPEARANCE_NORMAL]);
}

TEST_F(ButtonDescriptors, AnActionNameThatGivesNoActionIsLoggedAndLeavesNone) {
  for (const char* name : {"qenUIText", "noSuchClass"}) {
    SCOPED_TRACE(name);
    LogCapture::clear();
    auto layout = descriptor();
    layout->setAction(name);
    auto ok = build(layout.get());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getAction(), nullptr);
    EXPECT_TRUE(LogCapture::contains(std::string("Bogus action string: ") + name + " in descriptor for object ok"));
  }
}

TEST_F(ButtonDescriptors, ACommandLineIsBoundThroughTheManager) {
  auto layout = descriptor();
  layout->setCommand("nosuchcommand now");
  auto ok = build(layout.get());
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getCommand(), nullptr);
  EXPECT_TRUE(LogCapture::contains("Invalid command nosuchcommand now assigned to button ok"));
}

TEST_F(ButtonDescriptors, PushIconAndDropDownLayoutsFillTheirWidgets) {
  auto pushLayout = descriptor<qenUIPushButtonDescriptor>();
  auto push = build<qenUIPushButton>(pushLayout.get());
  ASSERT_NE(push, nullptr);
  EXPECT_TRUE(push->allowUnpress());
  EXPECT_EQ(push->getOldState(), UNKNOWN);
  pushLayout->setAllowUnpressDefault(false);
  EXPECT_FALSE(build<qenUIPushButton>(pushLayout.get())->allowUnpress());

  // Icons take their hover text from the command whatever the layout says.
  auto iconLayout = descriptor<qenUIIconButtonDescriptor>();
  EXPECT_TRUE(iconLayout->getCommandHoverText());
  iconLayout->setCommandHoverText(false);
  EXPECT_TRUE(build<qenUIIconButton>(iconLayout.get())->getCommandHoverText());

  auto dropLayout = descriptor<qenUIDropdownButtonDescriptor>();
  dropLayout->setDropdownXML("ports.xml");
  dropLayout->setItemXML("port.xml");
  dropLayout->setReceiverName("harbour");
  dropLayout->setAlphabetical(true);
  auto drop = build<qenUIDropdownButton>(dropLayout.get());
  ASSERT_NE(drop, nullptr);
  EXPECT_STREQ(drop->_dropdownXML.c_str(), "ports.xml");
  EXPECT_STREQ(drop->_itemXML.c_str(), "port.xml");
  EXPECT_STREQ(drop->_receiverName.c_str(), "harbour");
  EXPECT_TRUE(drop->_alphabetical);

  // The style variant aligns its label left unless told otherwise.
  auto styleDropLayout = descriptor<qenUIDropdownStyleButtonDescriptor>();
  styleDropLayout->setText("Ports");
  styleDropLayout->setReceiverName("harbour");
  auto styleDrop = build<qenUIDropdownStyleButton>(styleDropLayout.get());
  ASSERT_NE(styleDrop, nullptr);
  ASSERT_NE(styleDrop->getTextObject(), nullptr);
  EXPECT_EQ(styleDrop->getTextObject()->getHAlign(), LEFT);
  EXPECT_STREQ(styleDrop->_receiverName.c_str(), "harbour");
  EXPECT_STREQ(styleDrop->_dropdownXML.c_str(), "ui_defaultDropdown.xml");
}

// Rebuilding a kept button lays its label out again (here: once the default font exists).
TEST_F(ButtonDescriptors, RebuildingAKeptButtonLaysItsLabelOutAgain) {
  auto layout = descriptor();
  layout->setText("OK");
  layout->instantiateUI(false, true);
  auto* ok = qenUIButton::dynamicCast(layout->getUiObject());
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(ok->getTextObject(), nullptr);
  EXPECT_EQ(ok->getTextObject()->getTextWidth(), 0);  // no font yet
  auto fallback = fontTestSupport::fixedStepFont(qenUIText::kDefaultFont);
  fonts.add(fallback.get());
  layout->rebuildUIObject();
  EXPECT_EQ(ok->getTextObject()->getTextWidth(), 20);
  EXPECT_EQ(ok->getFont(), fallback.get());
}

}  // namespace buttonDescriptorsTest
