// Pending renames (sorted by character, one per character, found by folded name) and pending
// results (each exactly its result list on the wire).
#include "BaseKit/config/qenStringID.h"
#include "GameModel/frame/qenPendingCharRename.h"
#include "GameModelTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A result with one value, to fill result lists.
class qenTestGoldResult : public qenResult {
  IG_DECLARE_CLASS(qenTestGoldResult, qenResult)

 public:
  IG_FIELD(int32_t, gold);
};

IG_IMPLEMENT_CLASS(qenTestGoldResult, GameModelTests, IG_CONCRETE)
void qenTestGoldResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gold).def(0);
}

}  // namespace Zez::Qen

namespace pendingTest {

class PendingRenameTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    ASSERT_NE(addClass(30, qenPendingCharRename::getClassMetaSafe()), nullptr);
    ASSERT_NE(addClass(31, qenPendingCharRenameList::getClassMetaSafe()), nullptr);
    list = qenPendingCharRenameList::_instantiateRef();
  }
  void TearDown() override {
    list = nullptr;
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenPendingCharRename> rename(int charID, const char* first = "Anne",
                                                     const char* last = "Bonny") {
    return qenPendingCharRename::create(charID, 100 + charID, "acct", 9, first, last, 2);
  }
  std::vector<int> keys() const {
    std::vector<int> out;
    for (int i = 0; i < list->getCount(); ++i) out.push_back(list->get(i)->getCharID());
    return out;
  }

  igSmartPointer<qenPendingCharRenameList> list;
};

TEST_F(PendingRenameTest, CreateFillsEveryFieldAndStampsTheRequest) {
  igSmartPointer<qenPendingCharRename> r = qenPendingCharRename::create(7, 70, "account7", 3, "Mary", "Read", 4);
  EXPECT_EQ(r->getCharID(), 7);
  EXPECT_EQ(r->getAccountID(), 70);
  EXPECT_STREQ(r->getAccountName(), "account7");
  EXPECT_EQ(r->getRenamerID(), 3);
  EXPECT_STREQ(r->getFirstName(), "Mary");
  EXPECT_STREQ(r->getLastName(), "Read");
  EXPECT_EQ(r->getDeclensionID(), 4);
  EXPECT_EQ(r->getNameHash(), qenPendingCharRename::getNameId("Mary", "Read"));
  EXPECT_GT(r->getRequestDate(), 1600000000);  // seconds since the epoch, not milliseconds
  EXPECT_LT(r->getRequestDate(), 100000000000LL);

  igSmartPointer<qenPendingCharRename> blank = qenPendingCharRename::_instantiateRef();
  EXPECT_EQ(blank->getCharID(), -1);
  EXPECT_EQ(blank->getNameHash(), -1);
  EXPECT_EQ(blank->getRequestDate(), -1);
  EXPECT_STREQ(blank->getAccountName(), "");
  EXPECT_EQ(blank->getFirstName(), nullptr);
}

TEST_F(PendingRenameTest, NameIdFoldsCaseAndAccentsAndHashesTheSpacedName) {
  const int id = qenPendingCharRename::getNameId("Anne", "Bonny");
  EXPECT_GE(id, 0);
  EXPECT_EQ(qenPendingCharRename::getNameId("ANNE", "bonny"), id);
  EXPECT_NE(qenPendingCharRename::getNameId("Anne", "Bonnie"), id);
  // An empty last name hashes the first name followed by one space.
  EXPECT_EQ(qenPendingCharRename::getNameId("Anne", ""), qenPendingCharRename::getNameId("Anne", nullptr));
  EXPECT_NE(qenPendingCharRename::getNameId("Anne", ""), static_cast<int>(hashData("ANNE", 4)));
  // Folding is per character: an accented letter matches its plain form.
  EXPECT_EQ(qenPendingCharRename::getNameId("Ren\xC3\xA9", "Roi"), qenPendingCharRename::getNameId("Rene", "Roi"));
}

TEST_F(PendingRenameTest, RenamesStaySortedAndOnePerCharacter) {
  for (int charID : {7, 3, 5, -2}) EXPECT_TRUE(list->addPendingRename(rename(charID).get()));
  EXPECT_EQ(keys(), (std::vector<int>{-2, 3, 5, 7}));
  igSmartPointer<qenPendingCharRename> second = rename(5, "Jack", "Rackham");
  EXPECT_FALSE(list->addPendingRename(second.get()));
  EXPECT_EQ(keys(), (std::vector<int>{-2, 3, 5, 7}));
  EXPECT_STREQ(list->findPendingRename(5)->getFirstName(), "Anne");
  EXPECT_EQ(second->getParent(), nullptr);
  EXPECT_EQ(list->get(0)->getParent(), list.get());
  EXPECT_FALSE(list->addPendingRename(nullptr));
}

