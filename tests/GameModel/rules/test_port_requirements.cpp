// Port and economy requirements: the structures, slots and storage of the actor in the current
// port, what the current port's template offers, and the named-port kinds, including how shop and
// help contexts and negation change their verdicts.
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "NetBase/transport/PackedData.h"
#include "PortRuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace portRequirementsTest {

using PortRequirements = PortRuleTest;

// The five economy kinds, each with the data that makes it valid.
igSmartPointer<qenRequirement> economyKind(int which) {
  switch (which) {
    case 0: {
      igSmartPointer<qenReqEconStructure> made = qenReqEconStructure::_instantiateRef();
      made->setStructureCategory("shipyard");
      return made;
    }
    case 1: {
      igSmartPointer<qenReqPortStorageSpace> made = qenReqPortStorageSpace::_instantiateRef();
      made->setStackCount(1);
      return made;
    }
    case 2: {
      igSmartPointer<qenReqPortResource> made = qenReqPortResource::_instantiateRef();
      made->setResource("PUBLIC_DOCK");
      return made;
    }
    case 3:
      return fresh<qenReqPortConquerable>();
    default: {
      igSmartPointer<qenReqPortQualifier> made = qenReqPortQualifier::_instantiateRef();
      made->setQualifier("Capital");
      return made;
    }
  }
}

TEST_F(PortRequirements, ShopAndHelpContextsPassAtOnceAndOnlyTheStructureKindAlsoNegated) {
  // A character with no structure, outside any port.
  struct Case {
    REQ_CONTEXT where;
    Error plain[5];  // structure, storage, resource, conquerable, qualifier
    Error negated[5];
  } cases[] = {
      {NORMAL_CONTEXT,
       {ErrorCode::StructureNotPresent, ErrorCode::StructureNotPresent, ErrorCode::NoLandmark, ErrorCode::NoLandmark,
        ErrorCode::NoLandmark},
       {ErrorCode::None, ErrorCode::None, ErrorCode::None, ErrorCode::None, ErrorCode::None}},
      {SHOP_CONTEXT,
       {ErrorCode::None, ErrorCode::None, ErrorCode::None, ErrorCode::None, ErrorCode::None},
       {ErrorCode::None, ErrorCode::InsufficientSpace, ErrorCode::PortResourceNotPresent, ErrorCode::PortConquerable,
        ErrorCode::PortQualifierPresent}},
      {HELPDOC_CONTEXT,
       {ErrorCode::None, ErrorCode::None, ErrorCode::None, ErrorCode::None, ErrorCode::None},
       {ErrorCode::None, ErrorCode::InsufficientSpace, ErrorCode::PortResourceNotPresent, ErrorCode::PortConquerable,
        ErrorCode::PortQualifierPresent}},
  };
  for (const Case& c : cases) {
    context->setReqContext(c.where);
    for (int which = 0; which < 5; ++which) {
      igSmartPointer<qenRequirement> requirement = economyKind(which);
      SCOPED_TRACE(std::string(requirement->getMeta()->getName()) + " in context " + std::to_string(c.where));
      EXPECT_EQ(requirement->validateAndTest(context.get()), c.plain[which]);
      requirement->setNegated(true);
      EXPECT_EQ(requirement->validateAndTest(context.get()), c.negated[which]);
    }
  }
  // Even without a character, a shop row passes.
  igSmartPointer<qenRuleParameters> shop = qenRuleParameters::_instantiateRef();
  shop->setReqContext(SHOP_CONTEXT);
  EXPECT_EQ(economyKind(0)->test(shop.get()), ErrorCode::None);
}

