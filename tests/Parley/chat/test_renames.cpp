// The chat server's rename records: made only for valid characters, kept sorted by character
// id (also when a peer's list arrives unsorted), one record per character updated in place.
#include <vector>

#include "GameModelTestSupport.h"
#include "NetBase/transport/Msg.h"
#include "Parley/ParleyLibrary.h"
#include "Parley/chat/qenChatCharRename.h"

using namespace Zez;
using namespace Zez::Qen;

namespace renamesTest {

TEST(RenameRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libParley_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenChatCharRename::getClassMetaSafe,
       "qenChatCharRename",
       "qenSharedObject",
       false,
       {"_charId:igIntMetaField", "_lastRenameDate:igLongMetaField", "_nameId:igIntMetaField"}},
      {&qenChatCharRenameSortedList::getClassMetaSafe, "qenChatCharRenameSortedList", "igObjectList", false, {}},
      {&qenChatCharRenameMap::getClassMetaSafe, "qenChatCharRenameMap", "qenSharedStupidObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  igSmartPointer<qenChatCharRename> fresh = qenChatCharRename::_instantiateRef();
  EXPECT_EQ(fresh->getCharId(), -1);
  EXPECT_EQ(fresh->getLastRenameDate(), -1);
  EXPECT_EQ(fresh->getNameId(), -1);
}

class Renames : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libParley_arkRegister();
    renameMeta = addClass(434, qenChatCharRename::getClassMetaSafe());
    ASSERT_NE(renameMeta, nullptr);
    ASSERT_NE(addClass(52, qenChatCharRenameMap::getClassMetaSafe()), nullptr);
    map = qenChatCharRenameMap::_instantiateRef();
  }
  void TearDown() override {
    map = nullptr;
    GameModelTest::TearDown();
  }
  std::vector<int> charIds() const {
    std::vector<int> out;
    for (int i = 0; i < map->getCount(); ++i) out.push_back(map->get(i)->getCharId());
    return out;
  }

  qenSharedMeta* renameMeta = nullptr;
  igSmartPointer<qenChatCharRenameMap> map;
};

TEST_F(Renames, OnlyACharacterIdOfZeroOrMoreMakesARecord) {
  EXPECT_EQ(qenChatCharRename::create(-1, 5), nullptr);
  EXPECT_TRUE(LogCapture::contains(
      "qenChatCharRename::create: Got invalid character ID -1 when creating qenChatCharRename object."))
      << LogCapture::dump();
  igSmartPointer<qenChatCharRename> first = qenChatCharRename::create(0, 5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getCharId(), 0);
  EXPECT_EQ(first->getNameId(), 5);
  EXPECT_GT(first->getLastRenameDate(), 1600000000) << "stamped now, in seconds";
  EXPECT_FALSE(first->getFlag(SO_UpdateDirty));
}

TEST_F(Renames, RecordsAreKeptInCharacterOrderAndASecondOneUpdatesTheFirst) {
  for (int id : {7, 3, 5}) ASSERT_TRUE(map->addCharRename(qenChatCharRename::create(id, 100 + id).get()));
  EXPECT_EQ(charIds(), (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(map->get(0)->getParent(), map.get());
  EXPECT_TRUE(map->getFlag(SO_UpdateDirty));

  qenChatCharRename* five = map->findCharRename(5);
  ASSERT_NE(five, nullptr);
  five->_lastRenameDate = 12;
  five->setFlag(SO_UpdateDirty, false);
  igSmartPointer<qenChatCharRename> again = qenChatCharRename::create(5, 999);
  EXPECT_TRUE(map->addCharRename(again.get()));
  EXPECT_EQ(charIds(), (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(map->findCharRename(5), five) << "the first record stays";
  EXPECT_EQ(five->getNameId(), 999);
  EXPECT_GT(five->getLastRenameDate(), 12);
  EXPECT_TRUE(five->getFlag(SO_UpdateDirty));
  EXPECT_EQ(again->getParent(), nullptr);
  EXPECT_TRUE(
      LogCapture::contains("addCharRename: Found existing qenChatCharRename for character ID 5. Updating that "
                           "entry rather than adding a new one."));

  EXPECT_FALSE(map->addCharRename(nullptr));
  EXPECT_TRUE(LogCapture::contains("addCharRename: Attempted to add a NULL qenChatCharRename to the rename map."));
  EXPECT_EQ(map->findCharRename(4), nullptr);
  EXPECT_EQ(map->findCharRename(-1), nullptr);
}

TEST_F(Renames, AnUnsortedListFromAPeerIsReadInCharacterOrder) {
  std::vector<igSmartPointer<qenChatCharRename>> records;
  for (int id : {7, -3, 5, 3}) {
    records.push_back(qenChatCharRename::create(id < 0 ? 1 : id, id));
    records.back()->_charId = id;  // a peer's record, whatever its id
    records.back()->setLocalId(40 + static_cast<int>(records.size()));
    records.back()->addToManager(false);
  }
  map->setLocalId(1);
  map->addToManager(false);
  CPackedData update(64);
  update.PutUint8(MsgKind::UpdateObject);
  update.PutInt64(map->getId());
  update.PutUint16(static_cast<uint16_t>(records.size()));
  for (const auto& r : records) update.PutInt64(r->getId());
  std::vector<char> storage;
  EXPECT_EQ(qenSharedObject::updateFromPacket(receive(update, storage).get()), map.get());
  EXPECT_EQ(charIds(), (std::vector<int>{-3, 3, 5, 7}));
  EXPECT_EQ(map->findCharRename(-3), records[1].get());
  map->clearRows();
}

}  // namespace renamesTest
