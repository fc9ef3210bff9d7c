// The wire forms of the result families, byte for byte with and without type tags, and what a
// read-back keeps: typed values before or after the embedded lists, and the fields that never
// travel back at their defaults.
#include <functional>
#include <string>
#include <vector>

#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/rules/qenAIResults.h"
#include "GameModel/rules/qenCompiledResults.h"
#include "GameModel/rules/qenDelayedResult.h"
#include "GameModel/rules/qenExternalResult.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenResultListResult.h"
#include "GameModel/rules/qenWorldResults.h"
#include "ResultFamilyTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace resultFamilyPackingTest {

class ResultFamilyPacking : public GameModelTest {};

// The embedded list every case carries: one recorded result numbered 5.
void putList(CPackedData& out) {
  out.PutUint16(1);
  out.PutString("qenRecordingResult");
  makeRecordingResult(5, nullptr)->pack(&out);
}

void putRequirements(CPackedData& out) {
  out.PutUint16(1);
  out.PutString("qenTestRuleRequirement");
  makeTestRequirement(ErrorCode::None, REQ_ZONE, 8)->pack(&out);
}

// The single recorded result of a read-back list, numbered 5.
void expectList(const qenResultList* list) {
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getCount(), 1);
  const auto* entry = qenRecordingResult::dynamicCast(list->get(0));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->_number, 5);
}

void expectRequirements(const qenRequirementList* list) {
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getCount(), 1);
  const auto* entry = qenTestRuleRequirement::dynamicCast(list->get(0));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->_amount, 8);
}

struct Case {
  const char* name;
  std::function<igSmartPointer<qenResult>()> make;
  std::function<void(CPackedData&, const qenResult*)> expected;
  std::function<void(const qenResult*)> check;
};

// A list result of the class with the list, a priority and a chance that must not travel.
template <class T>
igSmartPointer<T> withList() {
  igSmartPointer<T> made = T::_instantiateRef();
  made->getResults()->append(makeRecordingResult(5, nullptr).get());
  made->setPriority(9);
  made->_applyChance = 0.5f;
  return made;
}

