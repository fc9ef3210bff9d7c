// Named result lists: loaded from their file on first request, found again by name in any case,
// and a missing or wrong file answered with nothing and tried again next time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModelTestSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenCompiledResults.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/triggers/TriggerTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace compiledResultsTest {

class CompiledResults : public ::testing::Test {
 protected:
  void SetUp() override {
    libGameModel_arkRegister();
    metaMap = std::make_unique<MetaMapScope>();
    std::filesystem::create_directories(dir.file("data/server/compiledResults"));
    scope = std::make_unique<GamePathScope>(dir.path());
    manager = qenCompiledResultsManager::_instantiateRef();
  }
  void TearDown() override {
    qenCompiledResultsManager::cleanup();
    scope.reset();
    metaMap.reset();
  }

  std::string file(const std::string& name) const { return dir.file("data/server/compiledResults/" + name); }
  void writeList(const std::string& name, int count) {
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    for (int i = 0; i < count; ++i) {
      igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
      list->append(result.get());
    }
    ASSERT_TRUE(writeObjectToXML(list.get(), file(name).c_str()));
  }
  std::string fullPath(const char* name) const {
    return std::string(GetGamePath()) + "\\data\\server\\compiledResults\\" + name;
  }

  LogCapture log;
  std::unique_ptr<MetaMapScope> metaMap;
  TempDir dir;
  std::unique_ptr<GamePathScope> scope;
  igSmartPointer<qenCompiledResultsManager> manager;
};

TEST_F(CompiledResults, AListIsLoadedOnceAndFoundAgainByNameInAnyCase) {
  writeList("boarded.xml", 2);
  qenResultList* first = manager->computeResultList("boarded.xml");
  ASSERT_NE(first, nullptr) << LogCapture::dump();
  EXPECT_EQ(first->getCount(), 2);
  std::filesystem::remove(file("boarded.xml"));
  EXPECT_EQ(manager->computeResultList("BOARDED.XML"), first) << "found without reading the file again";
  ASSERT_EQ(manager->getCompiledResultsList()->getCount(), 1);
  EXPECT_STREQ(manager->getCompiledResultsList()->getByName("Boarded.Xml")->getListName(), "boarded.xml");
}

TEST_F(CompiledResults, EachLoadAddsAnEntryAndEntriesStayInNameOrder) {
  writeList("b", 1);
  writeList("A", 1);
  writeList("c", 1);
  for (const char* name : {"b", "c", "A"}) ASSERT_NE(manager->loadCompiledResults(name), nullptr) << name;
  qenCompiledResults* again = manager->loadCompiledResults("B");
  ASSERT_NE(again, nullptr);
  qenCompiledResultList* list = manager->getCompiledResultsList();
  ASSERT_EQ(list->getCount(), 4);
  EXPECT_STREQ(list->get(0)->getListName(), "A");
  EXPECT_EQ(list->get(1), again) << "a second load of a name goes in front of the first";
  EXPECT_STREQ(list->get(2)->getListName(), "b");
  EXPECT_STREQ(list->get(3)->getListName(), "c");
  EXPECT_EQ(list->getByName("none"), nullptr);
}

TEST_F(CompiledResults, AMissingOrWrongFileGivesNothingAndIsTriedAgainAnEmptyListLoads) {
  igSmartPointer<qenCompiledResults> notAList = qenCompiledResults::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(notAList.get(), file("entry.xml").c_str()));
  writeList("empty.xml", 0);

  for (const char* name : {"missing.xml", "entry.xml"}) {
    SCOPED_TRACE(name);
    const std::string line = "Unable to load compiled results entries from path " + fullPath(name);
    EXPECT_EQ(manager->computeResultList(name), nullptr);
    EXPECT_EQ(manager->computeResultList(name), nullptr);
    const auto& lines = LogCapture::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const CapturedLine& l) { return l.text == line; }), 2)
        << LogCapture::dump();
  }
  EXPECT_EQ(manager->getCompiledResultsList()->getCount(), 0);

  qenResultList* empty = manager->computeResultList("empty.xml");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getCount(), 0);
  EXPECT_TRUE(LogCapture::contains("Result list of zero for empty.xml"));
}

