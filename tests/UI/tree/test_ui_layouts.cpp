// Layout files: the descriptor record, a layout read from XML and built into objects with its
// handler, and the rules of sizes, z-order and default visibility.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// A window handler bound to the layout's children; it notes what it saw while attaching.
class qenUITestLayoutHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestLayoutHandler, qenUIHandler)

 public:
  IG_FIELD(igSmartPointer<qenUIObject>, okButton);
  IG_FIELD(igSmartPointer<qenUIObject>, notice);
  IG_GET(okButton, OkButton)
  IG_GET(notice, Notice)
  void attach(qenUIObject* object) override {
    qenUIHandler::attach(object);
    if (object) sawVisible = object->getState(VISIBLE);
  }
  bool sawVisible = false;
};
IG_IMPLEMENT_CLASS(qenUITestLayoutHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUITestLayoutHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(okButton);
  IG_F(notice);
}

namespace uiLayoutsTest {

TEST(UILayouts, DescriptorShapes) {
  expectFieldShape({&qenUIDescriptor::getClassMetaSafe,
                    "qenUIDescriptor",
                    "igObject",
                    false,
                    {"_name:igStringMetaField =unnamed",
                     "_helpName:igStringMetaField =",
                     "_xPosition:igIntMetaField =0",
                     "_yPosition:igIntMetaField =0",
                     "_rotation:igVec3fMetaField =0 0 0",
                     "_handler:igStringMetaField =",
                     "_hoverTextKey:igStringMetaField =",
                     "_verboseHoverTextKey:igStringMetaField =",
                     "_zOrder:igCharMetaField =0",
                     "_pegPos:igEnumMetaField =TOPLEFT",
                     "_pegWidth:igBoolMetaField =false",
                     "_pegHeight:igBoolMetaField =false",
                     "_canGetFocus:igBoolMetaField =false",
                     "_dropThrough:igBoolMetaField =false",
                     "_dragable:igBoolMetaField =false",
                     "_dropTarget:igBoolMetaField =false",
                     "_sortChildren:igBoolMetaField =true",
                     "_childNotificationPassthrough:igBoolMetaField =true",
                     "_activeOnStickyDrag:igBoolMetaField =false",
                     "_handlerArgs:igStringMetaField =",
                     "_textureName:igStringMetaField =",
                     "_color:igUnsignedIntMetaField =0",
                     "_width:igIntMetaField =0",
                     "_height:igIntMetaField =0",
                     "_tileRandomizer:igFloatMetaField =0",
                     "_cropU:igBoolMetaField =false",
                     "_cropV:igBoolMetaField =false",
                     "_visibleByDefault:igBoolMetaField =true",
                     "_children:igObjectRefMetaField ->qenUIDescriptorList counted",
                     "_uiObject:igObjectRefMetaField ->qenUIObject counted transient"},
                    {}});
  expectFieldShape({&qenUIDescriptorFile::getClassMetaSafe,
                    "qenUIDescriptorFile",
                    "igNamedObject",
                    false,
                    {"_descriptor:igObjectRefMetaField ->qenUIDescriptor counted"},
                    {}});
}

// root (with the handler, hidden by default) > Title (z 2), okbutton, Notice (hidden by default), in file order.
const char* const kLayout =
    "<qenUIDescriptor>\n"
    "\t<name>Window</name>\n"
    "\t<width>200</width>\n"
    "\t<height>100</height>\n"
    "\t<handler>qenUITestLayoutHandler</handler>\n"
    "\t<visibleByDefault>false</visibleByDefault>\n"
    "\t<children>\n"
    "\t\t<qenUIDescriptorList>\n"
    "\t\t\t<qenUIDescriptor><name>Title</name><zOrder>2</zOrder></qenUIDescriptor>\n"
    "\t\t\t<qenUIDescriptor><name>okbutton</name><xPosition>5</xPosition><yPosition>7</yPosition>"
    "<pegPos>BOTTOMRIGHT</pegPos><canGetFocus>true</canGetFocus><width>40</width><height>20</height>"
    "<color>4278190335</color></qenUIDescriptor>\n"
    "\t\t\t<qenUIDescriptor><name>Notice</name><visibleByDefault>false</visibleByDefault></qenUIDescriptor>\n"
    "\t\t</qenUIDescriptorList>\n"
    "\t</children>\n"
    "</qenUIDescriptor>\n";

TEST(UILayouts, ALayoutFileBuildsItsTreeWithTheHandlerBound) {
  uilib_arkRegister();
  qenUITestLayoutHandler::getClassTypeSafe();  // handlers are made by class name
  MetaMapScope metaMap;
  igSmartPointer<qenUIDescriptor> root = qenUIDescriptor::dynamicCast(readObjectFromXMLString(kLayout).get());
  ASSERT_NE(root, nullptr);

  igSmartPointer<qenUIObject> window = root->instantiateUI(true, false);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(window->getName(), "Window");
  EXPECT_EQ(window->getWidth(), 200);
  ASSERT_EQ(window->getChildCount(), 3);
  // The higher z-order ends last; equal ones keep the file's order.
  EXPECT_STREQ(window->getChild(0)->getName(), "okbutton");
  EXPECT_STREQ(window->getChild(1)->getName(), "Notice");
  EXPECT_STREQ(window->getChild(2)->getName(), "Title");

  qenUIObject* ok = window->getChild(0);
  EXPECT_EQ(ok->getX(), 5);
  EXPECT_EQ(ok->getY(), 7);
  EXPECT_EQ(ok->getPegPos(), BOTTOMRIGHT);
  EXPECT_TRUE(ok->getCanGetFocus());
  EXPECT_EQ(ok->getWidth(), 40);
  EXPECT_EQ(ok->getColor(), 0xFF0000FFu);

  auto* handler = qenUITestLayoutHandler::dynamicCast(window->getHandler());
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getOkButton(), ok);  // field okButton, child okbutton
  EXPECT_EQ(handler->getNotice(), window->getChild(1));
  // The window was still visible while its handler attached, and hidden after.
  EXPECT_TRUE(handler->sawVisible);
  EXPECT_FALSE(window->getState(VISIBLE));
  EXPECT_FALSE(window->getChild(1)->getState(VISIBLE));
  EXPECT_TRUE(ok->getState(VISIBLE));

