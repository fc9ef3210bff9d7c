// Society warehouses: who of a society may change one, the per-role access overrides with their
// role indexes (member role -1, untracked roles, growth up to the role limit), and the warehouse
// list kept in signed id order.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/lists/qenSocietyPortContainerList.h"
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "ModelBase/config/qenChatConfig.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/world/ControlledTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace societyWarehousesTest {

using Access = qenEnums::CONTAINER_ACCESS;
constexpr Access kUnknown = qenEnums::CONTAINER_ACCESS_UNKNOWN;
constexpr Access kHidden = qenEnums::CONTAINER_ACCESS_HIDDEN;
constexpr Access kView = qenEnums::CONTAINER_ACCESS_VIEW;
constexpr Access kDeposit = qenEnums::CONTAINER_ACCESS_DEPOSIT;
constexpr Access kModify = qenEnums::CONTAINER_ACCESS_MODIFY;

TEST(SocietyWarehouseRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string ref = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenSocietyPortContainer::getClassMetaSafe, "qenSocietyPortContainer", "qenSharedContainer", false, {}},
      {&qenSocietyPortContainerPermissions::getClassMetaSafe,
       "qenSocietyPortContainerPermissions",
       "qenContainerPermissions",
       false,
       {"_societyID:igLongMetaField"}},
      {&qenServerSocietyPortContainerPermissions::getClassMetaSafe,
       "qenServerSocietyPortContainerPermissions",
       "qenSocietyPortContainerPermissions",
       false,
       {}},
      {&qenSocietyPortContainerOverrides::getClassMetaSafe,
       "qenSocietyPortContainerOverrides",
       "qenSharedObject",
       false,
       {}},
      {&qenSocietyPortContainerList::getClassMetaSafe,
       "qenSocietyPortContainerList",
       "qenSharedStupidObjectList",
       false,
       {"_listenToChildren:igBoolMetaField"}},
      {&qenSocietyPortContainerListType::getClassMetaSafe,
       "qenSocietyPortContainerListType",
       "igObjectList",
       false,
       {}},
      {&qenSocietyPortContainerListList::getClassMetaSafe,
       "qenSocietyPortContainerListList",
       "igObjectList",
       false,
       {}},
      {&qenSocietyPortContainerOverridesList::getClassMetaSafe,
       "qenSocietyPortContainerOverridesList",
       "qenSharedStupidObjectList",
       false,
       {"_memberOverrides" + ref}},
      {&qenSocietyPortContainerOverridesUnsharedList::getClassMetaSafe,
       "qenSocietyPortContainerOverridesUnsharedList",
       "igObjectList",
       false,
       {"_memberOverrides" + ref}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  EXPECT_EQ(qenSocietyPortContainerListType::getClassMetaSafe()->getElementType(),
            qenSocietyPortContainer::getClassMetaSafe());

  igSmartPointer<qenSocietyPortContainerPermissions> permissions =
      qenSocietyPortContainerPermissions::_instantiateRef();
  EXPECT_EQ(permissions->getSocietyID(), -1);
  igSmartPointer<qenSocietyPortContainerOverridesList> overrides =
      qenSocietyPortContainerOverridesList::_instantiateRef();
  EXPECT_NE(overrides->getMemberOverrides(), nullptr) << "a society starts with its member overrides";
  EXPECT_EQ(overrides->getCount(), 0);
}

TEST_F(GameModelTest, WarehouseRecordsReplicateTheirFieldsButTheListensFlagStaysLocal) {
  libGameModel_arkRegister();
  expectReplicatedFieldsEndWith(
      addClass(416, qenSocietyPortContainerPermissions::getClassMetaSafe()),
      {"_characterLocalID 1 1 1", "_remove 1 1 1", "_add 1 1 1", "_use 1 1 1", "_onPlayer 1 1 1", "_societyID 1 1 1"});
  expectReplicatedFieldsEndWith(addClass(419, qenSocietyPortContainerOverridesList::getClassMetaSafe()),
                                {"_memberOverrides 1 1 1"});
  const std::vector<std::string> list =
      replicatedFieldsOf(addClass(417, qenSocietyPortContainerList::getClassMetaSafe()));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back(), "_listenToChildren 0 1 0");
}

