// Madlibs: an actor's grammatical values and arguments from a captain, character, controlled
// object or persona; the owner that sticks once found; the actor's argument for an NPC text;
// and a stage's madlibs on the wire.
#include <string>

#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace madlibsTest {

class Madlibs : public GameModelTest {};

igSmartPointer<qenCaptainInfo> captainNamed(const char* first, const char* last) {
  igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
  captain->_firstName = first;
  captain->_lastName = last;
  captain->_nation = qenEnums::FRANCE;
  captain->_career = qenEnums::CAREER_PRIVATEER;
  captain->_level = 12;
  captain->_gender = qenEnums::FEMALE;
  captain->_characterType = qenEnums::CT_HUMAN;
  captain->_honor = qenEnums::HONOR_HIGH;
  captain->_age = 41;
  captain->_declensionId = 3;
  captain->_title = "TITLE_CAPTAIN";
  captain->_ownerId = -1;
  return captain;
}

std::string argument(qenSOMadlibParameters* parameters, const char* name, bool* isKey = nullptr) {
  qenStringKeyDescArgument* found = parameters->getStringDesc()->findByName(name);
  if (found == nullptr) return "<none>";
  if (isKey != nullptr) *isKey = found->getIsKey();
  return found->getFormat() ? found->getFormat() : "";
}