  // Without handlers nothing is bound, and nothing was kept.
  EXPECT_EQ(root->instantiateUI(false, false)->getHandler(), nullptr);
  EXPECT_EQ(root->getUiObject(), nullptr);
}

TEST(UILayouts, KeepingRemembersTheLastBuildAndRebuildReachesIt) {
  igSmartPointer<qenUIDescriptor> root = qenUIDescriptor::_instantiateRef();
  igSmartPointer<qenUIDescriptor> child = qenUIDescriptor::_instantiateRef();
  child->setName("child");
  root->addChild(child);
  igSmartPointer<qenUIObject> first = root->instantiateUI(false, true);
  igSmartPointer<qenUIObject> second = root->instantiateUI(false, true);
  EXPECT_EQ(root->getUiObject(), second.get());
  EXPECT_EQ(root->findUIObject(second->getChild(0)), child.get());
  EXPECT_EQ(root->findUIObject(first), nullptr);

  child->setXPosition(33);
  child->rebuildUIObject();
  EXPECT_EQ(second->getChild(0)->getX(), 33);
  EXPECT_EQ(first->getChild(0)->getX(), 0);

  root->removeChild(child);
  EXPECT_EQ(root->getChildren()->getCount(), 0);
}

TEST(UILayouts, AHandlerStringThatIsNoHandlerIsLoggedAndLeftOut) {
  LogCapture log;
  for (const char* name : {"qenNoSuchClass", "qenUIObject"}) {
    SCOPED_TRACE(name);
    LogCapture::clear();
    igSmartPointer<qenUIDescriptor> descriptor = qenUIDescriptor::_instantiateRef();
    descriptor->setName("Panel");
    descriptor->setHandler(name);
    descriptor->setVisibleByDefault(false);
    igSmartPointer<qenUIObject> object = descriptor->instantiateUI(true, false);
    EXPECT_EQ(object->getHandler(), nullptr);
    EXPECT_FALSE(object->getState(VISIBLE));
    EXPECT_TRUE(log.contains(std::string("Bogus handler string: ") + name + " in descriptor for object Panel"));
  }
}

