// Building casts: new and added members, the role mappings a cast compiles, look-ups of a member by
// persona and by role, and members that come from a peer or from the database.
#include <algorithm>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenCast.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace castMembersTest {

struct SentRecorder : qenObjectListener {
  std::vector<qenSharedObject*> sent;
  void send(qenSharedObject* object) override { sent.push_back(object); }
};

class CastMembers : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(230, qenPersona::getClassMetaSafe(), true);
    addClass(231, qenCastMember::getClassMetaSafe(), true);
    addClass(232, qenCast::getClassMetaSafe(), true);
  }
  static igSmartPointer<qenPersona> persona(const char* name) {
    igSmartPointer<qenPersona> made = qenPersona::_instantiateRef();
    made->setName(name);
    EXPECT_EQ(made->addToDatabase(-1), ErrorCode::None);
    return made;
  }
  static igSmartPointer<qenRole> role(const char* name, bool withId = true) {
    igSmartPointer<qenRole> made = qenRole::_instantiateRef();
    made->setRoleName(name);
    if (withId) made->initRole();
    return made;
  }
};

TEST_F(CastMembers, ANewMemberIsFilledRegisteredAndAddedToTheCast) {
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenRole> patron = role("Patron");
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  cast->makeClean(true);
  qenCastMember* member = cast->createCastMember(reyes.get(), patron.get(), 4242, true);
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->getCharacterID(), 4242);
  EXPECT_STREQ(member->getPersonaName(), "Captain Reyes");
  EXPECT_EQ(member->getPersona(), reyes.get());
  EXPECT_TRUE(member->getIsPatron());
  EXPECT_STREQ(member->getRoleName(), "Patron");
  EXPECT_EQ(member->getRole(), patron.get());
  EXPECT_EQ(qenSharedObject::findObject(member->getId()).get(), member) << "registered with the object manager";
  ASSERT_EQ(cast->getCount(), 1);
  EXPECT_EQ(cast->get(0), member);
  EXPECT_EQ(member->getParent(), cast.get());
  EXPECT_TRUE(cast->getFlag(SO_UpdateDirty));
  EXPECT_EQ(cast->findCastMemberByPersona(reyes.get()), member);
  EXPECT_EQ(cast->findCastMemberByPersona("CAPTAIN REYES"), member);
  EXPECT_EQ(cast->findCastMemberByRole("patron"), member);
}

TEST_F(CastMembers, AddingAMemberAnnouncesItToTheCastsListenersAndANullOneIsRefused) {
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  igSmartPointer<SentRecorder> listener(new SentRecorder);
  cast->addListener(listener.get());
  igSmartPointer<qenCastMember> member = qenCastMember::_instantiateRef();
  member->setRoleName("Informant");
  ASSERT_EQ(member->addToDatabase(-1), ErrorCode::None);
  EXPECT_TRUE(cast->addCastMember(member));
  EXPECT_NE(std::find(listener->sent.begin(), listener->sent.end(), member.get()), listener->sent.end());
  EXPECT_EQ(member->getParent(), cast.get());

  cast->makeClean(true);
  EXPECT_FALSE(cast->addCastMember(nullptr));
  const auto* line = log.line("Tried to add NULL cast member");
  ASSERT_NE(line, nullptr) << log.dump();
  EXPECT_EQ(line->severity, LogSevAssert);
  EXPECT_EQ(cast->getCount(), 1);
  EXPECT_FALSE(cast->getFlag(SO_UpdateDirty)) << "the cast is unchanged";
}