// --- who may change a warehouse ------------------------------------------------------------------------

class WarehousePermissions : public GameModelTest {
 protected:
  static constexpr int64_t kSociety = 0x1234567890LL;

  // Parameters of a character of `society` (none when society is 0) controlling an actor of
  // `actor` (none for ACTOR_NONE).
  igSmartPointer<qenRuleParameters> asker(int64_t society, qenEnums::ACTOR_TYPE actor) {
    igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
    if (society != 0) {
      igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
      character->setLocalId(31);
      character->getCaptainInfo()->setOrgID(qenEnums::ORG_SOCIETY, society);
      parameters->setCharacter(character.get());
    }
    if (actor != qenEnums::ACTOR_NONE) {
      igSmartPointer<qenProbeControlled> controlled = qenProbeControlled::_instantiateRef();
      controlled->controlType = actor;
      parameters->setControlledObj(controlled.get());
    }
    return parameters;
  }
};

TEST_F(WarehousePermissions, OnlyMembersOnFootInThePortWithTheRightMayChangeAWarehouse) {
  struct Case {
    const char* what;
    int64_t society;
    qenEnums::ACTOR_TYPE actor;
    bool add, remove, use;
    qenEnums::CONTAINER_OP op;
    Error expected;
  };
  const auto addItem = qenEnums::CONTOP_ADDITEM;
  const auto removeItem = qenEnums::CONTOP_REMOVEITEM;
  const auto useItem = qenEnums::CONTOP_USEITEM;
  const int64_t other = kSociety + 1;
  const Case cases[] = {
      {"no character", 0, qenEnums::ACTOR_AVATAR, true, true, true, addItem, ErrorCode::ContainerNotOwned},
      {"another society", other, qenEnums::ACTOR_AVATAR, true, true, true, addItem, ErrorCode::ContainerNotOwned},
      {"another society at sea", other, qenEnums::ACTOR_SHIP, true, true, true, useItem, ErrorCode::ContainerNotOwned},
      {"no society", -1, qenEnums::ACTOR_AVATAR, true, true, true, addItem, ErrorCode::ContainerNotOwned},
      {"at sea adds", kSociety, qenEnums::ACTOR_SHIP, true, true, true, addItem, ErrorCode::PresenceNotInPort},
      {"at sea removes", kSociety, qenEnums::ACTOR_SHIP, true, true, true, removeItem, ErrorCode::PresenceNotInPort},
      {"at sea uses", kSociety, qenEnums::ACTOR_SHIP, true, true, true, useItem, ErrorCode::PresenceNotInPort},
      {"in a fort", kSociety, qenEnums::ACTOR_FORT, true, true, true, addItem, ErrorCode::PresenceNotInPort},
      {"controlling nothing", kSociety, qenEnums::ACTOR_NONE, true, true, true, addItem, ErrorCode::PresenceNotInPort},
      {"at sea without rights", kSociety, qenEnums::ACTOR_SHIP, false, false, false, addItem,
       ErrorCode::PresenceNotInPort},
      {"adds", kSociety, qenEnums::ACTOR_AVATAR, true, false, false, addItem, ErrorCode::None},
      {"adds without the right", kSociety, qenEnums::ACTOR_AVATAR, false, true, true, addItem,
       ErrorCode::InvalidOperation},
      {"removes", kSociety, qenEnums::ACTOR_AVATAR, false, true, false, removeItem, ErrorCode::None},
      {"removes without the right", kSociety, qenEnums::ACTOR_AVATAR, true, false, true, removeItem,
       ErrorCode::InvalidOperation},
      {"uses", kSociety, qenEnums::ACTOR_AVATAR, false, false, true, useItem, ErrorCode::None},
      {"uses without the right", kSociety, qenEnums::ACTOR_AVATAR, true, true, false, useItem,
       ErrorCode::InvalidOperation},
      {"another operation", kSociety, qenEnums::ACTOR_AVATAR, false, false, false, qenEnums::CONTOP_UNKNOWN,
       ErrorCode::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    igSmartPointer<qenRuleParameters> parameters = asker(c.society, c.actor);
    for (const bool server : {false, true}) {
      igSmartPointer<qenSocietyPortContainerPermissions> permissions =
          qenSocietyPortContainerPermissions::_instantiateRef();
      if (server)
        permissions = igSmartPointer<qenServerSocietyPortContainerPermissions>(
            qenServerSocietyPortContainerPermissions::_instantiateRef());
      permissions->setSocietyID(kSociety);
      permissions->setCharacterLocalID(999);  // the owning character plays no part
      permissions->setAdd(c.add);
      permissions->setRemove(c.remove);
      permissions->setUse(c.use);
      EXPECT_EQ(permissions->checkOperation(parameters.get(), c.op), c.expected) << "server class " << server;
    }
  }
}

TEST_F(WarehousePermissions, AWarehouseAsksItsRecordAndWithoutOneBelongsToNobody) {
  igSmartPointer<qenSocietyPortContainer> warehouse = qenSocietyPortContainer::_instantiateRef();
  igSmartPointer<qenRuleParameters> member = asker(kSociety, qenEnums::ACTOR_AVATAR);
  EXPECT_EQ(warehouse->checkOperation(member.get(), qenEnums::CONTOP_ADDITEM), ErrorCode::ContainerNotOwned);
  igSmartPointer<qenSocietyPortContainerPermissions> permissions =
      qenSocietyPortContainerPermissions::_instantiateRef();
  permissions->setSocietyID(kSociety);
  permissions->setAdd(true);
  permissions->setRemove(false);
  warehouse->setContainerPermissions(permissions.get());
  EXPECT_EQ(warehouse->checkOperation(member.get(), qenEnums::CONTOP_ADDITEM), ErrorCode::None);
  EXPECT_EQ(warehouse->checkOperation(member.get(), qenEnums::CONTOP_REMOVEITEM), ErrorCode::InvalidOperation);
  igSmartPointer<qenRuleParameters> sailing = asker(kSociety, qenEnums::ACTOR_SHIP);
  EXPECT_EQ(warehouse->checkOperation(sailing.get(), qenEnums::CONTOP_ADDITEM), ErrorCode::PresenceNotInPort);
}

// --- one role's overrides ---------------------------------------------------------------------------------

class WarehouseOverrides : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(418, qenSocietyPortContainerOverrides::getClassMetaSafe());
    addClass(419, qenSocietyPortContainerOverridesList::getClassMetaSafe());
    log.clear();
  }
  void TearDown() override {
    held.clear();  // stored objects leave while their manager is still there
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenSocietyPortContainerOverrides> mapOf(std::initializer_list<std::pair<int, Access>> entries) {
    igSmartPointer<qenSocietyPortContainerOverrides> map = qenSocietyPortContainerOverrides::_instantiateRef();
    for (const auto& [id, access] : entries) (*map)[id] = access;
    map->setFlag(SO_UpdateDirty, false);
    return map;
  }
  static bool dirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }

  // A list of `roles` roles, role i mapping warehouse 100 + i to VIEW, in the database.
  igSmartPointer<qenSocietyPortContainerOverridesList> society(int roles) {
    igSmartPointer<qenSocietyPortContainerOverridesList> list = qenSocietyPortContainerOverridesList::_instantiateRef();
    list->addToDatabase(-1);
    for (int i = 0; i < roles; ++i) {
      igSmartPointer<qenSocietyPortContainerOverrides> role = mapOf({{100 + i, kView}});
      role->addToDatabase(-1);
      list->append(role.get(), false);
      held.push_back(role);
    }
    log.clear();
    return list;
  }
  std::vector<igSmartPointer<qenSocietyPortContainerOverrides>> held;
};

