// Attachments: equality and look-up, lists that share their elements, the replicated set's dirty
// marking and the bytes of its packets.
#include <cstring>
#include <string>

#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace attachmentsTest {

class Attachments : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    addClass(930, qenSharedAttachments::getClassMetaSafe());
  }

  static igSmartPointer<qenAttachmentInfo> info(const char* socket, const char* prop, const char* transition = "",
                                                int8_t group = -1, uint8_t priority = 255) {
    igSmartPointer<qenAttachmentInfo> made = qenAttachmentInfo::_instantiateRef();
    made->setSocket(socket);
    made->setProp(prop);
    made->setTransition(transition);
    made->setGroup(group);
    made->setPriority(priority);
    return made;
  }
  static igSmartPointer<qenAttachmentInfoList> listOf(std::initializer_list<igSmartPointer<qenAttachmentInfo>> items) {
    igSmartPointer<qenAttachmentInfoList> list = qenAttachmentInfoList::_instantiateRef();
    for (const auto& item : items) list->append(item.get());
    return list;
  }
  static bool dirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }
};

TEST_F(Attachments, EqualityIsExactAndLookUpBySocketIgnoresCase) {
  auto sword = info("Hand_R", "sword", "draw", 2, 5);
  struct Case {
    const char* name;
    igSmartPointer<qenAttachmentInfo> other;
    bool equal;
  };
  const Case cases[] = {
      {"the same", info("Hand_R", "sword", "draw", 2, 5), true},
      {"prop case", info("Hand_R", "Sword", "draw", 2, 5), false},
      {"socket case", info("hand_r", "sword", "draw", 2, 5), false},
      {"transition", info("Hand_R", "sword", "", 2, 5), false},
      {"group", info("Hand_R", "sword", "draw", 3, 5), false},
      {"priority", info("Hand_R", "sword", "draw", 2, 6), false},
  };
  for (const Case& c : cases) EXPECT_EQ(sword->equals(c.other.get()), c.equal) << c.name;
  EXPECT_FALSE(sword->equals(nullptr));

  auto list = listOf({info("back", "musket"), sword, info("HAND_R", "second")});
  EXPECT_EQ(list->findBySocket("HAND_R"), sword.get()) << "the first match";
  EXPECT_EQ(list->findBySocket("hand_r"), sword.get());
  EXPECT_EQ(list->findBySocket("belt"), nullptr);
  EXPECT_STREQ(sword->getDesc().c_str(), "   socket: Hand_R prop: sword transition: draw: group: 2 priority: 5\n");
  EXPECT_EQ(std::string(list->getDesc().c_str()).find("   socket: back prop: musket"), 0u);
}

TEST_F(Attachments, ListsShareElementsCompareInOrderAndTakeAGroup) {
  auto a = info("a", "1");
  auto b = info("b", "2");
  auto source = listOf({a, b});
  igSmartPointer<qenAttachmentInfoList> target = qenAttachmentInfoList::_instantiateRef();
  target->addAttachments(source.get());
  EXPECT_EQ(target->get(0), a.get()) << "the same objects, not copies";
  EXPECT_TRUE(target->equals(source.get()));
  EXPECT_FALSE(target->equals(listOf({b, a}).get()));
  target->setGroup(4);
  EXPECT_EQ(a->getGroup(), 4);
  target->setAttachments(listOf({b}).get());
  EXPECT_EQ(target->getCount(), 1);
  target->setAttachments(nullptr);
  EXPECT_EQ(target->getCount(), 0);
  EXPECT_TRUE(target->equals(nullptr)) << "a null list counts as empty";
  EXPECT_FALSE(source->equals(nullptr));
  EXPECT_TRUE(log.contains("  Adding attachment 1 to socket a with transition ''"));
}

TEST_F(Attachments, TheSharedSetMarksItselfDirtyOnlyWhenItChanges) {
  igSmartPointer<qenSharedAttachments> set = qenSharedAttachments::_instantiateRef();
  ASSERT_NE(set->getAttachments(), nullptr);
  auto pair = listOf({info("a", "1"), info("b", "2")});

  set->addAttachments(nullptr);
  set->addAttachments(listOf({}).get());
  set->clearAttachments();
  set->setAttachments(nullptr);
  EXPECT_FALSE(dirty(set.get())) << "nothing changed";

  set->setAttachments(pair.get());
  EXPECT_TRUE(dirty(set.get()));
  EXPECT_EQ(set->getAttachments()->get(1), pair->get(1));
  set->makeClean(true);
  set->setAttachments(listOf({info("a", "1"), info("b", "2")}).get());
  EXPECT_FALSE(dirty(set.get())) << "an equal list leaves the set clean";

  set->setAttachments(nullptr);
  EXPECT_TRUE(dirty(set.get()));
  EXPECT_EQ(set->getAttachments()->getCount(), 0);
  set->makeClean(true);
  set->addAttachments(pair.get());
  EXPECT_TRUE(dirty(set.get()));
  set->makeClean(true);
  set->clearAttachments();
  EXPECT_TRUE(dirty(set.get()));
}

TEST_F(Attachments, PacketsCarryTheListAheadOfTheFieldsAndAReaderConsumesItAll) {
  igSmartPointer<qenSharedAttachments> set = qenSharedAttachments::_instantiateRef();
  set->setAttachments(listOf({info("hat", "tricorn", "", 1, 2)}).get());
  CPackedData packet;
  set->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
  std::string expected(1, '\0');  // the packet's header: no tags
  const auto add = [&expected](const auto& value) {
    expected.append(reinterpret_cast<const char*>(&value), sizeof(value));
  };
  add(int16_t{1});
  for (const char* text : {"hat", "tricorn", ""}) {
    add(static_cast<int16_t>(std::strlen(text)));
    expected += text;
  }
  add(int8_t{1});
  add(uint8_t{2});
  EXPECT_EQ(std::string(packet.data(), packet.size()), expected);

  igSmartPointer<qenSharedAttachments> receiver = qenSharedAttachments::_instantiateRef();
  packet.PutUint8(0x77);
  EXPECT_TRUE(receiver->preParsePacket(&packet, qenEnums::PACKET_CREATE));
  EXPECT_TRUE(receiver->getAttachments()->equals(set->getAttachments()));
  EXPECT_NE(receiver->getAttachments()->get(0), set->getAttachments()->get(0)) << "a new attachment per entry";
  EXPECT_EQ(packet.GetUint8(), 0x77);

  igSmartPointer<qenSharedAttachments> empty = qenSharedAttachments::_instantiateRef();
  CPackedData nothing;
  empty->preBuildPacket(&nothing, qenEnums::PACKET_UPDATE, nullptr);
  EXPECT_EQ(std::string(nothing.data(), nothing.size()), std::string("\0\0\0", 3)) << "count 0, no entries";
}

}  // namespace attachmentsTest
