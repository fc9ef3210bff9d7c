// Casts and the persona manager: the three look-ups of a cast (by role id, by role name, by the
// persona's id) and finding a persona by name.
#include <utility>

#include "GameModel/encounters/npcs/qenCast.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/GameModelLibrary.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace castsTest {

class Casts : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(220, qenPersona::getClassMetaSafe(), true);
    addClass(221, qenCastMember::getClassMetaSafe());
  }
  static igSmartPointer<qenPersona> persona(const char* name) {
    igSmartPointer<qenPersona> made = qenPersona::_instantiateRef();
    made->setName(name);
    EXPECT_EQ(made->addToDatabase(-1), ErrorCode::None);
    return made;
  }
};

TEST_F(Casts, ARoleWithoutItsIdIsFoundOnlyByNameAndTheEarlierMemberWins) {
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenPersona> hale = persona("Admiral Hale");
  igSmartPointer<qenRole> named = qenRole::_instantiateRef();
  named->setRoleName("Patron");  // never given its id
  igSmartPointer<qenRole> ready = qenRole::_instantiateRef();
  ready->setRoleName("Patron");
  ready->initRole();
  igSmartPointer<qenCast> cast = qenCast::_instantiateRef();
  for (auto [who, role] : {std::pair{reyes.get(), named.get()}, std::pair{hale.get(), ready.get()}}) {
    igSmartPointer<qenCastMember> member = qenCastMember::_instantiateRef();
    member->setPersona(who);
    member->setRole(role);
    member->setRoleName(role->getRoleName());
    cast->append(member.get(), true);
  }
  ASSERT_NE(cast->findCastMemberSlow("PATRON"), nullptr);
  EXPECT_EQ(cast->findCastMemberSlow("PATRON")->getPersona(), reyes.get());
  ASSERT_NE(cast->findCastMemberByRole("patron"), nullptr);
  EXPECT_EQ(cast->findCastMemberByRole("patron")->getPersona(), hale.get());
  ASSERT_NE(cast->findCastMemberByPersona("captain reyes"), nullptr) << "persona ids fold letter case";
  EXPECT_EQ(cast->findCastMemberByPersona("captain reyes")->getPersona(), reyes.get());
  EXPECT_EQ(cast->findCastMemberByPersona("Nobody"), nullptr);

  igSmartPointer<qenCast> empty = qenCast::_instantiateRef();
  EXPECT_EQ(empty->findCastMemberByRole("Patron"), nullptr);
  EXPECT_EQ(empty->findCastMemberSlow("Patron"), nullptr);
  EXPECT_EQ(empty->findCastMemberByPersona("Captain Reyes"), nullptr);
}

TEST_F(Casts, ThePersonaManagerFindsLoadedPersonasAndNeverLeavesItsFolder) {
  ASSERT_EQ(qenPersonaManager::getInstance(), nullptr);
  struct Reset {
    ~Reset() { qenPersonaManager::cleanup(); }
  } reset;
  ASSERT_TRUE(qenPersonaManager::init());
  qenPersonaManager* manager = qenPersonaManager::getInstance();
  ASSERT_NE(manager, nullptr);
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  EXPECT_EQ(manager->findPersona("captain reyes"), reyes.get());
  EXPECT_EQ(manager->findPersona(""), nullptr);
  EXPECT_EQ(manager->findPersona(nullptr), nullptr);
  for (const char* unsafe : {"..\\..\\secrets", "a/b", "c:x"})
    EXPECT_EQ(manager->findPersona(unsafe), nullptr) << unsafe;
  EXPECT_FALSE(log.contains("secrets")) << "no file was opened for an unsafe name";
  EXPECT_EQ(manager->findPersona("Nobody Known"), nullptr) << "no such persona file";
  EXPECT_EQ(manager->getPersonaList()->getCount(), 0);
  qenPersonaManager::cleanup();
  EXPECT_EQ(qenPersonaManager::getInstance(), nullptr);
}

}  // namespace castsTest