TEST_F(WarehouseOverrides, AnOverrideDecidesUnlessItIsUnknownOrMissing) {
  igSmartPointer<qenSocietyPortContainerOverrides> map = mapOf({{1, kHidden}, {2, kUnknown}, {0x1F, kModify}});
  EXPECT_EQ(map->getAccess(1, kView), kHidden) << "an override may lower the default";
  EXPECT_EQ(map->getAccess(2, kView), kView);
  EXPECT_EQ(map->getAccess(0x1F, kView), kModify);
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_FALSE(dirty(map.get())) << "reading marks nothing";

  // Missing ids are logged with the id as C's "%#X" prints it.
  const struct {
    int id;
    const char* printed;
  } missing[] = {{0, "0"}, {0x2A, "0X2A"}, {-1, "0XFFFFFFFF"}};
  for (const auto& m : missing) {
    log.clear();
    EXPECT_EQ(map->getAccess(m.id, kView), kView);
    EXPECT_TRUE(log.contains(std::string("qenSocietyPortContainerOverrides::getAccess: Could not find override for "
                                         "container ID ") +
                             m.printed + ", returning default access CONTAINER_ACCESS_VIEW."))
        << log.dump();
    EXPECT_EQ(log.count(LogSevDetail), 1);
  }
}

TEST_F(WarehouseOverrides, TheMaximumIsTheHighestLevelOfTheMap) {
  EXPECT_EQ(mapOf({})->getMaximumAccess(), kUnknown);
  EXPECT_EQ(mapOf({{4, kUnknown}})->getMaximumAccess(), kUnknown);
  EXPECT_EQ(mapOf({{4, kDeposit}, {5, kHidden}})->getMaximumAccess(), kDeposit);
  EXPECT_EQ(mapOf({{4, kHidden}})->getMaximumAccess(), kHidden);
}

