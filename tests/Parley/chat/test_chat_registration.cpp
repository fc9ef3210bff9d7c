// Every chat record class: base, abstract flag and declared fields in order, and the
// replicated fields with their send, update and store flags.
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "Parley/chat/qenChatCharacter.h"
#include "Parley/chat/qenGroup.h"

using namespace Zez;
using namespace Zez::Qen;

namespace chatRegistrationTest {

class ChatRegistrationTest : public ChatTest {};

TEST_F(ChatRegistrationTest, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  const std::vector<ClassShape> shapes = {
      {&qenChatMember::getClassMetaSafe,
       "qenChatMember",
       "qenSharedObject",
       false,
       {"_fullName:igStringMetaField", "_markedUpFullName:igStringMetaField", "_chatStatus:igEnumMetaField",
        "_level:igIntMetaField", "_career:igEnumMetaField", "_locationKey:igStringMetaField",
        "_truncCharCreationTime:igUnsignedIntMetaField", "_charNameID:igIntMetaField", "_lastLogout:igLongMetaField",
        "_characterID:igIntMetaField", "_lastRenameDate:igLongMetaField", "_buddyNotes:igStringMetaField"}},
      {&qenChatCharacter::getClassMetaSafe,
       "qenChatCharacter",
       "qenSharedObject",
       false,
       {"_fullName:igStringMetaField", "_markedUpFullName:igStringMetaField", "_buddyList:igObjectRefMetaField",
        "_ignoreList:igObjectRefMetaField", "_sessionIgnoreList:igObjectRefMetaField", "_nation:igEnumMetaField",
        "_career:igEnumMetaField", "_level:igIntMetaField", "_capabilities:igObjectRefMetaField",
        "_creationTime:igLongMetaField", "_society:igObjectRefMetaField", "_player:igRawRefMetaField",
        "_mailMessages:igObjectRefMetaField", "_lookingForGroup:igBoolMetaField", "_lfgComment:igStringMetaField",
        "_landmarkGoverned:igStringMetaField", "_dbCharStatus:igEnumMetaField",
        "_nationalFactionReputation:igEnumMetaField", "_lastRenameDate:igLongMetaField"}},
      {&qenOrgMember::getClassMetaSafe,
       "qenOrgMember",
       "qenChatMember",
       false,
       {"_rank:igIntMetaField", "_inviter:igStringMetaField", "_roleId:igIntMetaField"}},
      {&qenOrgMemberList::getClassMetaSafe, "qenOrgMemberList", "qenSharedStupidObjectList", false, {}},
      {&qenOrganization::getClassMetaSafe,
       "qenOrganization",
       "qenSharedObject",
       true,
       {"_members:igObjectRefMetaField", "_nation:igEnumMetaField", "_channel:igObjectRefMetaField",
        "_orgMissionNameID:igUnsignedIntMetaField"}},
      {&qenGroup::getClassMetaSafe, "qenGroup", "qenOrganization", false, {}},
      {&qenChannel::getClassMetaSafe, "qenChannel", "qenSharedObject", false, {}},
      {&qenSociety::getClassMetaSafe, "qenSociety", "qenOrganization", false, {"_name:igStringMetaField"}},
      {&qenBuddy::getClassMetaSafe, "qenBuddy", "qenChatMember", false, {}},
      {&qenBuddyList::getClassMetaSafe, "qenBuddyList", "qenSharedStupidObjectList", false, {"_ready:igBoolMetaField"}},
      {&qenBuddyListInternal::getClassMetaSafe, "qenBuddyListInternal", "qenBuddyList", false, {}},
      {&qenMailMessage::getClassMetaSafe,
       "qenMailMessage",
       "qenSharedObject",
       false,
       {"_unread:igBoolMetaField", "_bounced:igBoolMetaField", "_date:igLongMetaField", "_expires:igLongMetaField",
        "_subject:igStringMetaField", "_body:igStringMetaField", "_from:igStringMetaField",
        "_fromLocalID:igIntMetaField", "_to:igStringMetaField", "_dest:igEnumMetaField", "_destID:igIntMetaField",
        "_isSystemMessage:igBoolMetaField", "_subjectDesc:igObjectRefMetaField", "_bodyDesc:igObjectRefMetaField",
        "_fromDesc:igObjectRefMetaField", "_fromLastRenameDate:igLongMetaField"}},
      {&qenMailMessageList::getClassMetaSafe,
       "qenMailMessageList",
       "qenSharedStupidObjectList",
       false,
       {"_ready:igBoolMetaField"}},
      {&qenMailMessageListInternal::getClassMetaSafe, "qenMailMessageListInternal", "qenMailMessageList", false, {}},
      {&qenSharedStringKeyDesc::getClassMetaSafe,
       "qenSharedStringKeyDesc",
       "qenSharedObject",
       false,
       {"_desc:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(ChatRegistrationTest, ReplicatedFieldsFollowTheExceptionsOfEachClass) {
  const struct {
    igMetaObject* meta;
    std::vector<std::string> fields;
  } cases[] = {
      // The name id never travels and is never stored; level and location are sent only.
      {qenChatMember::getClassMetaSafe(),
       {"_fullName 1 1 1", "_markedUpFullName 1 1 1", "_chatStatus 1 1 1", "_level 1 1 0", "_career 1 1 1",
        "_locationKey 1 1 0", "_truncCharCreationTime 1 1 1", "_lastLogout 1 1 1", "_characterID 1 1 1",
        "_lastRenameDate 1 1 1", "_buddyNotes 1 1 1"}},
      // The member exceptions are inherited; the member's own fields all travel and are stored.
      {qenOrgMember::getClassMetaSafe(),
       {"_level 1 1 0", "_career 1 1 1", "_locationKey 1 1 0", "_truncCharCreationTime 1 1 1", "_lastLogout 1 1 1",
        "_characterID 1 1 1", "_lastRenameDate 1 1 1", "_buddyNotes 1 1 1", "_rank 1 1 1", "_inviter 1 1 1",
        "_roleId 1 1 1"}},
      // The society is stored but never sent; the opaque player pointer has no field at all.
      {qenChatCharacter::getClassMetaSafe(),
       {"_fullName 1 1 1", "_markedUpFullName 1 1 1", "_buddyList 1 1 1", "_ignoreList 1 1 1",
        "_sessionIgnoreList 1 1 0", "_nation 1 1 1", "_career 1 1 1", "_level 1 1 1", "_capabilities 1 1 0",
        "_creationTime 1 1 1", "_society 0 1 1", "_mailMessages 1 1 1", "_lookingForGroup 1 1 0", "_lfgComment 1 1 1",
        "_landmarkGoverned 1 1 1", "_dbCharStatus 1 1 1", "_nationalFactionReputation 1 1 1", "_lastRenameDate 0 1 1"}},
      {qenGroup::getClassMetaSafe(), {"_members 1 1 1", "_nation 1 1 1", "_channel 1 1 0", "_orgMissionNameID 1 1 1"}},
      {qenBuddyList::getClassMetaSafe(), {"_ready 1 1 0"}},
      {qenMailMessageList::getClassMetaSafe(), {"_ready 1 1 0"}},
      {qenMailMessage::getClassMetaSafe(),
       {"_isSystemMessage 1 1 1", "_subjectDesc 1 1 1", "_bodyDesc 1 1 1", "_fromDesc 1 1 1",
        "_fromLastRenameDate 0 1 1"}},
      // The description is no shared field: the object writes it into its packets itself.
      {qenSharedStringKeyDesc::getClassMetaSafe(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meta->getName());
    qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(c.meta);
    ASSERT_NE(classData, nullptr);
    if (c.meta == qenChatMember::getClassMetaSafe() || c.meta == qenChatCharacter::getClassMetaSafe() ||
        c.meta == qenGroup::getClassMetaSafe() || c.meta == qenSharedStringKeyDesc::getClassMetaSafe()) {
      EXPECT_EQ(replicatedFieldsOf(classData), c.fields);
    } else {
      expectReplicatedFieldsEndWith(classData, c.fields);
    }
  }
  // The society is a plain reference that may be gone when the character is read back.
  auto* society =
      qenSharedObjectRefField::dynamicCast(qenSharedObject::getClassSharedMeta(qenChatCharacter::getClassMetaSafe())
                                               ->getField(qenChatCharacter::getk_society()));
  ASSERT_NE(society, nullptr);
  EXPECT_FALSE(society->getIsChild());
  EXPECT_TRUE(society->getPermitMissing());
  EXPECT_EQ(qenSharedObject::getClassSharedMeta(qenChatMember::getClassMetaSafe())
                ->getField(qenChatMember::getk_charNameID()),
            nullptr);
}

TEST_F(ChatRegistrationTest, GroupsAreMadeWithTheirOrganisationFieldsAndTheBaseIsAbstract) {
  igSmartPointer<qenGroup> group = qenGroup::_instantiateRef();
  ASSERT_NE(group, nullptr);
  EXPECT_NE(group->getMembers(), nullptr);
  EXPECT_NE(group->getChannel(), nullptr);
  EXPECT_EQ(group->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_TRUE(qenOrganization::getClassMetaSafe()->isAbstract());
  EXPECT_EQ(qenSharedObject::instantiate(qenOrganization::getClassMetaSafe()), nullptr);
}

}  // namespace chatRegistrationTest