TEST_F(PortRequirements, AStructureCountsInTheCurrentPortOnlyAndItsCategoryInAnyCase) {
  presenceIn("Nassau", 1);
  presenceIn("Tortuga");
  igSmartPointer<qenReqEconStructure> requirement = qenReqEconStructure::_instantiateRef();
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);
  struct Case {
    const char* zone;  // the current port, or none
    const char* category;
    Error expected;
  } cases[] = {
      {"NASSAU", "shipyard", ErrorCode::None},
      {"nassau", "WORKSHOP", ErrorCode::None},
      {"Nassau", "Warehouse", ErrorCode::StructureNotPresent},
      {"Tortuga", "shipyard", ErrorCode::StructureNotPresent},
      {"Havana", "shipyard", ErrorCode::StructureNotPresent},
      {nullptr, "shipyard", ErrorCode::StructureNotPresent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone ? c.zone : "no port") + " / " + c.category);
    enterZone(c.zone);
    requirement->setStructureCategory(c.category);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
  }
  enterZone("Nassau");
  requirement->setStructureCategory("Shipyard");
  requirement->setNegated(true);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::StructureNotPresent);
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  requirement->setNegated(false);
  EXPECT_EQ(requirement->test(nobody.get()), ErrorCode::NoCharacter);

  // The text key is of the structures family, with the category as its argument.
  requirement->setNegated(true);
  igSmartPointer<qenStringKeyDesc> text = requirement->getLocalizedDescription(context.get(), ErrorCode::None, "");
  EXPECT_STREQ(text->getFormat(), "structures^qenReqEconStructure_NOT");
  ASSERT_NE(text->findByName("REQVALUE"), nullptr);
  EXPECT_STREQ(text->findByName("REQVALUE")->getFormat(), "structures^cat_Shipyard");
  EXPECT_STREQ(requirement->getDescription(), "NOT Structure of category Shipyard");
  EXPECT_FALSE(requirement->getHelpDoc());
}

