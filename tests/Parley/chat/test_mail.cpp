// Mail messages and the shared text description: defaults, the sender's rename date stored
// but never sent, descriptions that travel in create and update packets, and descriptions that
// come back from a database record.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "ChatTestSupport.h"
#include "NetBase/transport/PackedData.h"
#include "Parley/chat/qenMailMessage.h"

using namespace Zez;
using namespace Zez::Qen;

namespace mailTest {

class MailTest : public ChatTest {
 protected:
  static std::string packed(const qenStringKeyDesc* text) {
    CPackedData out;
    text->pack(&out);
    return std::string(out.data(), out.size());
  }
  static igSmartPointer<qenStringKeyDesc> text(const char* key, const char* name, const char* value) {
    igSmartPointer<qenStringKeyDesc> made = qenStringKeyDesc::create(key, true, false);
    made->addStringLiteral(name, value);
    return made;
  }
};

TEST_F(MailTest, NewMessageIsAnUnreadLetterToACharacterWithEmptyDescriptions) {
  igSmartPointer<qenMailMessage> message = qenMailMessage::_instantiateRef();
  EXPECT_TRUE(message->getUnread());
  EXPECT_FALSE(message->getBounced());
  EXPECT_FALSE(message->getIsSystemMessage());
  EXPECT_EQ(message->getDest(), qenEnums::MAILDEST_CHARACTER);
  EXPECT_EQ(message->getDestID(), -1);
  EXPECT_EQ(message->getFromLocalID(), -1);
  EXPECT_EQ(message->getFromLastRenameDate(), -1);
  EXPECT_STREQ(message->getSubject(), "");
  const std::string empty = packed(fresh<qenStringKeyDesc>().get());
  for (qenSharedStringKeyDesc* description :
       {message->getSubjectDesc(), message->getBodyDesc(), message->getFromDesc()}) {
    ASSERT_NE(description, nullptr);
    ASSERT_NE(description->getDesc(), nullptr);
    EXPECT_EQ(packed(description->getDesc()), empty);
  }
  EXPECT_NE(message->getSubjectDesc(), message->getBodyDesc());
}

TEST_F(MailTest, DescriptionTravelsInCreateAndUpdatePackets) {
  igSmartPointer<qenSharedStringKeyDesc> sender = qenSharedStringKeyDesc::_instantiateRef();
  sender->setLocalId(3);
  std::vector<char> createBytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), createBytes);
  igSmartPointer<qenSharedObject> created(qenSharedObject::createFromPacket(create.get()));
  auto* receiver = qenSharedStringKeyDesc::dynamicCast(created.get());
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(create->GetGetIndex(), createBytes.size());
  EXPECT_EQ(packed(receiver->getDesc()), packed(fresh<qenStringKeyDesc>().get())) << "an empty description stays empty";

  sender->setDesc(text("mail_subject_auction_won", "ITEM", "Brass Cannon").get());
  sender->markNetworkDirty();
  std::vector<char> updateBytes;
  auto update = receive(*sender->buildUpdatePacket(nullptr), updateBytes);
  EXPECT_EQ(qenSharedObject::updateFromPacket(update.get()), receiver);
  EXPECT_EQ(update->GetGetIndex(), updateBytes.size());
  EXPECT_EQ(packed(receiver->getDesc()), packed(sender->getDesc()));
  EXPECT_STREQ(receiver->getDesc()->getFormat(), "mail_subject_auction_won");
}

TEST_F(MailTest, StoredMessageKeepsItsTextsAndRenameDateWhichClientsNeverSee) {
  igSmartPointer<qenMailMessage> message = qenMailMessage::_instantiateRef();
  message->setLocalId(11);
  message->setSubject("You won");
  message->setIsSystemMessage(true);
  message->setFromLastRenameDate(1650000000);
  message->getSubjectDesc()->setDesc(text("mail_subject_auction_won", "ITEM", "Brass Cannon").get());
  message->getBodyDesc()->setDesc(text("mail_body_auction_won", "PRICE", "120").get());

  CPackedData record;
  message->buildDatabasePacket(&record, true);
  CPackedData reader(record.data(), static_cast<int>(record.size()));
  igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&reader, true, false);
  auto* loaded = qenMailMessage::dynamicCast(stored.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing is left unread";
  EXPECT_STREQ(loaded->getSubject(), "You won");
  EXPECT_EQ(loaded->getFromLastRenameDate(), 1650000000);
  ASSERT_NE(loaded->getSubjectDesc(), nullptr);
  EXPECT_EQ(packed(loaded->getSubjectDesc()->getDesc()), packed(message->getSubjectDesc()->getDesc()));
  EXPECT_EQ(packed(loaded->getBodyDesc()->getDesc()), packed(message->getBodyDesc()->getDesc()));
  EXPECT_EQ(loaded->getSubjectDesc()->getParent(), loaded);

  std::vector<char> bytes;
  auto create = receive(*message->buildCreatePacket(nullptr), bytes);
  igSmartPointer<qenSharedObject> created(qenSharedObject::createFromPacket(create.get()));
  auto* received = qenMailMessage::dynamicCast(created.get());
  ASSERT_NE(received, nullptr);
  EXPECT_TRUE(received->getIsSystemMessage());
  EXPECT_EQ(received->getFromLastRenameDate(), -1);
}

TEST_F(MailTest, MailboxReadyFlagIsPlainAndInternalMailboxesAdoptNothing) {
  igSmartPointer<qenMailMessageList> box = qenMailMessageList::_instantiateRef();
  box->setReady(true);
  EXPECT_TRUE(box->getReady());
  EXPECT_FALSE(box->getFlag(SO_UpdateDirty));
  igSmartPointer<qenMailMessage> message = qenMailMessage::_instantiateRef();
  box->append(message.get(), true);
  EXPECT_EQ(message->getParent(), box.get());
  igSmartPointer<qenMailMessageListInternal> view = qenMailMessageListInternal::_instantiateRef();
  view->append(message.get(), true);
  EXPECT_EQ(message->getParent(), box.get());
  EXPECT_EQ(view->getCount(), 1);
}

}  // namespace mailTest