TEST_F(CastMembers, CompiledRolesFollowWhatTheListHeldOneMappingPerMemberInCastOrder) {
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  igSmartPointer<qenRoleMappingList> mappings = qenRoleMappingList::_instantiateRef();
  cast->compileRoles(mappings.get());
  EXPECT_EQ(mappings->getCount(), 0) << "an empty cast appends nothing";

  igSmartPointer<qenRoleMapping> held = qenRoleMapping::_instantiateRef();
  held->setRoleToRemap("Patron");
  held->setPersona("Admiral Hale");
  mappings->append(held.get());
  igSmartPointer<qenRole> patron = role("Patron");
  igSmartPointer<qenRole> rival = role("Rival");
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenPersona> tom = persona("Black Tom");
  cast->createCastMember(reyes.get(), patron.get(), 1, true);
  cast->createCastMember(tom.get(), rival.get(), 1, false);
  cast->createCastMember(tom.get(), patron.get(), 1, false);
  cast->compileRoles(mappings.get());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Patron", "Admiral Hale"}, {"Patron", "Captain Reyes"}, {"Rival", "Black Tom"}, {"Patron", "Black Tom"}};
  ASSERT_EQ(mappings->getCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < mappings->getCount(); ++i) {
    EXPECT_EQ(mappings->get(i)->getRoleToRemap(), expected[i].first) << i;
    EXPECT_EQ(mappings->get(i)->getPersona(), expected[i].second) << i;
  }
  EXPECT_EQ(cast->findCastMemberByRole("PATRON")->getPersona(), reyes.get()) << "the earlier member of a role";
  EXPECT_EQ(cast->findCastMemberByPersona(tom.get())->getRole(), rival.get()) << "the earlier member of a persona";
}

TEST_F(CastMembers, LookUpsSkipMembersWithoutTheLinkTheyFollow) {
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenRole> unmade = role("Quartermaster", false);
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  qenCastMember* member = cast->createCastMember(reyes.get(), unmade.get(), 7, false);
  EXPECT_EQ(cast->findCastMemberByRole("Quartermaster"), nullptr) << "a role without its id is never found by id";
  EXPECT_EQ(cast->findCastMemberSlow("quartermaster"), member);
  member->setPersona(nullptr);
  EXPECT_EQ(cast->findCastMemberByPersona("Captain Reyes"), nullptr);
  EXPECT_EQ(cast->findCastMemberByPersona(static_cast<const qenPersona*>(nullptr)), nullptr);
}

TEST_F(CastMembers, AnElementThatIsNoMemberIsReportedAndSkippedByEveryWalk) {
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  cast->appendUntyped(reyes.get(), true);
  qenCastMember* member = cast->createCastMember(reyes.get(), role("Patron").get(), 2, false);
  EXPECT_EQ(cast->findCastMemberSlow("Patron"), member);
  EXPECT_EQ(cast->findCastMemberByRole("Patron"), member);
  EXPECT_EQ(cast->findCastMemberByPersona("Captain Reyes"), member);
  EXPECT_EQ(cast->findCastMemberByPersona(reyes.get()), member);
  igSmartPointer<qenRoleMappingList> mappings = qenRoleMappingList::_instantiateRef();
  cast->compileRoles(mappings.get());
  EXPECT_EQ(mappings->getCount(), 1);
  const auto* line = log.line("assertCast: Object is of type qenPersona instead of qenCastMember");
  ASSERT_NE(line, nullptr) << log.dump();
  EXPECT_EQ(line->severity, LogSevAssert);
}

TEST_F(CastMembers, MembersKeepTheirPersonaAndRoleAliveAfterEveryoneElseLetsGo) {
  igSmartPointer<qenPersona> stray = qenPersona::_instantiateRef();
  stray->setName("Old Jeb");
  igSmartPointer<qenRole> role = qenRole::_instantiateRef();
  role->setRoleName("Ferryman");
  role->initRole();
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  qenCastMember* member = cast->createCastMember(stray.get(), role.get(), 3, false);
  stray = nullptr;
  role = nullptr;
  ASSERT_NE(member->getPersona(), nullptr);
  EXPECT_STREQ(member->getPersona()->getName(), "Old Jeb");
  EXPECT_STREQ(member->getRole()->getRoleName(), "Ferryman");
  EXPECT_EQ(cast->findCastMemberByRole("ferryman"), member);
}