TEST_F(PortRequirements, StructureCountsSpanEveryPortAndOpenSlotsAreSigned) {
  igSmartPointer<qenReqEconStructureCount> count = qenReqEconStructureCount::_instantiateRef();
  EXPECT_EQ(count->validate(context.get()), ErrorCode::RequirementInvalid) << "no category";
  count->setCategory("Shipyard");
  count->setOperation(OP_LESS);
  EXPECT_EQ(count->validateAndTest(context.get()), ErrorCode::None) << "none owned yet";
  presenceIn("Tortuga", 1);  // not the current port: counted all the same
  EXPECT_EQ(count->validateAndTest(context.get()), ErrorCode::StructureMaxCount);
  EXPECT_STREQ(count->getTextKey(), "structures^qenReqStructureCount_LT");
  EXPECT_STREQ(count->getDescription(), "Structures of category Shipyard < 1");

  igSmartPointer<qenReqOpenStructureSlots> slots = qenReqOpenStructureSlots::_instantiateRef();
  EXPECT_EQ(slots->getOpenSlots(), -1);
  EXPECT_EQ(slots->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  character->setStructureInfo(3, 1);  // one slot left beside the Tortuga shipyard
  EXPECT_EQ(slots->validateAndTest(context.get()), ErrorCode::Generic) << "no operation";
  slots->setOperation(OP_GREATEREQUALS);
  slots->setOpenSlots(1);
  EXPECT_EQ(slots->validateAndTest(context.get()), ErrorCode::None);
  presenceIn("Nassau", 1);
  EXPECT_EQ(slots->validateAndTest(context.get()), ErrorCode::StructureNotEnoughSlots);
  EXPECT_STREQ(slots->getTextKey(), "structures^qenReqOpenStructureSlots_GE");
  EXPECT_STREQ(slots->getDescription(), "Open structure slots >= 1");

  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  for (qenRequirement* requirement :
       {static_cast<qenRequirement*>(count.get()), static_cast<qenRequirement*>(slots.get())}) {
    EXPECT_EQ(requirement->validate(nobody.get()), ErrorCode::NoCharacter);
    EXPECT_EQ(requirement->test(nobody.get()), ErrorCode::NoCharacter) << "tested without validation";
  }

  // The slot count travels as one signed byte: the default -1 is the byte FF and reads back as -1.
  igSmartPointer<qenReqOpenStructureSlots> fresh = qenReqOpenStructureSlots::_instantiateRef();
  CPackedData out(64);
  fresh->pack(&out);
  ASSERT_GT(out.size(), 0);
  EXPECT_EQ(static_cast<unsigned char>(out.data()[out.size() - 1]), 0xFFu);
  igSmartPointer<qenReqOpenStructureSlots> read = qenReqOpenStructureSlots::_instantiateRef();
  read->setOpenSlots(5);
  CPackedData in(out.data(), out.size());
  read->unpack(&in);
  EXPECT_EQ(read->getOpenSlots(), -1);
}

TEST_F(PortRequirements, PortStorageNeedsRoomForTheStacksAndTheWeight) {
  enterZone("Nassau");
  qenContainer* storage = presenceIn("Nassau")->getPortStorage();
  ASSERT_NE(storage, nullptr);
  igSmartPointer<qenInventoryType> rum = known<qenInventoryType>("Rum");
  rum->_weightPerUnit = 2.0f;
  for (int stack = 0; stack < 2; ++stack)
    storage->addItem(CContainerFlogHelper("test"), rum->createUnit(1, 1).get(), 1);
  ASSERT_EQ(storage->getItemCount(), 2);
  igSmartPointer<qenContainerDescription> kind = qenContainerDescription::_instantiateRef();
  storage->setContainerDescription(kind.get());

  struct Case {
    int maxStacks;  // -1: unlimited
    int maxWeight;  // -1: unlimited
    int stackCount;
    int weight;
    Error expected;
  } cases[] = {
      {-1, -1, 50, 5000, ErrorCode::None},
      {4, -1, 2, 0, ErrorCode::None},
      {3, -1, 2, 0, ErrorCode::InsufficientSpace},  // one stack short
      {3, -1, 1, 0, ErrorCode::None},
      {-1, 10, 0, 6, ErrorCode::None},  // 4 held
      {-1, 10, 0, 7, ErrorCode::InsufficientSpace},
  };
  igSmartPointer<qenReqPortStorageSpace> requirement = qenReqPortStorageSpace::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxStacks) + " stacks, " + std::to_string(c.maxWeight) + " weight");
    kind->setMaxCount(c.maxStacks);
    storage->setMaxWeight(c.maxWeight);
    requirement->setStackCount(c.stackCount);
    requirement->setWeight(c.weight);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
  }
  requirement->setWeight(-1);
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);
  requirement->setWeight(0);
  requirement->setStackCount(-1);
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);

  requirement->setStackCount(0);
  enterZone("Tortuga");
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::StructureNotPresent);
  presenceIn("Tortuga")->setPortStorage(nullptr);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::RequirementInvalid) << "a presence without storage";
  EXPECT_STREQ(requirement->getTextKey(), "structures^qenReqPortStorageSpace");
  EXPECT_STREQ(requirement->getDescription(), "Port storage must have room for 0 stacks and 0 weight");
}