TEST_F(WarehouseOverrides, SettingRemovingAndUpdatingChangeTheMapAndMarkItEvenWhenNothingChanges) {
  igSmartPointer<qenSocietyPortContainerOverrides> map = mapOf({{2, kDeposit}});
  map->setOverride(0x10, kView);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverrides::setOverride: Creating new override forcontainer ID "
                   "0X10, with value CONTAINER_ACCESS_VIEW."))
      << log.dump();
  log.clear();
  map->setOverride(0x10, kModify);
  EXPECT_EQ(log.lines().size(), 0u) << "an existing override changes silently";
  EXPECT_EQ(map->getAccess(0x10, kHidden), kModify);

  map->setFlag(SO_UpdateDirty, false);
  map->removeOverride(7);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverride::removeOverride: Could not find override for container "
                   "ID 0X7, ignoring."))
      << log.dump();
  EXPECT_TRUE(dirty(map.get()));
  EXPECT_EQ(map->size(), 2u);
  map->removeOverride(0x10);
  EXPECT_EQ(map->size(), 1u);

  igSmartPointer<qenSocietyPortContainerOverrides> target = mapOf({{1, kModify}, {2, kDeposit}});
  target->update(mapOf({{1, kView}}).get());
  EXPECT_EQ(target->getAccess(1, kHidden), kView);
  EXPECT_EQ(target->getAccess(2, kHidden), kDeposit);
  target->setFlag(SO_UpdateDirty, false);
  target->update(nullptr);
  target->update(mapOf({}).get());
  EXPECT_FALSE(dirty(target.get())) << "nothing to take marks nothing";
}

// --- one society's overrides --------------------------------------------------------------------------------

TEST_F(WarehouseOverrides, SettingAnOverrideForAnUntrackedRoleGrowsTheListWithStoredFillers) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(3);
  list->setOverride(5, 0x40, kDeposit);
  ASSERT_EQ(list->getCount(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list->get(i), held[static_cast<size_t>(i)].get());
  for (int i = 3; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(list->get(i), nullptr);
    EXPECT_NE(list->get(i)->getLocalId(), -1) << "fillers are in the database";
    EXPECT_EQ(list->get(i)->getParent(), list.get());
  }
  EXPECT_EQ(list->get(3)->size(), 0u);
  EXPECT_EQ(list->get(4)->size(), 0u);
  EXPECT_EQ(list->get(5)->getAccess(0x40, kHidden), kDeposit);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::setOverride: Increasing size of overrides list to "
                   "include role index 5 when setting override access for container 0X40."))
      << log.dump();
}