template <class T>
void expectBaseDefaults(const T* read) {
  EXPECT_EQ(read->getPriority(), 1);
  EXPECT_EQ(read->getApplyChance(), 1.0f);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"qenResultListResult", [] { return igSmartPointer<qenResult>(withList<qenResultListResult>()); },
       [](CPackedData& out, const qenResult*) { putList(out); },
       [](const qenResult* r) {
         const auto* read = qenResultListResult::dynamicCast(r);
         expectList(read->getResults());
         expectBaseDefaults(read);
       }},
      {"qenRandomResultList",
       [] {
         igSmartPointer<qenRandomResultList> made = qenRandomResultList::_instantiateRef();
         made->getResults()->append(makeRecordingResult(5, nullptr).get());
         made->setCount(-7);
         made->setAllowRepeats(false);
         made->setPriority(9);
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) {
         out.PutInt32(-7);
         out.PutBool(false);
         putList(out);
       },
       [](const qenResult* r) {
         const auto* read = qenRandomResultList::dynamicCast(r);
         EXPECT_EQ(read->getCount(), -7);
         EXPECT_FALSE(read->getAllowRepeats());
         expectList(read->getResults());
         EXPECT_EQ(read->getPriority(), 1);
       }},
      {"qenWeightedResult",
       [] {
         igSmartPointer<qenWeightedResult> made = withList<qenWeightedResult>();
         made->setWeight(6.0f);
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) { putList(out); },
       [](const qenResult* r) {
         const auto* read = qenWeightedResult::dynamicCast(r);
         EXPECT_EQ(read->getWeight(), 1.0f) << "the weight never travels";
         expectList(read->getResults());
       }},
      {"qenPickyResultListResult",
       [] {
         igSmartPointer<qenPickyResultListResult> made = withList<qenPickyResultListResult>();
         made->getReqList()->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 8).get());
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) {
         putRequirements(out);
         putList(out);
       },
       [](const qenResult* r) {
         const auto* read = qenPickyResultListResult::dynamicCast(r);
         expectRequirements(read->getReqList());
         expectList(read->getResults());
       }},
      {"qenSpawnGroupResultListResult",
       [] {
         igSmartPointer<qenSpawnGroupResultListResult> made = withList<qenSpawnGroupResultListResult>();
         made->setSpawnGroupName("Raiders");
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) { putList(out); },
       [](const qenResult* r) {
         const auto* read = qenSpawnGroupResultListResult::dynamicCast(r);
         EXPECT_STREQ(read->getSpawnGroupName(), "") << "the group name never travels";
         expectList(read->getResults());
       }},
      {"qenAOEResultListResult",
       [] {
         igSmartPointer<qenAOEResultListResult> made = withList<qenAOEResultListResult>();
         made->_targetType = qenEnums::TARGET_ALL_ENEMY;
         made->_rangeM = 120.5f;
         made->_checkParticipant = false;
         made->_checkLineOfSight = true;
         made->_arc = 90.0f;
         made->_arcOffset = -45.0f;
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) {
         putList(out);
         out.PutInt32(qenEnums::TARGET_ALL_ENEMY);
         out.PutFloat(120.5f);
         out.PutBool(false);
         out.PutBool(true);
         out.PutFloat(90.0f);
         out.PutFloat(-45.0f);
       },
       [](const qenResult* r) {
         const auto* read = qenAOEResultListResult::dynamicCast(r);
         expectList(read->getResults());
         EXPECT_EQ(read->getTargetType(), qenEnums::TARGET_ALL_ENEMY);
         EXPECT_EQ(read->getRangeM(), 120.5f);
         EXPECT_FALSE(read->getCheckParticipant());
         EXPECT_TRUE(read->getCheckLineOfSight());
         EXPECT_EQ(read->getArc(), 90.0f);
         EXPECT_EQ(read->getArcOffset(), -45.0f);
       }},
      {"qenDelayedResultListResult",
       [] {
         igSmartPointer<qenDelayedResultListResult> made = withList<qenDelayedResultListResult>();
         made->setDelayTime(30);
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) { putList(out); },
       [](const qenResult* r) {
         const auto* read = qenDelayedResultListResult::dynamicCast(r);
         EXPECT_EQ(read->getDelayTime(), -1) << "the delay never travels";
         expectList(read->getResults());
       }},
      {"qenCompiledResultListResult",
       [] {
         igSmartPointer<qenCompiledResultListResult> made = withList<qenCompiledResultListResult>();
         made->setCompiledResults("boarding.xml");
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) { putList(out); },
       [](const qenResult* r) {
         const auto* read = qenCompiledResultListResult::dynamicCast(r);
         EXPECT_STREQ(read->getCompiledResults(), "");
         expectList(read->getResults());
       }},
      {"qenProcResult",
       [] {
         igSmartPointer<qenProcResult> made = withList<qenProcResult>();
         made->_minVolleySize = 300;  // travels as the byte 44
         made->_batteryType = qenEnums::SWIVEL;
         made->_procType = OnHitSelfPerShot;
         made->_runOnSelf = true;
         made->_weaponType = qenEnums::WEAPON_TYPE_SWORD;
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult*) {
         out.PutInt8(44);
         out.PutInt8(qenEnums::SWIVEL);
         out.PutInt8(OnHitSelfPerShot);
         out.PutBool(true);
         putList(out);
       },
       [](const qenResult* r) {
         const auto* read = qenProcResult::dynamicCast(r);
         EXPECT_EQ(read->getMinVolleySize(), 44);
         EXPECT_EQ(read->getBatteryType(), qenEnums::SWIVEL);
         EXPECT_EQ(read->getProcType(), OnHitSelfPerShot);
         EXPECT_TRUE(read->getRunOnSelf());
         EXPECT_EQ(read->getWeaponType(), qenEnums::WEAPON_TYPE_ANY) << "never travels";
         EXPECT_EQ(read->getApplyChance(), 1.0f);
         expectList(read->getResults());
       }},
      {"qenExternalListResult",
       [] {
         igSmartPointer<qenExternalListResult> made = qenExternalListResult::_instantiateRef();
         made->getResultList()->append(makeRecordingResult(5, nullptr).get());
         made->getRequirements()->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 8).get());
         made->getTargetRequirements()->append(makeTestRequirement(ErrorCode::None).get());
         made->setUseNpc(true);
         made->setTargetOwner(true);
         made->setPriority(4);
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult* r) {
         putList(out);
         putRequirements(out);
         packOdlObject(r, &out, nullptr);
       },
       [](const qenResult* r) {
         const auto* read = qenExternalListResult::dynamicCast(r);
         expectList(read->getResultList());
         expectRequirements(read->getRequirements());
         EXPECT_EQ(read->getTargetRequirements()->getCount(), 0) << "target requirements never travel";
         EXPECT_TRUE(read->getUseNpc());
         EXPECT_FALSE(read->getUseSource());
         EXPECT_TRUE(read->getTargetOwner());
         EXPECT_EQ(read->getPriority(), 4);
       }},
      {"qenExternalAliasResult",
       [] {
         igSmartPointer<qenExternalAliasResult> made = qenExternalAliasResult::_instantiateRef();
         made->getRequirements()->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 8).get());
         made->setListName("ambush");
         made->setRandomTarget(true);
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult* r) {
         putRequirements(out);
         packOdlObject(r, &out, nullptr);
       },
       [](const qenResult* r) {
         const auto* read = qenExternalAliasResult::dynamicCast(r);
         expectRequirements(read->getRequirements());
         EXPECT_STREQ(read->getListName(), "ambush");
         EXPECT_TRUE(read->getRandomTarget());
       }},
      {"qenResTargetList",
       [] {
         igSmartPointer<qenResTargetList> made = qenResTargetList::_instantiateRef();
         made->getResultList()->append(makeRecordingResult(5, nullptr).get());
         made->setQualifier("Sly");
         made->setOwnerOnly(true);
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult* r) {
         putList(out);
         packOdlObject(r, &out, nullptr);
       },
       [](const qenResult* r) {
         const auto* read = qenResTargetList::dynamicCast(r);
         expectList(read->getResultList());
         EXPECT_STREQ(read->getQualifier(), "Sly");
         EXPECT_TRUE(read->getOwnerOnly());
       }},
      {"qenResSetPlayerFallback",
       [] {
         igSmartPointer<qenResSetPlayerFallback> made = qenResSetPlayerFallback::_instantiateRef();
         made->setLocus("Pzone|room|placer");
         return igSmartPointer<qenResult>(made);
       },
       [](CPackedData& out, const qenResult* r) { packOdlObject(r, &out, nullptr); },
       [](const qenResult* r) {
         EXPECT_STREQ(qenResSetPlayerFallback::dynamicCast(r)->getLocus(), "Pzone|room|placer");
       }},
  };
  return all;
}