TEST_F(PortRequirements, TheCurrentPortsTemplateOffersResourcesQualifiersAndConquest) {
  igSmartPointer<qenLandmarkTemplate> royal = portTemplate("Port Royal");
  royal->setResources({"PUBLIC_DOCK", "Timber"});
  royal->setQualifiers({"Capital"});
  royal->setConquerable(true);
  igSmartPointer<qenLandmarkTemplate> havana = portTemplate("Havana");  // nothing offered

  igSmartPointer<qenReqPortResource> resource = qenReqPortResource::_instantiateRef();
  igSmartPointer<qenReqPortQualifier> qualifier = qenReqPortQualifier::_instantiateRef();
  igSmartPointer<qenReqPortConquerable> conquerable = qenReqPortConquerable::_instantiateRef();
  EXPECT_EQ(resource->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(qualifier->validate(context.get()), ErrorCode::RequirementInvalid);
  struct Case {
    const char* zone;
    const char* name;  // resource and qualifier asked for
    Error resource;
    Error qualifier;
    Error conquerable;
  } cases[] = {
      {"Port Royal", "public_dock", ErrorCode::None, ErrorCode::PortQualifierNotPresent, ErrorCode::None},
      {"port royal", "capital", ErrorCode::PortResourceNotPresent, ErrorCode::None, ErrorCode::None},
      {"Port Royal", "TIMBER", ErrorCode::None, ErrorCode::PortQualifierNotPresent, ErrorCode::None},
      {"Havana", "Capital", ErrorCode::PortResourceNotPresent, ErrorCode::PortQualifierNotPresent,
       ErrorCode::PortNotConquerable},
      {"Atlantis", "Capital", ErrorCode::NoLandmark, ErrorCode::NoLandmark, ErrorCode::NoLandmark},
      {nullptr, "Capital", ErrorCode::NoLandmark, ErrorCode::NoLandmark, ErrorCode::NoLandmark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone ? c.zone : "no port") + " / " + c.name);
    enterZone(c.zone);
    resource->setResource(c.name);
    qualifier->setQualifier(c.name);
    EXPECT_EQ(resource->validateAndTest(context.get()), c.resource);
    EXPECT_EQ(qualifier->validateAndTest(context.get()), c.qualifier);
    EXPECT_EQ(conquerable->validateAndTest(context.get()), c.conquerable);
  }
  enterZone("Port Royal");
  conquerable->setNegated(true);
  EXPECT_EQ(conquerable->validateAndTest(context.get()), ErrorCode::PortConquerable);
  qualifier->setQualifier("Capital");
  qualifier->setNegated(true);
  EXPECT_EQ(qualifier->validateAndTest(context.get()), ErrorCode::PortQualifierPresent);

  resource->setResource("Timber");
  igSmartPointer<qenStringKeyDesc> text = resource->getLocalizedDescription(context.get(), ErrorCode::None, "");
  EXPECT_STREQ(text->getFormat(), "structures^qenReqPortResource");
  ASSERT_NE(text->findByName("REQVALUE"), nullptr);
  EXPECT_STREQ(text->findByName("REQVALUE")->getFormat(), "structures^portres_Timber");
  EXPECT_STREQ(qualifier->getTextKey(), "requirements^qenReqPortQualifier_NOT");
  EXPECT_EQ(resource->getDisplaySetting(), REQ_PURCHASE);
  EXPECT_EQ(conquerable->getDisplaySetting(), REQ_PURCHASE_DISPLAY_ONLY);
  EXPECT_EQ(qualifier->getDisplaySetting(), REQ_PURCHASE_DISPLAY_ONLY);
}

TEST_F(PortRequirements, NamedPortsStateAndTheKindsTheServersDecide) {
  igSmartPointer<qenReqLandmarkName> name = qenReqLandmarkName::_instantiateRef();
  EXPECT_EQ(name->validate(context.get()), ErrorCode::RequirementInvalid);
  name->setLandmarkName("Port Royal");
  context->setLandmarkName("PORT ROYAL");
  EXPECT_EQ(name->validateAndTest(context.get()), ErrorCode::None);
  context->setLandmarkName("Nassau");
  EXPECT_EQ(name->validateAndTest(context.get()), ErrorCode::Generic);
  context->setLandmarkName("");
  EXPECT_EQ(name->validateAndTest(context.get()), ErrorCode::RequirementInvalid) << "the context names no port";

  igSmartPointer<qenReqLandmarkState> state = qenReqLandmarkState::_instantiateRef();
  state->setState(LM_CONTENTION);
  EXPECT_EQ(state->validateAndTest(context.get()), ErrorCode::WrongLandmarkState) << "no zone";
  enterZone("Nassau", LM_CONTENTION);
  EXPECT_EQ(state->validateAndTest(context.get()), ErrorCode::None);
  state->setNegated(true);
  EXPECT_EQ(state->validateAndTest(context.get()), ErrorCode::Generic);
  enterZone("Nassau", LM_RAIDED);
  EXPECT_EQ(state->validateAndTest(context.get()), ErrorCode::None);
  state->setNegated(false);
  EXPECT_EQ(state->validateAndTest(context.get()), ErrorCode::WrongLandmarkState);

  // Owner, attacker and defender never validate; negated, their own test always passes.
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  for (igSmartPointer<qenRequirement> kind : {igSmartPointer<qenRequirement>(fresh<qenReqLandmarkOwner>()),
                                              igSmartPointer<qenRequirement>(fresh<qenReqLandmarkAttacker>()),
                                              igSmartPointer<qenRequirement>(fresh<qenReqLandmarkDefender>())}) {
    SCOPED_TRACE(kind->getMeta()->getName());
    EXPECT_EQ(kind->validate(context.get()), ErrorCode::RequirementInvalid);
    EXPECT_EQ(kind->test(context.get()), ErrorCode::RequirementInvalid);
    kind->setNegated(true);
    EXPECT_EQ(kind->test(context.get()), ErrorCode::None);
    EXPECT_EQ(kind->getNegatedError(), ErrorCode::Generic);
    list->append(kind.get());
  }
  EXPECT_EQ(list->test(context.get(), REQ_UNKNOWN), ErrorCode::RequirementInvalid);

  igSmartPointer<qenReqLandmarkUnrest> unrest = qenReqLandmarkUnrest::_instantiateRef();
  EXPECT_EQ(unrest->getOperation(), OP_GREATEREQUALS);
  EXPECT_EQ(unrest->validate(context.get()), ErrorCode::RequirementInvalid);
  for (const auto& [amount, expected] :
       {std::pair{0.0f, ErrorCode::None}, std::pair{-1.0f, ErrorCode::None}, std::pair{0.5f, ErrorCode::Generic}}) {
    unrest->setUnrestAmount(amount);
    EXPECT_EQ(unrest->test(context.get()), expected) << amount;
  }
  EXPECT_STREQ(unrest->getTextKey(), "requirements^qenReqLandmarkUnrest_GE");
}