TEST_F(WarehouseOverrides, SettingAnUntrackedRolesOverridesFillsTheGapAndAppendsThemUnstored) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(3);
  igSmartPointer<qenSocietyPortContainerOverrides> given = mapOf({{9, kModify}});
  list->setRoleOverrides(5, given.get());
  ASSERT_EQ(list->getCount(), 6);
  EXPECT_EQ(list->get(5), given.get());
  EXPECT_EQ(given->getLocalId(), -1) << "the caller stores what it hands over";
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(list->get(i)->size(), 0u);
    EXPECT_NE(list->get(i)->getLocalId(), -1);
  }
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::setRoleOverrides: Setting overrides for role 5 "
                   "which is not tracked in overrides list, adding role to overrides list."));

  // A tracked role's entry is replaced in place; the member role's is held apart.
  igSmartPointer<qenSocietyPortContainerOverrides> replacement = mapOf({});
  list->setRoleOverrides(1, replacement.get());
  EXPECT_EQ(list->get(1), replacement.get());
  EXPECT_EQ(list->getCount(), 6);
  igSmartPointer<qenSocietyPortContainerOverrides> members = mapOf({{3, kView}});
  list->setFlag(SO_UpdateDirty, false);
  list->setRoleOverrides(-1, members.get());
  EXPECT_EQ(list->getMemberOverrides(), members.get());
  EXPECT_TRUE(dirty(list.get()));
  EXPECT_EQ(list->getRoleOverrides(-1).get(), members.get());
  EXPECT_EQ(list->getCount(), 6);
}

TEST_F(WarehouseOverrides, QueriesAndRemovalsNeverGrowTheList) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(3);
  igSmartPointer<qenSocietyPortContainerOverrides> untracked = list->getRoleOverrides(5);
  ASSERT_NE(untracked, nullptr);
  EXPECT_EQ(untracked->size(), 0u);
  EXPECT_EQ(untracked->getParent(), nullptr);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::getRoleOverrides: Getting overrides for role 5 "
                   "which is not tracked in overrides list, returning empty overrides."));
  EXPECT_EQ(list->getRoleOverrides(1).get(), held[1].get());
  const qenSocietyPortContainerOverridesList* constant = list.get();
  EXPECT_EQ(constant->getRoleOverrides(2).get(), held[2].get());
  log.clear();
  EXPECT_NE(list->getRoleOverrides(-2), nullptr);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::getRoleOverrides: Invalid role index -2 when "
                   "requesting overrides for specific role, returning empty overrides."));
  EXPECT_EQ(log.count(LogSevError), 1);

  log.clear();
  list->removeOverride(5, 0x65);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::removeOverride: Invalid role index 5 when removing "
                   "override access for container 0X65, ignoring."));
  EXPECT_EQ(log.count(LogSevError), 1);
  EXPECT_EQ(list->getAccess(5, 0x65, kView), kView);
  EXPECT_EQ(list->getMaximumAccess(5), kUnknown);
  EXPECT_EQ(list->getCount(), 3);
  list->removeOverride(1, 101);
  EXPECT_EQ(held[1]->size(), 0u);
}

