#include "ChatTestSupport.h"

#include <ostream>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "NetBase/transport/PackedData.h"
#include "Parley/ParleyLibrary.h"
#include "Parley/chat/qenChatCharacter.h"
#include "Parley/chat/qenGroup.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/support/TestClassList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {
VEXIL_TEST_CLASS_LIST(ParleyChatTests)

IG_IMPLEMENT_CLASS(qenTestChatListener, ParleyChatTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestChatListener)
}  // namespace Zez::Qen

namespace chatTestSupport {

// The argument's text; a key is written "key:" and the key.
std::string argumentText(const qenStringKeyDesc* text, const char* name) {
  const qenStringKeyDesc* argument = text ? text->findByName(name) : nullptr;
  if (argument == nullptr) return "<none>";
  const std::string format = argument->getFormat() ? argument->getFormat() : "";
  return argument->getIsKey() ? "key:" + format : format;
}

}  // namespace chatTestSupport

std::ostream& operator<<(std::ostream& out, const ChatNotice& n) {
  return out << "{" << n.key << " ORGNAME=" << n.orgName << " NAME=" << n.name << " RANK=" << n.rank
             << " who=" << n.dbName << "/" << n.shownName << "}";
}

std::vector<ChatNotice> noticesIn(const std::vector<std::string>& packets) {
  using chatTestSupport::argumentText;
  std::vector<ChatNotice> out;
  for (const std::string& bytes : packets) {
    CPackedData reader(bytes.data(), static_cast<int>(bytes.size()));
    reader.GetUint8();
    if (reader.GetUint32() != 0xF06481ABu) continue;
    ChatNotice notice;
    notice.key = reader.GetString();
    igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::_instantiateRef();
    text->unpack(&reader);
    igSmartPointer<qenCharacterNameInfo> who = qenCharacterNameInfo::_instantiateRef();
    who->unpack(&reader);
    notice.orgName = argumentText(text.get(), "ORGNAME");
    notice.name = argumentText(text.get(), "NAME");
    notice.rank = argumentText(text.get(), "RANK");
    notice.dbName = who->getDbName() ? who->getDbName() : "";
    notice.shownName = who->getMarkedUpFullName() ? who->getMarkedUpFullName() : "";
    out.push_back(notice);
  }
  return out;
}

void ChatTest::SetUp() {
  // Before the fixture builds its meta map, so that readers by class name find the chat classes.
  libParley_arkRegister();
  GameModelTest::SetUp();
  int dbId = 60;
  for (igMetaObject* meta :
       {qenChatMember::getClassMetaSafe(), qenBuddy::getClassMetaSafe(), qenBuddyList::getClassMetaSafe(),
        qenChatCharacter::getClassMetaSafe(), qenOrgMember::getClassMetaSafe(), qenOrgMemberList::getClassMetaSafe(),
        qenChannel::getClassMetaSafe(), qenGroup::getClassMetaSafe(), qenMailMessage::getClassMetaSafe(),
        qenMailMessageList::getClassMetaSafe(), qenSharedStringKeyDesc::getClassMetaSafe(),
        qenChatSharedStringList::getClassMetaSafe(), qenSociety::getClassMetaSafe()})
    ASSERT_NE(addClass(dbId++, meta), nullptr);
  _previousConfig = qenChatConfig::getInstance();
  config = qenChatConfig::_instantiateRef();
  config->_groupMaxCount = 4;
  qenChatConfig::initialize(config.get());
}

void ChatTest::TearDown() {
  qenChatConfig::initialize(_previousConfig.get());
  _previousConfig = nullptr;
  config = nullptr;
  GameModelTest::TearDown();
}

igSmartPointer<qenOrgMember> ChatTest::orgMember(const char* name, int rank) {
  igSmartPointer<qenOrgMember> member = qenOrgMember::_instantiateRef();
  member->setFullName(name, (std::string("<b>") + name + "</b>").c_str());
  member->setRank(rank);
  return member;
}