// An image sizes the object unless the descriptor gives a size; one zero side counts as a size.
TEST(UILayouts, AnExplicitSizeWinsOverTheImageUnlessBothSidesAreZero) {
  struct TextureManagerScope {
    TextureManagerScope() { qenUITextureManager::init(); }
    ~TextureManagerScope() { qenUITextureManager::cleanup(); }
  } textures;
  ASSERT_TRUE(qenUITextureManager::getInstance()->addImage(uidrawingtest::makeTexture(64, 32, IG_IMAGE_FORMAT_RGB_888),
                                                           "layoutImage", "layout.tga", true));
  uidrawingtest::SharedQuadsScope quads;
  const std::tuple<const char*, int32_t, int32_t, int32_t, int32_t> cases[] = {
      {"layoutImage", 0, 0, 64, 32}, {"layoutImage", 120, 0, 120, 0}, {"layoutImage", 0, 9, 0, 9}, {"", 0, 0, 0, 0},
      {"", 15, 25, 15, 25},
  };
  for (const auto& [image, w, h, wantW, wantH] : cases) {
    SCOPED_TRACE(std::string(image) + " " + std::to_string(w) + "x" + std::to_string(h));
    igSmartPointer<qenUIDescriptor> descriptor = qenUIDescriptor::_instantiateRef();
    descriptor->setTextureName(image);
    descriptor->setSize(w, h);
    igSmartPointer<qenUIObject> object = descriptor->instantiateUI(false, false);
    EXPECT_EQ(object->getWidth(), wantW);
    EXPECT_EQ(object->getHeight(), wantH);
  }
}

TEST(UILayouts, DescriptorListsFindByNameIgnoringCaseAndFilesRoundTrip) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  igSmartPointer<qenUIDescriptorList> list = qenUIDescriptorList::_instantiateRef();
  for (const char* name : {"first", "Second", "SECOND"}) {
    igSmartPointer<qenUIDescriptor> entry = qenUIDescriptor::_instantiateRef();
    entry->setName(name);
    list->append(entry);
  }
  EXPECT_EQ(list->findByName("second"), list->get(1));
  EXPECT_EQ(list->findByName("third"), nullptr);

  // Written and read again, a tree keeps its fields and children; the kept node is not written.
  igSmartPointer<qenUIDescriptor> root = qenUIDescriptor::_instantiateRef();
  root->setName("Saved");
  root->setRotation(igVec3f{0.5f, 0.0f, 1.0f});
  root->setPegPos(CENTER);
  root->addChild(list->get(0));
  root->instantiateUI(false, true);
  TempDir dir;
  const std::string path = dir.path() + "/layout.xml";
  ASSERT_TRUE(writeObjectToXML(root, path.c_str()));
  igSmartPointer<qenUIDescriptor> back = qenUIDescriptor::dynamicCast(readObjectFromXML(path.c_str(), false).get());
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->getName(), "Saved");
  EXPECT_EQ(back->getRotation().z, 1.0f);
  EXPECT_EQ(back->getPegPos(), CENTER);
  ASSERT_NE(back->getChildren(), nullptr);
  EXPECT_STREQ(back->getChildren()->get(0)->getName(), "first");
  EXPECT_EQ(back->getUiObject(), nullptr);
}

}  // namespace uiLayoutsTest
}  // namespace Zez::Qen
