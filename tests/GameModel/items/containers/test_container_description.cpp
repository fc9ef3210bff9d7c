// Kinds of containers and who may change them: the categories a description takes, its equip
// slots as written in the container files, the owner's rights and a port warehouse's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/world/ControlledTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using qenEnums::CONTAINER_OP;
using qenEnums::EQUIP_LOCATION;
using qenEnums::InventoryCategory;

namespace containerDescriptionTest {

TEST(ContainerDescriptionRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenContainerDescription::getClassMetaSafe,
       "qenContainerDescription",
       "qenNamedStatic",
       false,
       {"_maxCount:igIntMetaField", "_maxWeight:igIntMetaField", "_locations:igObjectRefMetaField",
        "_locationSummary:igObjectRefMetaField", "_allowedTypes:igBoolArrayMetaField",
        "_uniqueContents:igBoolMetaField", "_allowAuction:igBoolMetaField"}},
      {&qenContainerPermissions::getClassMetaSafe,
       "qenContainerPermissions",
       "qenSharedObject",
       false,
       {"_characterLocalID:igIntMetaField", "_remove:igBoolMetaField", "_add:igBoolMetaField", "_use:igBoolMetaField",
        "_onPlayer:igBoolMetaField"}},
      {&qenPortContainerPermissions::getClassMetaSafe,
       "qenPortContainerPermissions",
       "qenContainerPermissions",
       false,
       {"_portName:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class ContainerDescription : public GameModelTest {
 protected:
  void TearDown() override {
    types.clear();
    GameModelTest::TearDown();
  }
  const qenInventoryType* typeOf(InventoryCategory category) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setCategory(category);
    types.push_back(type);
    return type.get();
  }
  static igSmartPointer<qenContainerDescription> allowing(std::initializer_list<InventoryCategory> categories) {
    igSmartPointer<qenContainerDescription> description = qenContainerDescription::_instantiateRef();
    for (InventoryCategory category : categories) description->setCategoryAllowed(category, true);
    return description;
  }

  std::vector<igSmartPointer<qenInventoryType>> types;
};

TEST_F(ContainerDescription, EveryDeclaredFieldReplicatesButTheSlotSummaryOfTheFiles) {
  addClass(423, qenContainerDescription::getClassMetaSafe());
  addClass(424, qenContainerPermissions::getClassMetaSafe());
  addClass(425, qenPortContainerPermissions::getClassMetaSafe());
  expectReplicatedFieldsEndWith(qenSharedObject::getClassSharedMeta(qenContainerDescription::getClassTypeSafe()),
                                {"_name 1 1 1", "_maxCount 1 1 1", "_maxWeight 1 1 1", "_locations 1 1 1",
                                 "_allowedTypes 1 1 1", "_uniqueContents 1 1 1", "_allowAuction 1 1 1"});
  const std::vector<std::string> rights = {"_characterLocalID 1 1 1", "_remove 1 1 1", "_add 1 1 1", "_use 1 1 1",
                                           "_onPlayer 1 1 1"};
  expectReplicatedFieldsEndWith(qenSharedObject::getClassSharedMeta(qenContainerPermissions::getClassTypeSafe()),
                                rights);
  std::vector<std::string> portRights = rights;
  portRights.push_back("_portName 1 1 1");
  expectReplicatedFieldsEndWith(qenSharedObject::getClassSharedMeta(qenPortContainerPermissions::getClassTypeSafe()),
                                portRights);
}

TEST_F(ContainerDescription, OnlyTheAllowedCategoriesFromCargoToStoreGoodsGetIn) {
  igSmartPointer<qenContainerDescription> hold = allowing({qenEnums::CARGO, qenEnums::RECIPE});
  igSmartPointer<qenContainerDescription> everything =
      allowing({qenEnums::CARGO, qenEnums::PERSONAL, qenEnums::SKILL, qenEnums::RECIPE, qenEnums::BURDEN,
                qenEnums::INSTAUSE, qenEnums::ACCOLADE, qenEnums::RMT});
  struct Row {
    int category;
    bool inHold;
    bool inEverything;
  };
  const Row rows[] = {{-1, false, false}, {0, true, true},   {1, false, true},    {3, true, true},
                      {7, false, true},   {8, false, false}, {-100, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE("category " + std::to_string(row.category));
    const auto category = static_cast<InventoryCategory>(row.category);
    EXPECT_EQ(hold->categoryIsAllowed(category), row.inHold);
    EXPECT_EQ(everything->categoryIsAllowed(category), row.inEverything);
    EXPECT_EQ(hold->typeIsAllowed(typeOf(category)), row.inHold);
    EXPECT_EQ(everything->typeIsAllowed(typeOf(category)), row.inEverything);
  }
  EXPECT_FALSE(everything->typeIsAllowed(nullptr));

  EXPECT_TRUE(hold->hasCommonAllowedType(everything.get()));
  EXPECT_TRUE(hold->hasCommonAllowedType(allowing({qenEnums::RECIPE}).get()));
  EXPECT_FALSE(hold->hasCommonAllowedType(allowing({qenEnums::PERSONAL, qenEnums::RMT}).get()));
  EXPECT_FALSE(hold->hasCommonAllowedType(allowing({}).get()));
  EXPECT_FALSE(hold->hasCommonAllowedType(nullptr));
}

TEST_F(ContainerDescription, AFileDescriptionSpellsItsSlotSummaryOutWhenItIsStored) {
  addClass(420, qenContainerDescription::getClassMetaSafe());
  igSmartPointer<igObject> read = readObjectFromXMLString(
      "<qenContainerDescription>\n"
      "\t<name>Outfitting</name>\n"
      "\t<maxCount>6</maxCount>\n"
      "\t<maxWeight>-1</maxWeight>\n"
      "\t<locationSummary>\n"
      "\t\t<qenEquipLocationList>\n"
      "\t\t\t<qenEquipLocation>\n\t\t\t\t<locationType>LOC_GUNS</locationType>\n\t\t\t\t<count>4</count>\n"
      "\t\t\t</qenEquipLocation>\n"
      "\t\t\t<qenEquipLocation>\n\t\t\t\t<locationType>LOC_SAILS</locationType>\n\t\t\t\t<count>2</count>\n"
      "\t\t\t</qenEquipLocation>\n"
      "\t\t</qenEquipLocationList>\n"
      "\t</locationSummary>\n"
      "\t<allowedTypes>0 1 0 0 0 0 0 1</allowedTypes>\n"
      "\t<allowAuction>true</allowAuction>\n"
      "</qenContainerDescription>\n");
  igSmartPointer<qenContainerDescription> outfitting = qenContainerDescription::dynamicCast(read.get());
  ASSERT_NE(outfitting, nullptr) << LogCapture::dump();
  EXPECT_EQ(outfitting->getMaxCount(), 6);
  EXPECT_EQ(outfitting->getMaxWeight(), -1);
  EXPECT_TRUE(outfitting->getAllowAuction());
  EXPECT_FALSE(outfitting->getUniqueContents());
  EXPECT_TRUE(outfitting->categoryIsAllowed(qenEnums::PERSONAL));
  EXPECT_TRUE(outfitting->categoryIsAllowed(qenEnums::RMT));
  EXPECT_FALSE(outfitting->categoryIsAllowed(qenEnums::CARGO));
  EXPECT_EQ(outfitting->getLocationCount(), 0) << "the slots are spelt out when the description is stored";

  outfitting->addToDatabase(-1);
  ASSERT_EQ(outfitting->getLocationCount(), 6);
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_EQ(outfitting->getLocationType(slot), slot < 4 ? qenEnums::LOC_GUNS : qenEnums::LOC_SAILS) << slot;
  outfitting->preAddToDatabase();
  EXPECT_EQ(outfitting->getLocationCount(), 6) << "a second pass adds nothing";

  // Slots written out in the file win over the summary.
  igSmartPointer<qenContainerDescription> written = qenContainerDescription::_instantiateRef();
  written->appendLocation(qenEnums::LOC_HULL);
  igSmartPointer<qenEquipLocation> guns = qenEquipLocation::_instantiateRef();
  written->getLocationSummary()->append(guns.get());
  written->preAddToDatabase();
  ASSERT_EQ(written->getLocationCount(), 1);
  EXPECT_EQ(written->getLocationType(0), qenEnums::LOC_HULL);
}

TEST_F(ContainerDescription, ATemporaryHandSlotTakesEitherHandButAMainHandSlotOnlyItsOwn) {
  igSmartPointer<qenContainerDescription> avatar = qenContainerDescription::_instantiateRef();
  for (EQUIP_LOCATION location : {qenEnums::LOC_AVATAR_MAINHAND, qenEnums::LOC_AVATAR_TEMP})
    avatar->appendLocation(location);
  struct Row {
    int slot;
    EQUIP_LOCATION location;
    bool fits;
  };
  const Row rows[] = {
      {0, qenEnums::LOC_AVATAR_MAINHAND, true}, {0, qenEnums::LOC_AVATAR_OFFHAND, false},
      {1, qenEnums::LOC_AVATAR_MAINHAND, true}, {1, qenEnums::LOC_AVATAR_OFFHAND, true},
      {1, qenEnums::LOC_AVATAR_TEMP, true},     {1, qenEnums::LOC_GUNS, false},
      {0, qenEnums::LOC_UNKNOWN, false},        {2, qenEnums::LOC_AVATAR_MAINHAND, false},
      {-1, qenEnums::LOC_UNKNOWN, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(avatar->canEquip(row.slot, row.location), row.fits)
        << "slot " << row.slot << " location " << row.location;

  EXPECT_EQ(avatar->getLocationType(-1), qenEnums::LOC_UNKNOWN);
  EXPECT_EQ(avatar->getLocationType(avatar->getLocationCount()), qenEnums::LOC_UNKNOWN);
  EXPECT_EQ(avatar->findFirstLocation(qenEnums::LOC_AVATAR_TEMP), 1);
  EXPECT_EQ(avatar->findFirstLocation(qenEnums::LOC_AVATAR_OFFHAND), -1);
  EXPECT_TRUE(avatar->canEquip(qenEnums::LOC_AVATAR_OFFHAND)) << "through the temporary slot";
  EXPECT_FALSE(avatar->canEquip(qenEnums::LOC_GUNS));
  EXPECT_FALSE(avatar->canEquip(qenEnums::LOC_UNKNOWN));
}

class ContainerPermissions : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    previousRooms = qenRoomMgrBase::getInstance();
    owner = qenCharacter::_instantiateRef();
    owner->setLocalId(7);
    stranger = qenCharacter::_instantiateRef();
    stranger->setLocalId(8);
  }
  void TearDown() override {
    qenRoomMgrBase::setInstance(previousRooms.get());
    previousRooms = nullptr;
    owner = nullptr;
    stranger = nullptr;
    GameModelTest::TearDown();
  }

  igSmartPointer<qenRoomMgrBase> previousRooms;
  igSmartPointer<qenCharacter> owner;
  igSmartPointer<qenCharacter> stranger;
};

TEST_F(ContainerPermissions, TheOwnerNeedsTheRightTheOperationAsksFor) {
  enum Who { Nobody, Stranger, Owner };
  struct Row {
    Who who;
    bool remove, add, use;
    CONTAINER_OP operation;
    ErrorCode::Value expected;
  };
  const Row rows[] = {
      {Nobody, true, true, true, qenEnums::CONTOP_ADDITEM, ErrorCode::ContainerNotOwned},
      {Nobody, true, true, true, qenEnums::CONTOP_UNKNOWN, ErrorCode::ContainerNotOwned},
      {Stranger, true, true, true, qenEnums::CONTOP_REMOVEITEM, ErrorCode::ContainerNotOwned},
      {Owner, true, true, true, qenEnums::CONTOP_USEITEM, ErrorCode::None},
      {Owner, true, true, false, qenEnums::CONTOP_USEITEM, ErrorCode::InvalidOperation},
      {Owner, true, true, false, qenEnums::CONTOP_ADDITEM, ErrorCode::None},
      {Owner, true, false, true, qenEnums::CONTOP_ADDITEM, ErrorCode::InvalidOperation},
      {Owner, false, true, true, qenEnums::CONTOP_REMOVEITEM, ErrorCode::InvalidOperation},
      {Owner, false, false, false, qenEnums::CONTOP_UNKNOWN, ErrorCode::None},
      {Owner, false, false, false, qenEnums::CONTOP_MAX, ErrorCode::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("row " + std::to_string(&row - rows));
    igSmartPointer<qenContainerPermissions> rights = qenContainerPermissions::create(7, true);
    rights->setRemove(row.remove);
    rights->setAdd(row.add);
    rights->setUse(row.use);
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    if (row.who != Nobody) context->setCharacter(row.who == Owner ? owner.get() : stranger.get());
    EXPECT_EQ(rights->checkOperation(context.get(), row.operation), row.expected);
  }
  igSmartPointer<qenContainerPermissions> rights = qenContainerPermissions::create(7, true);
  EXPECT_EQ(rights->checkOperation(nullptr, qenEnums::CONTOP_ADDITEM), ErrorCode::ContainerNotOwned);
}

TEST_F(ContainerPermissions, ANewRecordHasEveryRightAndACopyTakesOwnerAndFlags) {
  igSmartPointer<qenContainerPermissions> fresh = qenContainerPermissions::_instantiateRef();
  EXPECT_EQ(fresh->getOwnerID(), 0);
  EXPECT_TRUE(fresh->getRemove() && fresh->getAdd() && fresh->getUse() && fresh->isOnPlayer());

  igSmartPointer<qenContainerPermissions> npc = qenContainerPermissions::create(12, false);
  EXPECT_EQ(npc->getOwnerID(), 12);
  EXPECT_FALSE(npc->isOnPlayer());
  EXPECT_TRUE(npc->getRemove() && npc->getAdd() && npc->getUse());
  npc->setAdd(false);
  npc->setUse(false);

  fresh->copy(npc.get());
  EXPECT_EQ(fresh->getCharacterLocalID(), 12);
  EXPECT_TRUE(fresh->getRemove());
  EXPECT_FALSE(fresh->getAdd());
  EXPECT_FALSE(fresh->getUse());
  EXPECT_FALSE(fresh->isOnPlayer());
}

TEST_F(ContainerPermissions, APortWarehouseIsUsedOnlyByItsOwnerOnFootInThatPort) {
  enum Zone { NoRooms, NoInfo, PortRoyal, Tortuga };
  enum Body { NoBody, Ship, Avatar };
  struct Row {
    const char* what;
    Zone zone;
    Body body;
    bool isOwner;
    bool add;
    ErrorCode::Value expected;
  };
  const Row rows[] = {
      {"on foot in the port, other letter case", PortRoyal, Avatar, true, true, ErrorCode::None},
      {"at sea off the port", PortRoyal, Ship, true, true, ErrorCode::PresenceNotInPort},
      {"on foot in another port", Tortuga, Avatar, true, true, ErrorCode::PresenceNotInPort},
      {"controlling nothing", PortRoyal, NoBody, true, true, ErrorCode::PresenceNotInPort},
      {"without a room manager", NoRooms, Avatar, true, true, ErrorCode::PresenceNotInPort},
      {"in a zone without information", NoInfo, Avatar, true, true, ErrorCode::PresenceNotInPort},
      {"a stranger in the port", PortRoyal, Avatar, false, true, ErrorCode::ContainerNotOwned},
      {"the owner without the right, at sea", Tortuga, Ship, true, false, ErrorCode::InvalidOperation},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
    if (row.zone == PortRoyal || row.zone == Tortuga) {
      igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
      info->setLandmarkName(row.zone == PortRoyal ? "PORT royal" : "Tortuga");
      rooms->setInfo(info.get());
    }
    qenRoomMgrBase::setInstance(row.zone == NoRooms ? nullptr : rooms.get());
    igSmartPointer<qenProbeControlled> body = qenProbeControlled::_instantiateRef();
    body->controlType = row.body == Avatar ? qenEnums::ACTOR_AVATAR : qenEnums::ACTOR_SHIP;

    igSmartPointer<qenPortContainerPermissions> warehouse = qenPortContainerPermissions::_instantiateRef();
    warehouse->setCharacterLocalID(7);
    warehouse->setPortName("Port Royal");
    warehouse->setAdd(row.add);
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    context->setCharacter(row.isOwner ? owner.get() : stranger.get());
    if (row.body != NoBody) context->setControlledObj(body.get());
    EXPECT_EQ(warehouse->checkOperation(context.get(), qenEnums::CONTOP_ADDITEM), row.expected);
    context->setControlledObj(nullptr);
  }
}

}  // namespace containerDescriptionTest