TEST_F(WarehouseOverrides, AccessQuestionsWalkTheRoleIndexesInOrder) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(3);
  list->set(2, nullptr, false, false);
  list->getMemberOverrides()->setOverride(0x50, kDeposit);
  log.clear();
  const struct {
    int role;
    int container;
    Access expected;
    LogItemSeverityLevel severity;  // LogSevNone: no line
    const char* line;
  } cases[] = {
      {-2, 0x65, kHidden, LogSevError,
       "qenSocietyPortContainerOverridesList::getAccess: Invalid role index -2 when getting override access for "
       "container 0X65, returning default access CONTAINER_ACCESS_HIDDEN."},
      {3, 0x65, kHidden, LogSevDetail,
       "qenSocietyPortContainerOverridesList::getAccess: Getting access override for container 0X65 with role index 3 "
       "which is not tracked in overrides list, returning default access CONTAINER_ACCESS_HIDDEN."},
      {2, 0x65, kHidden, LogSevDetail,
       "qenSocietyPortContainerOverridesList::getAccess: Got NULL qenSocietyPortContainerOverrides for role index 2 "
       "when getting override access for container 0X65, returning default access CONTAINER_ACCESS_HIDDEN."},
      {1, 101, kView, LogSevNone, ""},
      {-1, 0x50, kDeposit, LogSevNone, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    log.clear();
    EXPECT_EQ(list->getAccess(c.role, c.container, kHidden), c.expected);
    if (c.severity == LogSevNone) {
      EXPECT_EQ(log.lines().size(), 0u) << log.dump();
    } else {
      ASSERT_EQ(log.lines().size(), 1u) << log.dump();
      EXPECT_EQ(log.lines()[0].text, c.line);
      EXPECT_EQ(log.lines()[0].severity, c.severity);
    }
  }

  log.clear();
  EXPECT_EQ(list->getMaximumAccess(2), kUnknown);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::getMaximumAccess: Got NULL "
                   "qenSocietyPortContainerOverrides for role index 2 when getting maximum override access, "
                   "returning unknown access."));
  EXPECT_EQ(list->getMaximumAccess(-2), kUnknown);
  EXPECT_EQ(list->getMaximumAccess(0), kView);
  EXPECT_EQ(list->getMaximumAccess(-1), kDeposit);

  log.clear();
  list->setOverride(2, 0x65, kView);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::setOverride: Got NULL "
                   "qenSocietyPortContainerOverrides for role index 2 when setting override access for "
                   "container 0X65, ignoring."));
  EXPECT_EQ(log.count(LogSevAssert), 1);
}

TEST_F(WarehouseOverrides, RemovingARoleMovesTheLaterRolesDownAndTheMemberRoleStays) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(3);
  list->removeRole(1);
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_EQ(list->get(0), held[0].get());
  EXPECT_EQ(list->get(1), held[2].get());
  EXPECT_NE(held[1]->getLocalId(), -1) << "a removed role's map stays in the database";
  EXPECT_EQ(held[1]->getParent(), nullptr);

  qenSocietyPortContainerOverrides* members = list->getMemberOverrides();
  list->removeRole(-1);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::removeRole: Invalid role index -1 when removing role "
                   "from overrides list, ignoring."));
  EXPECT_EQ(list->getMemberOverrides(), members);
  list->removeRole(2);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::removeRole: Removing role index 2 which is not "
                   "tracked in overrides list, ignoring."));
  EXPECT_EQ(list->getCount(), 2);
}

TEST_F(WarehouseOverrides, AWarehouseThatGoesAwayLeavesEveryRoleAndTheMembers) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(3);
  for (int role : {-1, 0, 2}) list->setOverride(role, 0x77, kModify);
  list->set(1, nullptr, false, false);
  for (int role : {0, 2}) list->get(role)->setFlag(SO_UpdateDirty, false);
  held[1]->setFlag(SO_UpdateDirty, false);
  log.clear();
  list->removeContainer(0x77);
  EXPECT_EQ(list->get(0)->find(0x77), list->get(0)->end());
  EXPECT_EQ(list->get(2)->find(0x77), list->get(2)->end());
  EXPECT_EQ(list->getMemberOverrides()->size(), 0u);
  EXPECT_EQ(held[0]->size(), 1u) << "other warehouses stay";
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::removeContainer: Got NULL "
                   "qenSocietyPortContainerOverrides for role index 1 when removing container 0X77, skipping."));

  // Maps without the warehouse log at detail severity and are still marked.
  log.clear();
  for (int role : {0, 2}) list->get(role)->setFlag(SO_UpdateDirty, false);
  list->removeContainer(0x77);
  EXPECT_EQ(log.count("Could not find override for container ID 0X77, ignoring."), 3);
  EXPECT_EQ(log.count(LogSevDetail), 3);
  for (int role : {0, 2}) EXPECT_TRUE(dirty(list->get(role)));
}