TEST_F(PortRequirements, EachKindDescribesItselfAndStatesItsSide) {
  igSmartPointer<qenReqLandmarkOwner> owner = qenReqLandmarkOwner::_instantiateRef();
  owner->setNation(qenEnums::SPAIN);
  igSmartPointer<qenReqLandmarkAttacker> attacker = qenReqLandmarkAttacker::_instantiateRef();
  attacker->setNation(qenEnums::PIRATE);
  igSmartPointer<qenReqLandmarkDefender> defender = qenReqLandmarkDefender::_instantiateRef();
  igSmartPointer<qenReqLandmarkState> state = qenReqLandmarkState::_instantiateRef();
  igSmartPointer<qenReqLandmarkUnrest> unrest = qenReqLandmarkUnrest::_instantiateRef();
  unrest->setLandmarkName("Nassau");
  unrest->setNation(qenEnums::FRANCE);
  unrest->setUnrestAmount(2.5f);
  igSmartPointer<qenReqPortConquerable> conquerable = qenReqPortConquerable::_instantiateRef();
  igSmartPointer<qenReqPortStorageSpace> storage = qenReqPortStorageSpace::_instantiateRef();
  storage->setStackCount(2);
  storage->setWeight(30);
  struct Row {
    qenRequirement* requirement;
    REQUIREMENT_TYPE side;
    const char* description;
  } rows[] = {
      {owner.get(), REQ_UNKNOWN, "Actor's current landmark owned by nation SPAIN"},
      {attacker.get(), REQ_MISSION, "Actor's current landmark attacked by nation PIRATE"},
      {defender.get(), REQ_MISSION, "Actor's current landmark defended by nation UNKNOWN_NATION"},
      {state.get(), REQ_ZONE, "Landmark State LM_UNKNOWN"},
      {unrest.get(), REQ_MISSION, "unrest(landmark:Nassau, nation:FRANCE) >= 2.500000"},
      {storage.get(), REQ_ZONE, "Port storage must have room for 2 stacks and 30 weight"},
      {conquerable.get(), REQ_ZONE, "Port is conquerable"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.requirement->getRequirementType(), r.side) << r.description;
    EXPECT_STREQ(r.requirement->getDescription(), r.description);
  }
  EXPECT_EQ(fresh<qenReqLandmarkName>()->getRequirementType(), REQ_MISSION);
}

}  // namespace portRequirementsTest