TEST_F(PendingRenameTest, RemoveAndFindByCharacter) {
  for (int charID : {1, 4, 9}) list->addPendingRename(rename(charID).get());
  EXPECT_FALSE(list->removePendingRenames(5));
  EXPECT_EQ(keys(), (std::vector<int>{1, 4, 9}));
  igSmartPointer<qenPendingCharRename> four = list->findPendingRename(4);
  ASSERT_NE(four, nullptr);
  EXPECT_TRUE(list->removePendingRenames(4));
  EXPECT_EQ(keys(), (std::vector<int>{1, 9}));
  EXPECT_EQ(list->findPendingRename(4), nullptr);
  EXPECT_EQ(four->getParent(), nullptr);
  EXPECT_EQ(list->findPendingRename(9)->getCharID(), 9);
  EXPECT_EQ(list->findPendingRename(10), nullptr);
}

TEST_F(PendingRenameTest, FindByNameComparesNameIdsNotText) {
  EXPECT_EQ(list->findPendingRename("Anne", "Bonny"), nullptr);  // empty list
  list->addPendingRename(rename(2, "Calico", "Jack").get());
  list->addPendingRename(rename(8, "Anne", "Bonny").get());
  qenPendingCharRename* found = list->findPendingRename("anne", "BONNY");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getCharID(), 8);
  EXPECT_EQ(list->findPendingRename("Anne", "Read"), nullptr);
}

TEST_F(PendingRenameTest, ListSortsWithItsOwnStorageClass) {
  ASSERT_NE(list->_rValues, nullptr);
  EXPECT_EQ(list->_rValues->getMeta(), qenPendingCharRenameSortedList::getClassMeta());
  EXPECT_EQ(list->getKeyField(), qenPendingCharRename::getk_charID());
  EXPECT_TRUE(list->shouldSetParent());
  EXPECT_FALSE(list->listenToChildren());
}

// --- pending results --------------------------------------------------------------------------------

igSmartPointer<qenResultList> goldList(std::initializer_list<int> amounts) {
  igSmartPointer<qenResultList> results = qenResultList::_instantiateRef();
  for (int amount : amounts) {
    igSmartPointer<qenTestGoldResult> gold = qenTestGoldResult::_instantiateRef();
    gold->_gold = amount;
    results->append(gold.get());
  }
  return results;
}

TEST_F(GameModelTest, PendingResultIsExactlyItsResultListOnTheWire) {
  igSmartPointer<qenPendingResult> pending = qenPendingResult::_instantiateRef();
  pending->setResultList(goldList({5, 6}).get());
  CPackedData alone;
  pending->getResultList()->pack(&alone);
  CPackedData wrapped;
  pending->pack(&wrapped);
  EXPECT_EQ(bytesOf(wrapped), bytesOf(alone));

  CPackedData reader(wrapped.data(), wrapped.size());
  igSmartPointer<qenPendingResult> back = qenPendingResult::_instantiateRef();
  back->unpack(&reader);
  ASSERT_NE(back->getResultList(), nullptr);
  ASSERT_EQ(back->getResultList()->getCount(), 2);
  EXPECT_EQ(static_cast<qenTestGoldResult*>(back->getResultList()->get(1))->_gold, 6);
}

TEST_F(GameModelTest, PendingResultListPacksCountThenEachResultList) {
  igSmartPointer<qenPendingResultList> list = qenPendingResultList::_instantiateRef();
  for (auto amounts : {std::initializer_list<int>{1}, std::initializer_list<int>{2, 3}}) {
    igSmartPointer<qenPendingResult> pending = qenPendingResult::_instantiateRef();
    pending->setResultList(goldList(amounts).get());
    list->append(pending.get());
  }
  CPackedData packed;
  list->pack(&packed);
  CPackedData expected;
  expected.PutUint16(2);
  list->get(0)->getResultList()->pack(&expected);
  list->get(1)->getResultList()->pack(&expected);
  EXPECT_EQ(bytesOf(packed), bytesOf(expected));

  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenPendingResultList> back = qenPendingResultList::_instantiateRef();
  back->unpack(&reader);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_EQ(back->get(1)->getResultList()->getCount(), 2);
}

}  // namespace pendingTest
