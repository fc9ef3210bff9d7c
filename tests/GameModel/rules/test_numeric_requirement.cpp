// Numeric requirements: the six operators on exact doubles (NaN included), operations that are
// none, negation through the complementary operator in the text key, the value argument and the
// hash.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace numericRequirementTest {

class NumericRequirements : public GameModelTest {};

igSmartPointer<qenTestNumericRequirement> numeric(OPERATION operation, double value, double constant) {
  igSmartPointer<qenTestNumericRequirement> made = qenTestNumericRequirement::_instantiateRef();
  made->setOperation(operation);
  made->value = value;
  made->constant = constant;
  made->failure = ErrorCode::LevelTooLow;
  return made;
}

TEST_F(NumericRequirements, OperatorsCompareExactlyAndANaNFailsAllButNotEquals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value, constant;
    std::vector<OPERATION> holding;
  } cases[] = {
      {5, 5, {OP_EQUALS, OP_LESSEQUALS, OP_GREATEREQUALS}},
      {4, 5, {OP_NOTEQUALS, OP_LESS, OP_LESSEQUALS}},
      {5.0000001, 5, {OP_NOTEQUALS, OP_GREATER, OP_GREATEREQUALS}},
      {nan, 5, {OP_NOTEQUALS}},
      {5, nan, {OP_NOTEQUALS}},
  };
  for (const Case& c : cases) {
    for (int32_t op = OP_EQUALS; op <= OP_GREATEREQUALS; ++op) {
      const OPERATION operation = static_cast<OPERATION>(op);
      SCOPED_TRACE(std::to_string(c.value) + " " + qenNumericRequirement::getOperationString(operation) + " " +
                   std::to_string(c.constant));
      const bool holds = std::find(c.holding.begin(), c.holding.end(), operation) != c.holding.end();
      igSmartPointer<qenTestNumericRequirement> requirement = numeric(operation, c.value, c.constant);
      EXPECT_EQ(requirement->test(nullptr), holds ? Error(ErrorCode::None) : Error(ErrorCode::LevelTooLow));
      EXPECT_EQ(requirement->asked, (std::vector<std::string>{"value", "constant"}));
      // Negated, it holds exactly where the plain one fails.
      requirement->setNegated(true);
      EXPECT_EQ(requirement->test(nullptr) == ErrorCode::None, !holds);
    }
  }
}

TEST_F(NumericRequirements, AnOperationThatIsNoneFailsWithGenericWhateverTheFailureCode) {
  for (OPERATION operation : {OP_UNKNOWN, OP_MAX, static_cast<OPERATION>(42)}) {
    SCOPED_TRACE(operation);
    igSmartPointer<qenTestNumericRequirement> requirement = numeric(operation, 1, 1);
    EXPECT_EQ(requirement->test(nullptr), ErrorCode::Generic);
    EXPECT_EQ(ruleText(requirement->getKeyModifier()), "");
    requirement->setNegated(true);
    EXPECT_EQ(requirement->test(nullptr), ErrorCode::None);
  }
  igSmartPointer<qenTestNumericRequirement> fresh = qenTestNumericRequirement::_instantiateRef();
  EXPECT_EQ(fresh->getOperation(), OP_UNKNOWN);
}

TEST_F(NumericRequirements, TheKeyModifierFollowsTheRealOperation) {
  struct Case {
    OPERATION operation;
    const char *plain, *negated, *text;
  } cases[] = {
      {OP_EQUALS, "_EQ", "_NE", "=="},     {OP_NOTEQUALS, "_NE", "_EQ", "!="}, {OP_LESS, "_LT", "_GE", "<"},
      {OP_LESSEQUALS, "_LE", "_GT", "<="}, {OP_GREATER, "_GT", "_LE", ">"},    {OP_GREATEREQUALS, "_GE", "_LT", ">="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    igSmartPointer<qenTestNumericRequirement> requirement = numeric(c.operation, 0, 0);
    EXPECT_EQ(ruleText(requirement->getTextKey()), std::string("requirements^qenTestNumericRequirement") + c.plain);
    requirement->setNegated(true);
    EXPECT_EQ(ruleText(requirement->getTextKey()), std::string("requirements^qenTestNumericRequirement") + c.negated);
    EXPECT_STREQ(requirement->getOperationString(), c.text);  // the operation as set, not the real one
  }
  EXPECT_STREQ(qenNumericRequirement::getOperationString(OP_UNKNOWN), "Unknown");
}

TEST_F(NumericRequirements, TheValueArgumentTakesTheShortestForm) {
  for (const auto& [constant, shown] : {std::pair{3.0, "3"}, {0.25, "0.25"}, {1e21, "1e+21"}}) {
    SCOPED_TRACE(shown);
    igSmartPointer<qenTestNumericRequirement> requirement = numeric(OP_GREATER, 0, constant);
    igSmartPointer<qenStringKeyDesc> description =
        requirement->getLocalizedDescription(nullptr, ErrorCode::None, nullptr);
    qenStringKeyDescArgument* argument = description->findByName("REQVALUE");
    ASSERT_NE(argument, nullptr);
    EXPECT_STREQ(argument->getFormat(), shown);
  }
}

TEST_F(NumericRequirements, TheHashMixesOperationAndConstantButNotNegation) {
  igSmartPointer<qenTestNumericRequirement> a = numeric(OP_LESS, 0, 1.5);
  igSmartPointer<qenTestNumericRequirement> b = numeric(OP_LESS, 0, 2.0);
  igSmartPointer<qenTestNumericRequirement> c = numeric(OP_GREATER, 0, 1.5);
  EXPECT_NE(a->getHash(), b->getHash());
  EXPECT_NE(a->getHash(), c->getHash());
  const uint32_t plain = a->getHash();
  a->setNegated(true);
  EXPECT_EQ(a->getHash(), plain);
  // 2.0 is 0x4000000000000000: only the high half has bits.
  EXPECT_EQ(b->getHash(), makeStringID("qenRequirement") ^ static_cast<uint32_t>(OP_LESS) ^ 0x40000000u);
}

}  // namespace numericRequirementTest
