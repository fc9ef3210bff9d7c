// Named statics: ids from names, adding loaded lists, directory loading and the four nuggets.
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/statics/qenNamedStaticNugget.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/shared/SharedTestSupport.h"

namespace Zez::Qen {

class qenTestPersona : public qenNamedStatic {
  IG_DECLARE_CLASS(qenTestPersona, qenNamedStatic)
 public:
  IG_FIELD(int32_t, age);
};
IG_IMPLEMENT_CLASS(qenTestPersona, ModelBaseTests, IG_CONCRETE)
void qenTestPersona::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(age).def(0);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace namedStaticsTest {

class NamedStatic : public SharedObjectTest {
 protected:
  void SetUp() override {
    qenTestPersona::getClassTypeSafe();
    qenNamedStaticList::getClassTypeSafe();
    SharedObjectTest::SetUp();
    personaMeta = qenSharedObject::registerClass(32, qenTestPersona::getClassMeta(), qenEnums::Unknown_Server,
                                                 qenEnums::Unknown_Server);
    ASSERT_NE(personaMeta, nullptr);
  }
  void TearDown() override {
    kept.clear();
    SharedObjectTest::TearDown();
  }
  igSmartPointer<qenTestPersona> persona(const char* name) {
    igSmartPointer<qenTestPersona> p = qenTestPersona::_instantiateRef();
    p->setName(name);
    kept.emplace_back(p.get());
    return p;
  }
  // "<qenTestPersona><name>…</name></qenTestPersona>" for each name, in a list when `asList`.
  static std::string xmlOf(std::initializer_list<const char*> names, bool asList) {
    std::string body;
    for (const char* n : names) body += std::string("<qenTestPersona><name>") + n + "</name></qenTestPersona>\n";
    return asList ? "<qenNamedStaticList>\n" + body + "</qenNamedStaticList>\n" : body;
  }
  static std::vector<std::string> namesOf(const qenNamedStaticList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->getCount(); ++i) out.emplace_back(list->get(i)->getName());
    return out;
  }

  qenSharedMeta* personaMeta = nullptr;
  // Objects entered in the manager stay alive until the manager is torn down.
  std::vector<igSmartPointer<qenSharedObject>> kept;
  TempDir dir;
};

TEST_F(NamedStatic, IdsComeFromTheFoldedName) {
  EXPECT_EQ(qenNamedStatic::getLocalIdFromName(nullptr), 0);
  EXPECT_EQ(qenNamedStatic::getLocalIdFromName(""), 0);
  EXPECT_EQ(qenNamedStatic::getLocalIdFromName("Bosun"), static_cast<int>(makeStringID("Bosun")));
  EXPECT_EQ(qenNamedStatic::getLocalIdFromName("Bosun"), qenNamedStatic::getLocalIdFromName("bOSUN"));
  EXPECT_GE(qenNamedStatic::getLocalIdFromName("any name at all"), 0);

  auto named = persona("Bosun");
  ASSERT_EQ(named->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(named->getLocalId(), qenNamedStatic::getLocalIdFromName("Bosun"));
  EXPECT_EQ(named->getId(), qenSharedObject::makeId(32, named->getLocalId()));
  EXPECT_EQ(qenNamedStatic::findByName(qenTestPersona::getClassMeta(), "BOSUN").get(), named.get());

  auto empty = persona("");
  ASSERT_EQ(empty->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(empty->getLocalId(), 0);
  auto unnamed = persona(nullptr);
  EXPECT_EQ(unnamed->getSuggestedLocalId(), -1);
  ASSERT_EQ(unnamed->addToDatabase(-1), ErrorCode::None);
  EXPECT_GE(unnamed->getLocalId(), 0) << "the class's next free id";
}

TEST_F(NamedStatic, ACaseOnlyClashIsRefusedAndTheRestOfAListIsStillAdded) {
  igSmartPointer<qenNamedStaticList> list = qenNamedStaticList::_instantiateRef();
  EXPECT_TRUE(list->addAllToDatabase()) << "an empty list";
  for (const char* n : {"Anne", "Brigid", "ANNE", "Cora"}) list->append(persona(n).get());
  EXPECT_FALSE(list->addAllToDatabase());
  EXPECT_TRUE(list->get(0)->getFlag(SO_Managed));
  EXPECT_FALSE(list->get(2)->getFlag(SO_Managed));
  EXPECT_TRUE(list->get(3)->getFlag(SO_Managed)) << "adds go on after a failure";
  EXPECT_TRUE(logLineContains("Failed to add qenTestPersona object because an object (qenTestPersona:Anne)"))
      << LogCapture::dump();
}

TEST_F(NamedStatic, RenamingAnAddedObjectKeepsItsId) {
  auto p = persona("Dara");
  ASSERT_EQ(p->addToDatabase(-1), ErrorCode::None);
  const int64_t id = p->getId();
  p->setName("Eimear");
  EXPECT_EQ(p->getId(), id);
  EXPECT_EQ(qenNamedStatic::findByName(qenTestPersona::getClassMeta(), "Eimear"), nullptr);
  EXPECT_EQ(qenNamedStatic::findByName(qenTestPersona::getClassMeta(), "Dara").get(), p.get());
}

TEST_F(NamedStatic, ADirectoryLoadsListsAndSingleObjectsOfTheExtension) {
  dir.write("a.per", xmlOf({"Fia", "Grainne", "Hilde"}, true));
  dir.write("b.PER", xmlOf({"Ide"}, false));
  dir.write("c.Per", xmlOf({"Jorunn"}, false));
  dir.write("notes.txt", "not xml at all");
  igSmartPointer<qenNamedStaticList> list = qenNamedStaticList::readAllFromDirectory(dir.path().c_str(), "per", false);
  ASSERT_TRUE(list) << LogCapture::dump();
  EXPECT_EQ(namesOf(list.get()), (std::vector<std::string>{"Fia", "Grainne", "Hilde", "Ide", "Jorunn"}));
  EXPECT_FALSE(list->get(0)->getFlag(SO_Managed)) << "nothing added without the flag";

  igSmartPointer<qenNamedStaticList> added = qenNamedStaticList::readAllFromDirectory(dir.path().c_str(), "per", true);
  ASSERT_TRUE(added);
  for (int i = 0; i < added->getCount(); ++i) {
    kept.emplace_back(added->get(i));
    EXPECT_EQ(added->get(i)->getLocalId(), qenNamedStatic::getLocalIdFromName(added->get(i)->getName()));
  }
  // The same names again: every add clashes, so the directory fails.
  EXPECT_FALSE(qenNamedStaticList::readAllFromDirectory(dir.path().c_str(), "per", true));
}

TEST_F(NamedStatic, AForeignOrUnreadableFileFailsTheWholeDirectory) {
  struct Case {
    const char* content;
    const char* logged;
  };
  const Case cases[] = {
      {"<qenTestCargo><weight>3</weight></qenTestCargo>",
       "contained object of type qenTestCargo which is being ignored"},
      {"<qenTestPersona><name>Kit", "Unable to read Named Static XML file"},
  };
  for (const Case& c : cases) {
    TempDir local;
    local.write("a.xml", xmlOf({"Lasair"}, false));
    local.write("b.xml", c.content);
    LogCapture::lines().clear();
    EXPECT_FALSE(qenNamedStaticList::readAllFromDirectory(local.path().c_str(), "xml", false)) << c.content;
    EXPECT_TRUE(logLineContains(c.logged)) << LogCapture::dump();
  }
  EXPECT_FALSE(qenNamedStaticList::readAllFromDirectory((dir.path() + "/missing").c_str(), "xml", false));
  EXPECT_TRUE(logLineContains("Unable to load any XML files from from "));

  igSmartPointer<qenNamedStaticList> none = qenNamedStaticList::readAllFromDirectory(dir.path().c_str(), "xml", false);
  ASSERT_TRUE(none) << "a directory without matching files gives an empty list";
  EXPECT_EQ(none->getCount(), 0);
}

// --- nuggets -----------------------------------------------------------------------------------------

TEST_F(NamedStatic, NuggetParametersNeedADirectoryAndAStar) {
  igSmartPointer<qenNamedStaticNugget> nugget = qenNamedStaticNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(logLineContains("Attempting to init qenNamedStaticNugget without setting directory name"));
  nugget->setParam(dir.path().c_str());
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(logLineContains("Attempting to init qenNamedStaticNugget with bad pathname.  No filespec."));
  EXPECT_FALSE(nugget->initFromNugget(nullptr)) << "nothing built";

  nugget->setParam((dir.path() + "*.per").c_str());
  EXPECT_TRUE(nugget->buildNuggetFromXML(nullptr)) << "an existing directory without files";
  ASSERT_NE(nugget->getStaticList(), nullptr);
  EXPECT_EQ(nugget->getStaticList()->getCount(), 0);
}

TEST_F(NamedStatic, NuggetsBuildThenAddAndTheNoSendKindsKeepObjectsFromPeers) {
  struct Case {
    igMetaObject* nuggetClass;
    bool noSend;
  };
  const Case cases[] = {
      {qenNamedStaticNugget::getClassTypeSafe(), false},
      {qenNoSendNamedStaticNugget::getClassTypeSafe(), true},
      {qenNamedStaticRemoteNugget::getClassTypeSafe(), false},
      {qenNoSendNamedStaticRemoteNugget::getClassTypeSafe(), true},
  };
  dir.write("crew.per", xmlOf({"Maeve", "Nuala"}, true));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nuggetClass->getName());
    auto nugget = igSmartPointer<qenNamedStaticNugget>::adopt(
        static_cast<qenNamedStaticNugget*>(c.nuggetClass->createInstance()));
    nugget->setParam((dir.path() + "*.per").c_str());
    ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr)) << LogCapture::dump();
    qenNamedStaticList* built = nugget->getStaticList();
    ASSERT_EQ(built->getCount(), 2);
    EXPECT_EQ(built->get(0)->getFlag(SO_DoNotSend), c.noSend);
    EXPECT_FALSE(built->get(0)->getFlag(SO_Managed));
    EXPECT_TRUE(nugget->initFromNugget(nullptr));
    EXPECT_TRUE(built->get(1)->getFlag(SO_Managed));
    EXPECT_EQ(built->get(1)->getLocalId(), qenNamedStatic::getLocalIdFromName("Nuala"));

    // Taken from the cache: only initFromNugget runs. A clash is logged, not a failure.
    auto cached = igSmartPointer<qenNamedStaticNugget>::adopt(
        static_cast<qenNamedStaticNugget*>(c.nuggetClass->createInstance()));
    igSmartPointer<qenNamedStaticList> restored = qenNamedStaticList::_instantiateRef();
    restored->append(persona("Orla").get());
    restored->append(persona("nuala").get());
    cached->setStaticList(restored.get());
    EXPECT_TRUE(cached->initFromNugget(nullptr));
    EXPECT_EQ(restored->get(0)->getFlag(SO_DoNotSend), c.noSend);
    EXPECT_TRUE(restored->get(0)->getFlag(SO_Managed));
    EXPECT_FALSE(restored->get(1)->getFlag(SO_Managed));

    // Start the next kind with an empty manager.
    for (int i = 0; i < built->getCount(); ++i) built->get(i)->removeFromManager();
    restored->get(0)->removeFromManager();
  }
}

}  // namespace namedStaticsTest
