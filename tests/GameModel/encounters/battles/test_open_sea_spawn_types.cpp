// Open-sea spawn types: loading through their nugget, finding by name, the qualifier ids derived
// on entering the database, and their class shape and replicated fields.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/battles/qenOpenSeaSpawnType.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace openSeaSpawnTypesTest {

class OpenSeaSpawnTypes : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(380, qenOpenSeaSpawnType::getClassMetaSafe(), true);
  }

  static std::vector<uint32_t> idsOf(const igUnsignedIntList* list) {
    std::vector<uint32_t> out;
    for (int i = 0; i < list->getCount(); ++i) out.push_back(list->get(i));
    return out;
  }

  TempDir dir;
};

TEST_F(OpenSeaSpawnTypes, TheNuggetLoadsTypesThatAreFoundByNameWithTheirQualifierIds) {
  dir.write("caribbean.ost",
            "<qenNamedStaticList>\n"
            "<qenOpenSeaSpawnType><name>Merchant Convoy</name>\n"
            "  <qualifiers><igStringRefList><e>Shallows</e><e>TradeRoute</e><e>Night</e></igStringRefList>"
            "</qualifiers>\n"
            "  <personaTableBr>convoy_br</personaTableBr><personaTableDu>convoy_du</personaTableDu>\n"
            "  <minSpawnLevel>5</minSpawnLevel><maxSpawnLevel>12</maxSpawnLevel>"
            "<spawnDistanceScalar>1.5</spawnDistanceScalar>\n"
            "</qenOpenSeaSpawnType>\n"
            "<qenOpenSeaSpawnType><name>Lone Raider</name></qenOpenSeaSpawnType>\n"
            "</qenNamedStaticList>\n");
  igSmartPointer<qenOpenSeaSpawnTypeNugget> nugget = qenOpenSeaSpawnTypeNugget::_instantiateRef();
  nugget->setParam((dir.path() + "*.ost").c_str());
  ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr)) << LogCapture::dump();
  EXPECT_EQ(qenOpenSeaSpawnType::find("Merchant Convoy"), nullptr) << "not in the database before initialising";
  ASSERT_TRUE(nugget->initFromNugget(nullptr)) << LogCapture::dump();

  const qenOpenSeaSpawnType* convoy = qenOpenSeaSpawnType::find("merchant convoy");
  ASSERT_NE(convoy, nullptr) << "names are folded";
  EXPECT_EQ(convoy->getId(), (static_cast<int64_t>(380) << 32) | qenNamedStatic::getLocalIdFromName("Merchant Convoy"));
  EXPECT_EQ(idsOf(convoy->getQualifierNameIDs()),
            (std::vector<uint32_t>{makeStringID("Shallows"), makeStringID("TradeRoute"), makeStringID("Night")}));
  EXPECT_STREQ(convoy->getPersonaTableBr(), "convoy_br");
  EXPECT_STREQ(convoy->getPersonaTableDu(), "convoy_du");
  EXPECT_STREQ(convoy->getPersonaTableFr(), "");
  EXPECT_EQ(convoy->getMinSpawnLevel(), 5);
  EXPECT_EQ(convoy->getMaxSpawnLevel(), 12);
  EXPECT_FLOAT_EQ(convoy->getSpawnDistanceScalar(), 1.5f);

  const qenOpenSeaSpawnType* raider = qenOpenSeaSpawnType::find("Lone Raider");
  ASSERT_NE(raider, nullptr);
  EXPECT_FLOAT_EQ(raider->getSpawnDistanceScalar(), -1.0f) << "absent from the data: not set";
  EXPECT_EQ(raider->getQualifierNameIDs()->getCount(), 0);

  EXPECT_EQ(qenOpenSeaSpawnType::find("Ghost Fleet"), nullptr);
  EXPECT_EQ(qenOpenSeaSpawnType::find(nullptr), nullptr);
}

TEST_F(OpenSeaSpawnTypes, EnteringTheDatabaseAppendsToIdsAlreadyHeld) {
  igSmartPointer<qenOpenSeaSpawnType> type = qenOpenSeaSpawnType::_instantiateRef();
  type->setName("Pirate Hunters");
  type->getQualifiers()->append("Reef");
  type->getQualifierNameIDs()->append(7u);
  ASSERT_EQ(type->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(idsOf(type->getQualifierNameIDs()), (std::vector<uint32_t>{7u, makeStringID("Reef")}));
  EXPECT_EQ(qenOpenSeaSpawnType::find("Pirate Hunters"), type.get());
}

TEST_F(OpenSeaSpawnTypes, TheValueFieldsReplicateAndTheQualifierIdsAreNeverStoredOrPacked) {
  const qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(qenOpenSeaSpawnType::getClassTypeSafe());
  ASSERT_NE(classData, nullptr);
  expectReplicatedFieldsEndWith(
      classData, {"_name 1 1 1", "_personaTableBr 1 1 1", "_personaTableFr 1 1 1", "_personaTableSp 1 1 1",
                  "_personaTablePi 1 1 1", "_personaTablePE 1 1 1", "_personaTableDu 1 1 1", "_minSpawnLevel 1 1 1",
                  "_maxSpawnLevel 1 1 1", "_spawnDistanceScalar 1 1 1"});
  const igMetaObject* meta = qenOpenSeaSpawnType::getClassTypeSafe();
  // Engine lists are no shared objects: neither list gets a replicated entry of its own.
  EXPECT_EQ(classData->getField(meta->getMetaField("_qualifiers")), nullptr);
  EXPECT_EQ(classData->getField(meta->getMetaField("_qualifierNameIDs")), nullptr);
  EXPECT_TRUE(meta->getMetaField("_qualifiers")->isPersistent());
  EXPECT_FALSE(meta->getMetaField("_qualifierNameIDs")->isPersistent());
}

TEST(OpenSeaSpawnTypeRegistration, ClassesHaveTheirBasesAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string ref = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenOpenSeaSpawnType::getClassMetaSafe,
       "qenOpenSeaSpawnType",
       "qenNamedStatic",
       false,
       {"_qualifiers" + ref, "_personaTableBr:igStringMetaField", "_personaTableFr:igStringMetaField",
        "_personaTableSp:igStringMetaField", "_personaTablePi:igStringMetaField", "_personaTablePE:igStringMetaField",
        "_personaTableDu:igStringMetaField", "_minSpawnLevel:igIntMetaField", "_maxSpawnLevel:igIntMetaField",
        "_spawnDistanceScalar:igFloatMetaField", "_qualifierNameIDs" + ref}},
      {&qenOpenSeaSpawnTypeNugget::getClassMetaSafe, "qenOpenSeaSpawnTypeNugget", "qenNamedStaticNugget", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

}  // namespace openSeaSpawnTypesTest
