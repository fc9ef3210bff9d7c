#pragma once
// The fixture of the chat record tests: the game-model fixture with the social classes in the
// class table and a chat configuration of our own, put back afterwards; a listener that keeps
// the calls and events sent to the object it listens to; and small record makers.
#include <string>
#include <vector>

#include "tests/GameModel/GameModelTestSupport.h"
#include "ModelBase/config/qenChatConfig.h"
#include "Parley/chat/qenOrganization.h"

namespace Zez::Qen {

// Keeps every call and event its objects send to their listeners.
class qenTestChatListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestChatListener, qenObjectListener)

 public:
  std::vector<std::string> packets;
  std::vector<Event> events;
  void sendPacket(qenSharedObject*, CPackedData* packet, bool, qenEnums::ProcessType) override {
    packets.emplace_back(packet->data(), packet->size());
  }
  void event(qenSharedObject*, Event value) override { events.push_back(value); }
};

}  // namespace Zez::Qen

// One client notification as its call carries it.
struct ChatNotice {
  std::string key;
  std::string orgName;    // the literal ORGNAME
  std::string name;       // the literal NAME
  std::string rank;       // the key RANK
  std::string dbName;     // of the name record
  std::string shownName;  // the marked-up name of the name record
  bool operator==(const ChatNotice&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ChatNotice& notice);

// Reads the ShowSimpleClientNotification calls among `packets`; other packets are skipped.
std::vector<ChatNotice> noticesIn(const std::vector<std::string>& packets);

class ChatTest : public GameModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A member of `rank` named `name` (marked up as "<b>name</b>").
  static Zez::igSmartPointer<Zez::Qen::qenOrgMember> orgMember(const char* name, int rank);

  // The configuration installed for the test; its group size is 4.
  Zez::igSmartPointer<Zez::Qen::qenChatConfig> config;

 private:
  Zez::igSmartPointer<Zez::Qen::qenChatConfig> _previousConfig;
};