TEST_F(CompiledResults, ANameThatWouldLeaveTheFolderIsRefusedWithoutReadingAnything) {
  // A list one folder up that a crafted name could reach.
  igSmartPointer<qenResultList> outside = qenResultList::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(outside.get(), dir.file("data/server/secret.xml").c_str()));
  writeList("plain.xml", 1);
  for (const char* name : {"..\\secret.xml", "../secret.xml", "sub\\plain.xml", "c:plain.xml", "a..b"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(manager->computeResultList(name), nullptr);
    EXPECT_TRUE(LogCapture::contains("Unable to load compiled results entries from path " + fullPath(name)))
        << LogCapture::dump();
  }
  EXPECT_EQ(manager->getCompiledResultsList()->getCount(), 0);
  EXPECT_NE(manager->computeResultList("plain.xml"), nullptr);
}

TEST_F(CompiledResults, AListResultAppendsTheNamedListsEntriesOnEveryPostInitialisation) {
  writeList("ambush.xml", 2);
  qenCompiledResultsManager::s_pInstance = manager;
  igSmartPointer<qenCompiledResultListResult> result = qenCompiledResultListResult::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> own = qenTestTriggerResult::_instantiateRef();
  result->getResults()->append(own.get());
  result->setCompiledResults("AMBUSH.xml");
  EXPECT_TRUE(result->postObjectsInit());
  qenResultList* compiled = manager->computeResultList("ambush.xml");
  ASSERT_EQ(result->getResults()->getCount(), 3);
  EXPECT_EQ(result->getResults()->get(0), own.get());
  EXPECT_EQ(result->getResults()->get(1), compiled->get(0)) << "shared, not copied";
  EXPECT_EQ(result->getResults()->get(2), compiled->get(1));
  EXPECT_TRUE(result->postObjectsInit());
  EXPECT_EQ(result->getResults()->getCount(), 5);
  EXPECT_EQ(ruleText(result->getDescription()), "Execute compiled result list AMBUSH.xml");

  igSmartPointer<qenCompiledResultListResult> unnamed = qenCompiledResultListResult::_instantiateRef();
  EXPECT_FALSE(unnamed->postObjectsInit());
  EXPECT_EQ(unnamed->getResults()->getCount(), 0);
  igSmartPointer<qenCompiledResultListResult> missing = qenCompiledResultListResult::_instantiateRef();
  missing->setCompiledResults("missing.xml");
  EXPECT_FALSE(missing->postObjectsInit());
  EXPECT_TRUE(LogCapture::contains("Unable to find compiled result list missing.xml"));
  EXPECT_EQ(missing->apply(nullptr), ErrorCode::None) << "an empty list applies nothing and succeeds";

  qenCompiledResultsManager::cleanup();
  EXPECT_FALSE(result->postObjectsInit()) << "no manager";
}

TEST_F(CompiledResults, TheProcessInstanceIsMadeOnceAndDroppedByCleanup) {
  qenCompiledResultsManager::initialize();
  igSmartPointer<qenCompiledResultsManager> made = qenCompiledResultsManager::getInstance();
  ASSERT_TRUE(made);
  qenCompiledResultsManager::initialize();
  EXPECT_EQ(qenCompiledResultsManager::getInstance(), made);
  qenCompiledResultsManager::cleanup();
  EXPECT_FALSE(qenCompiledResultsManager::getInstance());
}

TEST(CompiledResultsRegistration, EveryClassHasItsBaseAndFields) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenCompiledResults::getClassMetaSafe,
       "qenCompiledResults",
       "igObject",
       false,
       {"_listName:igStringMetaField", "_results:igObjectRefMetaField"}},
      {&qenCompiledResultList::getClassMetaSafe, "qenCompiledResultList", "igObjectList", false, {}},
      {&qenCompiledResultsManager::getClassMetaSafe,
       "qenCompiledResultsManager",
       "igObject",
       false,
       {"_compiledResultsList:igObjectRefMetaField"}},
      {&qenCompiledResultListResult::getClassMetaSafe,
       "qenCompiledResultListResult",
       "qenResultListResult",
       false,
       {"_compiledResults:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  igSmartPointer<qenCompiledResults> entry = qenCompiledResults::_instantiateRef();
  EXPECT_NE(entry->getResults(), nullptr);
  igSmartPointer<qenCompiledResultsManager> manager = qenCompiledResultsManager::_instantiateRef();
  EXPECT_NE(manager->getCompiledResultsList(), nullptr);
}

}  // namespace compiledResultsTest