TEST_F(WarehouseOverrides, RoleIndexesAtOrAboveTheRoleLimitAreRefusedInsteadOfGrowingTheList) {
  igSmartPointer<qenSocietyPortContainerOverridesList> list = society(1);
  // Without a configuration the configured default (25 roles) holds.
  list->setOverride(25, 1, kView);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::setOverride: Invalid role index 25 when setting "
                   "override access for container 0X1, ignoring."))
      << log.dump();
  list->setRoleOverrides(0x7FFFFFFF, mapOf({}).get());
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::setRoleOverrides: Invalid role index 2147483647 when "
                   "setting overrides for specific role, ignoring."));
  EXPECT_EQ(log.count(LogSevError), 2);
  EXPECT_EQ(list->getCount(), 1);
  list->setOverride(24, 1, kView);
  EXPECT_EQ(list->getCount(), 25);

  const igSmartPointer<qenChatConfig> previous = qenChatConfig::getInstance();
  igSmartPointer<qenChatConfig> config = qenChatConfig::_instantiateRef();
  config->_societyRoleMaxCount = 4;
  qenChatConfig::initialize(config.get());
  igSmartPointer<qenSocietyPortContainerOverridesList> small = society(2);
  small->setRoleOverrides(4, mapOf({}).get());
  EXPECT_EQ(small->getCount(), 2);
  small->setRoleOverrides(3, mapOf({}).get());
  EXPECT_EQ(small->getCount(), 4);
  qenChatConfig::initialize(previous.get());
}

TEST_F(WarehouseOverrides, ThePlainTwinGrowsWithNullEntriesAndAnswersAlike) {
  igSmartPointer<qenSocietyPortContainerOverridesUnsharedList> list =
      qenSocietyPortContainerOverridesUnsharedList::_instantiateRef();
  igSmartPointer<qenSocietyPortContainerOverrides> third = mapOf({{6, kDeposit}});
  list->setOverrides(3, third.get());
  ASSERT_EQ(list->getCount(), 4);
  EXPECT_EQ(list->get(0), nullptr);
  EXPECT_EQ(list->get(3), third.get());
  EXPECT_EQ(third->getLocalId(), -1);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesUnsharedList::setOverride: Increasing size of overrides "
                   "list to include role index 3 when setting overrides."));
  EXPECT_EQ(list->getAccess(3, 6, kView), kDeposit);
  log.clear();
  EXPECT_EQ(list->getAccess(1, 6, kView), kView);
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesList::getAccess: Got NULL qenSocietyPortContainerOverrides "
                   "for role index 1 when getting override access for container 0X6, returning default access "
                   "CONTAINER_ACCESS_VIEW."))
      << log.dump();

  igSmartPointer<qenSocietyPortContainerOverrides> members = mapOf({{6, kHidden}});
  list->setOverrides(-1, members.get());
  EXPECT_EQ(list->getMemberOverrides(), members.get());
  EXPECT_EQ(list->getAccess(-1, 6, kView), kHidden);
  log.clear();
  list->setOverrides(-2, members.get());
  EXPECT_TRUE(
      log.contains("qenSocietyPortContainerOverridesUnsharedList::setOverride: Invalid role index -2 when "
                   "setting overrides, ignoring."));
  list->setOverrides(40, members.get());
  EXPECT_EQ(list->getCount(), 4) << "the role limit holds here too";
}

// --- the warehouse list ---------------------------------------------------------------------------------------