TEST_F(ResultFamilyPacking, EachKindWritesItsOwnFormAndReadsItBack) {
  for (const Case& c : cases()) {
    for (bool tags : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (tags ? " tagged" : " untagged"));
      igSmartPointer<qenResult> made = c.make();
      ASSERT_STREQ(made->getMeta()->getName(), c.name);
      CPackedData packed;
      packed.setDebug(tags);
      made->pack(&packed);
      CPackedData expected;
      expected.setDebug(tags);
      c.expected(expected, made.get());
      EXPECT_EQ(bytesOf(packed), bytesOf(expected));

      // Inside a list, as peers send them.
      igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
      list->append(made.get());
      CPackedData sent;
      sent.setDebug(tags);
      list->pack(&sent);
      CPackedData reader(sent.data(), sent.size());
      reader.setDebug(tags);
      igSmartPointer<qenResultList> back = qenResultList::_instantiateRef();
      back->unpack(&reader);
      EXPECT_FALSE(reader.getReadErrorFlag());
      EXPECT_EQ(reader.GetGetIndex(), sent.GetPutIndex()) << "read to the end";
      ASSERT_EQ(back->getCount(), 1);
      ASSERT_TRUE(back->get(0)->isExactly(made->getMeta()));
      c.check(back->get(0));
    }
  }
}

TEST_F(ResultFamilyPacking, ProcFieldsTravelAsSignedBytes) {
  for (const auto& [sent, arrives] :
       {std::pair{300, 44}, std::pair{-3, -3}, std::pair{127, 127}, std::pair{200, -56}}) {
    igSmartPointer<qenProcResult> proc = qenProcResult::_instantiateRef();
    proc->_minVolleySize = sent;
    CPackedData packed;
    proc->pack(&packed);
    CPackedData reader(packed.data(), packed.size());
    igSmartPointer<qenProcResult> back = qenProcResult::_instantiateRef();
    back->unpack(&reader);
    EXPECT_EQ(back->getMinVolleySize(), arrives) << sent;
  }
}

TEST_F(ResultFamilyPacking, AListReadIntoAListResultIsAppended) {
  igSmartPointer<qenResultListResult> sent = withList<qenResultListResult>();
  CPackedData packed;
  sent->pack(&packed);
  igSmartPointer<qenResultListResult> back = withList<qenResultListResult>();
  CPackedData reader(packed.data(), packed.size());
  back->unpack(&reader);
  EXPECT_EQ(back->getResults()->getCount(), 2);
}

}  // namespace resultFamilyPackingTest