TEST_F(Madlibs, AFreshSetHasTheDefaultsAndNoBaseArgument) {
  igSmartPointer<qenSOMadlibParameters> parameters = qenSOMadlibParameters::_instantiateRef();
  EXPECT_EQ(parameters->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(parameters->getGender(), qenEnums::GENDER_UNKNOWN);
  EXPECT_EQ(parameters->getAge(), 30);
  EXPECT_EQ(parameters->getCharType(), qenEnums::CT_OBJECT);
  EXPECT_EQ(parameters->getHonor(), qenEnums::HONOR_NORMAL);
  EXPECT_EQ(parameters->getDeclensionId(), 0);
  EXPECT_EQ(parameters->getBaseArgument(), nullptr);
}

TEST_F(Madlibs, ACaptainGivesItsValuesAndArguments) {
  igSmartPointer<qenSOMadlibParameters> parameters = qenSOMadlibParameters::_instantiateRef();
  igSmartPointer<qenCaptainInfo> captain = captainNamed("Anne", "Bonny");
  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  character->_captainInfo = captain;
  parameters->calculateParameters(static_cast<const qenCharacter*>(character.get()));
  EXPECT_EQ(parameters->getNation(), qenEnums::FRANCE);
  EXPECT_EQ(parameters->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(parameters->getAge(), 41);
  EXPECT_EQ(parameters->getDeclensionId(), 3);
  struct Expected {
    const char* name;
    std::string value;
    bool key;
  } expected[] = {
      {"LEVEL", "12", false},           {"CAREER", "CAREER_PRIVATEER", true}, {"NATION", "FRANCE", true},
      {"TITLE", "TITLE_CAPTAIN", true}, {"LASTNAME", "Bonny", false},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    bool isKey = !e.key;
    EXPECT_EQ(argument(parameters.get(), e.name, &isKey), e.value);
    EXPECT_EQ(isKey, e.key);
  }
  EXPECT_EQ(argument(parameters.get(), "OWNERFULLNAME"), "<none>");
}

TEST_F(Madlibs, TheOwnerOnceFoundStaysForLaterCaptains) {
  addClass(321, qenCaptainInfo::getClassMetaSafe(), true);
  igSmartPointer<qenCaptainInfo> owner = captainNamed("Edward", "Teach");
  ASSERT_EQ(owner->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenCaptainInfo> crew = captainNamed("Israel", "Hands");
  crew->_ownerId = owner->getId();
  igSmartPointer<qenSOMadlibParameters> parameters = qenSOMadlibParameters::_instantiateRef();
  parameters->calculateParameters(crew.get());
  const std::string ownerName = argument(parameters.get(), "OWNERFULLNAME");
  EXPECT_NE(ownerName, "<none>");
  EXPECT_NE(ownerName.find("Teach"), std::string::npos);
  // A later captain without an owner still gets the first owner's name on this set.
  parameters->calculateParameters(captainNamed("Calico", "Jack").get());
  EXPECT_EQ(argument(parameters.get(), "OWNERFULLNAME"), ownerName);
  EXPECT_NE(argument(parameters.get(), "LASTNAME"), "Hands");

  // An id that names nothing: no owner, tried again next time.
  igSmartPointer<qenCaptainInfo> stray = captainNamed("Mary", "Read");
  stray->_ownerId = 0x7FFF00000001;
  igSmartPointer<qenSOMadlibParameters> other = qenSOMadlibParameters::_instantiateRef();
  other->calculateParameters(stray.get());
  EXPECT_EQ(argument(other.get(), "OWNERFULLNAME"), "<none>");
}

TEST_F(Madlibs, ANamedActorStandsForAnNpcArgumentAndTheNarratorOtherwise) {
  igSmartPointer<qenSOMadlibParameters> parameters = qenSOMadlibParameters::_instantiateRef();
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  qenStringKeyDescArgument* narrator = parameters->addNPCArgument("_NPC", desc.get());
  ASSERT_NE(narrator, nullptr);
  igSmartPointer<qenStringKeyDescArgument> expectedNarrator = qenStringKeyDesc::createNarratorArg("_NPC");
  EXPECT_STREQ(narrator->getFormat(), expectedNarrator->getFormat());

  parameters->calculateParameters(captainNamed("Anne", "Bonny").get());
  qenStringKeyDescArgument* npc = parameters->addNPCArgument("_NPC", desc.get());
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(desc->findByName("_NPC"), npc);  // replaced, not added twice
  EXPECT_STREQ(npc->getFormat(), parameters->getStringDesc()->findByName("FULLNAME")->getFormat());
  EXPECT_FALSE(npc->getIsFinal());
  EXPECT_EQ(npc->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(npc->getCharType(), qenEnums::CT_HUMAN);
  EXPECT_EQ(npc->getHonor(), qenEnums::HONOR_HIGH);
  EXPECT_EQ(npc->getAge(), 41);
  EXPECT_NE(parameters->getBaseArgument(), nullptr);
}

TEST_F(Madlibs, OnlyControlledObjectsAndPersonasGiveParameters) {
  igSmartPointer<qenSOMadlibParameters> parameters = qenSOMadlibParameters::_instantiateRef();
  parameters->calculateParameters(static_cast<const qenZoneObject*>(nullptr));
  EXPECT_EQ(parameters->getAge(), 30);
  igSmartPointer<qenPersona> persona = qenPersona::_instantiateRef();
  persona->setCitizenship(qenEnums::SPAIN);
  persona->setGender(qenEnums::MALE);
  persona->setAge(55);
  parameters->calculateParameters(persona.get());
  EXPECT_EQ(parameters->getNation(), qenEnums::SPAIN);
  EXPECT_EQ(parameters->getGender(), qenEnums::MALE);
  EXPECT_EQ(parameters->getAge(), 55);
  EXPECT_EQ(parameters->getDeclensionId(), 0);
}

TEST_F(Madlibs, AStagesMadlibsTravelAsTextsThenPatronThenPersona) {
  igSmartPointer<qenMissionMadlibs> madlibs = qenMissionMadlibs::_instantiateRef();
  madlibs->getStringDesc()->addStringLiteral("CARGO", "rum");
  madlibs->getPatronParams()->calculateParameters(captainNamed("Anne", "Bonny").get());
  igSmartPointer<qenPersona> persona = qenPersona::_instantiateRef();
  persona->setAge(70);
  madlibs->getPersonaParams()->calculateParameters(persona.get());

  CPackedData packed;
  madlibs->pack(&packed);
  CPackedData expected;
  madlibs->getStringDesc()->pack(&expected);
  madlibs->getPatronParams()->pack(&expected);
  madlibs->getPersonaParams()->pack(&expected);
  EXPECT_EQ(bytesOf(packed), bytesOf(expected));

  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenMissionMadlibs> back = qenMissionMadlibs::_instantiateRef();
  back->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  EXPECT_STREQ(back->getStringDesc()->findByName("CARGO")->getFormat(), "rum");
  EXPECT_EQ(back->getPatronParams()->getAge(), 41);
  EXPECT_EQ(argument(back->getPatronParams(), "LEVEL"), "12");
  EXPECT_EQ(back->getPersonaParams()->getAge(), 70);
}

}  // namespace madlibsTest