class WarehouseList : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(415, qenSocietyPortContainer::getClassMetaSafe());
    addClass(417, qenSocietyPortContainerList::getClassMetaSafe());
    list = qenSocietyPortContainerList::_instantiateRef();
  }
  void TearDown() override {
    list->clearRows();
    list = nullptr;
    warehouses.clear();
    GameModelTest::TearDown();
  }
  qenSocietyPortContainer* warehouse(int id) {
    warehouses.push_back(qenSocietyPortContainer::_instantiateRef());
    warehouses.back()->setLocalId(id);
    return warehouses.back().get();
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (int i = 0; i < list->getCount(); ++i) out.push_back(list->get(i)->getLocalId());
    return out;
  }

  igSmartPointer<qenSocietyPortContainerList> list;
  std::vector<igSmartPointer<qenSocietyPortContainer>> warehouses;
};

TEST_F(WarehouseList, AppendingKeepsSignedIdOrderAndKeyedLookupsBisect) {
  for (int id : {7, 3, 5, static_cast<int>(0x80000000u), -1}) list->append(warehouse(id), false);
  EXPECT_EQ(ids(), (std::vector<int>{INT32_MIN, -1, 3, 5, 7}));
  EXPECT_EQ(list->findByKey(5), warehouses[2].get());
  EXPECT_EQ(list->findByKey(4), nullptr);
  EXPECT_EQ(list->findIndexByKey(7), 4);
  EXPECT_EQ(list->findIndexByKey(8), -1);

  // A second warehouse with an id already held goes in front of it; the very same object is
  // not held twice.
  qenSocietyPortContainer* twin = warehouse(5);
  list->append(twin, false);
  EXPECT_EQ(list->get(3), twin);
  EXPECT_EQ(list->get(4), warehouses[2].get());
  list->append(warehouses[0].get(), false);
  list->appendUnique(warehouse(4), false);
  list->appendObject(warehouse(6));  // the database layer's append
  EXPECT_EQ(ids(), (std::vector<int>{INT32_MIN, -1, 3, 4, 5, 5, 6, 7}));

  // find by element answers by key, the identity search by identity; removal goes by identity.
  qenSocietyPortContainer* stranger = warehouse(3);
  const qenSocietyPortContainer* strangerConst = stranger;
  EXPECT_EQ(list->find(stranger), 2);
  EXPECT_EQ(list->find(strangerConst), -1);
  list->remove(stranger, false);
  EXPECT_EQ(list->getCount(), 8);
}

TEST_F(WarehouseList, InsertingOrSettingByIndexDoesNotResort) {
  for (int id : {1, 2}) list->append(warehouse(id), false);
  list->insert(0, warehouse(9), false);
  list->set(2, warehouse(-5), false, false);
  EXPECT_EQ(ids(), (std::vector<int>{9, 1, -5}));
}

TEST_F(WarehouseList, AReceivedListIsSortedAndNeverAdoptsItsWarehouses) {
  for (int id : {7, 3, 5}) warehouse(id)->addToManager(false);
  CPackedData out;
  out.PutUint16(3);
  for (const auto& w : warehouses) out.PutInt64(w->getId());
  const std::string bytes = bytesOf(out);
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_TRUE(list->preParsePacket(&in, qenEnums::PACKET_UPDATE));
  EXPECT_EQ(ids(), (std::vector<int>{3, 5, 7}));
  for (const auto& w : warehouses) EXPECT_EQ(w->getParent(), nullptr);
  for (const auto& w : warehouses) w->removeFromManager();
}

TEST_F(WarehouseList, ListenersReachTheWarehousesOnlyOnRequest) {
  qenSocietyPortContainer* first = warehouse(1);
  list->append(first, true);
  igSmartPointer<qenTestEventListener> made = qenTestEventListener::_instantiateRef();
  igSmartPointer<qenObjectListener> watcher(made.get());
  list->addListener(watcher);
  EXPECT_FALSE(first->hasListener(watcher));
  list->removeListener(watcher);

  list->setListenToChildren(true);
  list->addListener(watcher);
  EXPECT_TRUE(first->hasListener(watcher));
  qenSocietyPortContainer* second = warehouse(2);
  list->append(second, false);
  EXPECT_TRUE(second->hasListener(watcher));
  list->removeListener(watcher);
  EXPECT_FALSE(first->hasListener(watcher));
  EXPECT_FALSE(second->hasListener(watcher));
}

}  // namespace societyWarehousesTest
