// The social model's records read from outside input. The first byte chooses the reader:
// 0 a chat channel file (XML objects) whose channels are then asked the join and speak checks,
// 1 a shared-object create message, 2 an update message (both the body after the message
// kind) to a receiver that holds one object of each replicated class, 3 a stored database
// record of any class of the table, 4 a record reader of the table below chosen by the second
// byte. The manager is torn down after each input, so anything left behind shows as a leak.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/lists/qenSocietyPortContainerList.h"
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "ModelBase/config/qenChatConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"
#include "Parley/ParleyLibrary.h"
#include "Parley/chat/qenChatChannelDesc.h"
#include "Parley/chat/qenChatCharRename.h"
#include "Parley/chat/qenChatCharacter.h"
#include "Parley/chat/qenGroup.h"
#include "Parley/societies/qenSocietyPortContainerDescription.h"
#include "Parley/societies/qenSocietyPortPresence.h"
#include "FuzzReceiverSupport.h"

namespace fuzzParleyRecords {

using namespace Zez;
using namespace Zez::Qen;

using FuzzReceiver::FuzzRecordClass;

// New classes go at the end.
const FuzzRecordClass kFuzzRecordClasses[] = {
    {418, &qenSocietyPortContainerOverrides::getClassMetaSafe},
    {419, &qenSocietyPortContainerOverridesList::getClassMetaSafe},
    {430, &qenSocietyPortPresenceMap::getClassMetaSafe},
    {431, &qenSocietyPortPresence::getClassMetaSafe},
    {432, &qenSocietyPortContainerDescriptionMap::getClassMetaSafe},
    {433, &qenSocietyPortContainerDescription::getClassMetaSafe},
    {434, &qenChatCharRename::getClassMetaSafe},
    {435, &qenChatCharacter::getClassMetaSafe},
    {436, &qenBuddyList::getClassMetaSafe},
    {437, &qenOrgMemberList::getClassMetaSafe},
    {438, &qenOrgMember::getClassMetaSafe},
    {439, &qenSharedStringKeyDesc::getClassMetaSafe},
};

void registerFuzzRecordClassesOnce() {
  static const bool done = [] {
    libGameModel_arkRegister();
    libParley_arkRegister();
    qenMetaMap::init();
    for (const FuzzRecordClass& c : kFuzzRecordClasses)
      qenSharedObject::registerClass(c.dbId, c.meta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    return true;
  }();
  (void)done;
}

// What the channel checks read of a chat character.
struct FuzzSpeaker {
  qenEnums::CAREER career;
  int level;
  const char* capability;
  qenEnums::CAREER getCareer() const { return career; }
  int getLevel() const { return level; }
  bool hasCapability(const char* name) const { return name != nullptr && std::string(name) == capability; }
};

void readChannelFile(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<igObject> read = readObjectFromXMLString(text.c_str());
  igSmartPointer<qenChatChannelDescList> channels(read ? qenChatChannelDescList::dynamicCast(read.get()) : nullptr);
  if (!channels) return;
  const FuzzSpeaker speakers[] = {
      {qenEnums::CAREER_UNKNOWN, 0, ""},
      {qenEnums::CAREER_NAVY, 50, "moderator"},
      {qenEnums::CAREER_BUCCANEER, -1, "trade"},
  };
  for (int i = 0; i < channels->getCount(); ++i) {
    const qenChatChannelDesc* channel = channels->get(i);
    if (channel == nullptr) continue;
    for (const FuzzSpeaker& speaker : speakers) {
      (void)channel->canJoin(&speaker);
      (void)channel->canSpeak(&speaker);
    }
    (void)channel->canSpeak<FuzzSpeaker>(nullptr);
    for (qenEnums::Nation nation : {qenEnums::ENGLAND, qenEnums::PIRATE, qenEnums::UNKNOWN_NATION})
      (void)std::string(channel->getSTKSuffix(nation));
  }
}

// The warehouse ids and ports a society's windows ask about.
constexpr int kProbeIds[] = {INT32_MIN, -1, 0, 7, 0x2A, INT32_MAX};

void askPresenceMap(const qenSocietyPortPresenceMap& map) {
  for (int id : kProbeIds) {
    (void)map.getPortContainerIDList(id);
    (void)map.getContainerLandmark(id);
    (void)map.findPortPresence(id);
    (void)map.getAccess(0, id, qenEnums::CONTAINER_ACCESS_VIEW);
  }
  qenSocietyPortContainerMap containers;
  map.buildContainerMap(containers);
  for (const auto& [id, description] : containers) {
    (void)map.getDescription(map.getContainerLandmark(id), id);
    if (description) (void)description->getNameDesc();
  }
  (void)map.getMaximumOverride(-1);
}

// A presence map as a server loads it from its stored record, then asked what the society's
// windows ask and written again.
void readStoredPresenceMap(CPackedData* packet) {
  igSmartPointer<qenSocietyPortPresenceMap> map = qenSocietyPortPresenceMap::_instantiateRef();
  map->preParsePacket(packet, qenEnums::PACKET_DATABASE);
  askPresenceMap(*map);
  map->callPostReadFromDatabase();
  CPackedData out;
  map->preBuildPacket(&out, qenEnums::PACKET_DATABASE, nullptr);
}

// The warehouse operations a chat server runs on its calls' arguments: building, removing and
// the access overrides, in the order the bytes give.
void runPresenceMapOperations(CPackedData* packet) {
  if (g_pObjectManager != nullptr) g_pObjectManager->setServer(true);
  igSmartPointer<qenSocietyPortPresenceMap> map = qenSocietyPortPresenceMap::_instantiateRef();
  for (int step = 0; step < 64 && !packet->getReadErrorFlag() && packet->GetGetIndex() < packet->size(); ++step) {
    const uint8_t operation = packet->GetUint8();
    const int landmark = packet->GetInt8();
    const int container = packet->GetInt8();
    const int role = packet->GetInt8() % 4;
    switch (operation % 6) {
      case 0: {
        const std::string name = packet->GetString();
        map->addContainer(landmark, container, name.c_str(), packet->GetInt64());
        break;
      }
      case 1:
        map->removeContainer(landmark, container);
        break;
      case 2:
        map->setOverride(role, container, static_cast<qenEnums::CONTAINER_ACCESS>(packet->GetInt8() % 6 - 1));
        break;
      case 3:
        map->removeOverride(role, container);
        break;
      case 4:
        map->removeRole(role);
        break;
      default:
        (void)map->findPortPresence(landmark);
        break;
    }
  }
  askPresenceMap(*map);
  CPackedData out;
  map->preBuildPacket(&out, qenEnums::PACKET_DATABASE, nullptr);
}

// A group whose member list comes from a stored record, then the requests of its players in
// the order the bytes give: each check and operation by name, as the chat server runs them on
// its calls' arguments, and the look-ups the windows make.
void runGroupRequests(CPackedData* packet) {
  // Without a chat configuration a group holds nobody, and no request would get past the size.
  static const bool configured = [] {
    if (qenChatConfig::getInstance()) return true;
    igSmartPointer<qenChatConfig> defaults = qenChatConfig::_instantiateRef();
    qenChatConfig::initialize(defaults.get());
    return true;
  }();
  (void)configured;
  if (g_pObjectManager != nullptr) g_pObjectManager->setServer(true);
  igSmartPointer<qenGroup> group = qenGroup::_instantiateRef();
  group->getMembers()->preParsePacket(packet, qenEnums::PACKET_DATABASE);
  for (int step = 0; step < 32 && !packet->getReadErrorFlag() && packet->GetGetIndex() < packet->size(); ++step) {
    const uint8_t request = packet->GetUint8();
    const std::string name = packet->GetString();
    const std::string changer = packet->GetString();
    switch (request % 8) {
      case 0:
        (void)group->addInvited(name.c_str(), name.c_str(), changer.c_str());
        break;
      case 1:
        (void)group->acceptMember(name.c_str());
        break;
      case 2:
        (void)group->promoteMember(name.c_str(), changer.c_str());
        break;
      case 3:
        (void)group->demoteMember(name.c_str(), changer.c_str());
        break;
      case 4:
        (void)group->removeMember(name.c_str(), changer.c_str());
        break;
      case 5:
        (void)group->canRemove(name.c_str(), changer.c_str());
        (void)group->canDisband(name.c_str());
        break;
      case 6:
        group->promoteToExecutive(group->findMember(name.c_str()));
        break;
      default:
        (void)group->isExecutive(name.c_str());
        (void)group->isInvited(changer.c_str());
        (void)group->isViable();
        break;
    }
  }
  CPackedData out;
  group->getMembers()->preBuildPacket(&out, qenEnums::PACKET_DATABASE, nullptr);
}

// The record readers of outside input, one each; new readers go at the end so that the seeds
// keep reaching the readers they were made for.
constexpr void (*kRecordReaders[])(CPackedData*) = {
    &readStoredPresenceMap,
    &runPresenceMapOperations,
    &runGroupRequests,
};

}  // namespace fuzzParleyRecords

using namespace fuzzParleyRecords;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  registerFuzzRecordClassesOnce();
  const uint8_t mode = data[0] % 5;
  if (mode == 0) {
    readChannelFile(data + 1, size - 1);
    return 0;
  }
  if (mode == 4) {
    FuzzReceiver::ManagerScope scope;
    CPackedData packet(data + 2, static_cast<int>(size - 2));
    kRecordReaders[data[1] % std::size(kRecordReaders)](&packet);
    return 0;
  }
  using FuzzReceiver::RecordMessage;
  const RecordMessage kind = mode == 3   ? RecordMessage::Stored
                             : mode == 1 ? RecordMessage::Create
                                         : RecordMessage::Update;
  FuzzReceiver::readRecordMessage(kind, data + 1, size - 1, kFuzzRecordClasses);
  return 0;
}