TEST_F(CastMembers, AReceivedMemberHasItsPersonaButNoRoleSoOnlyTheSlowLookUpFindsItsRole) {
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenRole> informant = role("Informant");
  igSmartPointer<qenCast> sent = qenCast::_instantiateRef();
  sent->setLocalId(61);
  qenCastMember* member = sent->createCastMember(reyes.get(), informant.get(), 99, true);
  std::vector<char> memberBytes;
  std::vector<char> castBytes;
  auto memberCreate = receive(*member->buildCreatePacket(nullptr), memberBytes);
  auto castCreate = receive(*sent->buildCreatePacket(nullptr), castBytes);
  // The receiving side holds the same persona but none of the sender's objects.
  const int64_t memberId = member->getId();
  member->removeFromManager();
  sent->removeFromManager();

  qenSharedObject* readMember = qenSharedObject::createFromPacket(memberCreate.get());
  auto* received = qenCastMember::dynamicCast(readMember);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->getId(), memberId);
  EXPECT_EQ(received->getCharacterID(), 99);
  EXPECT_STREQ(received->getRoleName(), "Informant");
  EXPECT_EQ(received->getRole(), nullptr);
  EXPECT_EQ(received->getPersona(), reyes.get()) << "the persona travels by id";
  EXPECT_TRUE(received->getIsPatron());
  auto* cast = qenCast::dynamicCast(qenSharedObject::createFromPacket(castCreate.get()));
  ASSERT_NE(cast, nullptr);
  ASSERT_EQ(cast->getCount(), 1);
  EXPECT_EQ(cast->get(0), received);
  EXPECT_EQ(cast->findCastMemberByRole("Informant"), nullptr);
  EXPECT_EQ(cast->findCastMemberSlow("INFORMANT"), received);
  EXPECT_EQ(cast->findCastMemberByPersona("Captain Reyes"), received);
  EXPECT_EQ(cast->findCastMemberByPersona(reyes.get()), received);
  // The peer destroys both; the member lets go of the persona it kept alive.
  cast->doNetworkDestroy();
  received->doNetworkDestroy();
}

TEST_F(CastMembers, AStoredMemberKeepsItsPersonaByNameAndFindsItAgainAfterARead) {
  struct Reset {
    ~Reset() { qenPersonaManager::cleanup(); }
  } reset;
  ASSERT_TRUE(qenPersonaManager::init());
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  qenCastMember* known = cast->createCastMember(reyes.get(), role("Patron").get(), 5, true);
  igSmartPointer<qenPersona> ghost = qenPersona::_instantiateRef();
  ghost->setName("Nobody Known");
  qenCastMember* unknown = cast->createCastMember(ghost.get(), role("Rival").get(), 5, false);

  struct Case {
    qenCastMember* member;
    qenPersona* expected;
  };
  for (const Case& c : {Case{known, reyes.get()}, Case{unknown, nullptr}}) {
    CPackedData record;
    c.member->buildDatabasePacket(&record, true);
    const std::string bytes(record.data(), record.size());
    EXPECT_NE(bytes.find(c.member->getPersonaName()), std::string::npos) << "stored by name";
    c.member->removeFromManager();
    CPackedData stored(record.data(), static_cast<int>(record.size()));
    igSmartPointer<qenSharedObject> readBack = qenSharedObject::createFromDatabase(&stored, true, false);
    auto* read = qenCastMember::dynamicCast(readBack.get());
    ASSERT_NE(read, nullptr) << c.member->getPersonaName();
    EXPECT_EQ(read->getPersona(), nullptr) << "the record holds no persona id";
    read->callPostReadFromDatabase();
    EXPECT_EQ(read->getPersona(), c.expected) << c.member->getPersonaName();
    EXPECT_EQ(read->getRole(), nullptr);
    EXPECT_STREQ(read->getPersonaName(), c.member->getPersonaName());
  }
}

}  // namespace castMembersTest
