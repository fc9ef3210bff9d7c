// The game master's and the developer's requests about characters.
#include <gtest/gtest.h>

#include <strings.h>

#include "CharacterCallTestSupport.h"
#include "RPCs/social/GameMasterCharacterCalls.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRpcTestSelfWriter, RPCsTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRpcTestSelfWriter)

bool qenRpcTestSelfWriter::checkClientRPC(const CRpc* rpc) const {
  return rpc && strcasecmp(rpc->GetPrivilege(), "SelfWrite") == 0;
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::int64Bytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class GameMasterCharacterCallsTest : public charactercalltest::CharacterCallsTest {};

TEST_F(GameMasterCharacterCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"ShowFlags", 0xC9225C82, Z, false, "int32", "CharacterRead"},
          {"SetFlag", 0x93BFDA6B, Z, false, "int32, string &, string &, bool", "CharacterWrite"},
          {"ShowCharacter", 0xF2779A61, Z, false, "string &", "CharacterRead"},
          {"ShowStructures", 0x6D509FF4, Z, false, "string &", "CharacterRead"},
          {"ShowInventory", 0xE25521A1, Z, false, "string &, string &", "CharacterRead"},
          {"ForceCommand", 0x05426AC3, Z, false, "qenControlledZoneObjectRef, string &, string &", "ForceClient"},
          {"FreezeCharacter", 0x8F8C294F, Z, false, "string &", "ControlPlayer"},
          {"UnfreezeCharacter", 0x4697750D, Z, false, "string &", "ControlPlayer"},
          {"SetCareer", 0x9CD10BFD, Z, false, "qenControlledZoneObjectRef, qenEnums::CAREER", "CharacterWrite"},
          {"SetLastZoneRuleID", 0xFCDFB578, Z, false, "int", "Debug"},
          {"AddXP", 0x4B4D5B4E, Z, false, "int", "SelfWrite"},
          {"AddXPTarget", 0xF1961AA5, Z, false, "int, qenControlledZoneObjectRef", "CharacterWrite"},
          {"SetLevel", 0x3513DACE, Z, false, "int", "SelfWrite"},
          {"SetLevelTarget", 0x237A22EA, Z, false, "int, qenControlledZoneObjectRef", "CharacterWrite"},
          {"ResetSkillTimers", 0x5C9A5416, Z, false, "", "CharacterWrite"},
          {"SetCooldown", 0x9ACDA130, Z, false, "int, float", "CharacterWrite"},
          {"LeakZoneCharacter", 0x61528216, Z, false, "", "Debug"},
          {"UnLeakZoneCharacter", 0x236ECE90, Z, false, "", "Debug"},
      },
      kGameMasterCharacterCallIds);
}

TEST_F(GameMasterCharacterCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  const std::string avatarId = int64Bytes(avatar->getId());
  charactercalltest::expectBytes({
      {"the header alone", rpctest::sendCall<ResetSkillTimers>(), "00 01 16 54 9A 5C"},
      {"a character number", rpctest::sendCall<ShowFlags>(7), "00 01 82 5C 22 C9 07 00 00 00"},
      {"number, group, flag, value", rpctest::sendCall<SetFlag>(7, "ab", "c", true),
       "00 01 6B DA BF 93 07 00 00 00 02 00 61 62 01 00 63 01"},
      {"a category and a float", rpctest::sendCall<SetCooldown>(3, 1.5f), "00 01 30 A1 CD 9A 03 00 00 00 00 00 C0 3F"},
      {"the name before the inventory word", rpctest::sendCall<ShowInventory>("Anne", "cargo"),
       callHeader(0xE25521A1) + " 04 00 41 6E 6E 65 05 00 63 61 72 67 6F"},
      {"any 32-bit career", rpctest::sendCall<SetCareer>(target(), qenEnums::CAREER_UNKNOWN),
       callHeader(0x9CD10BFD) + " " + avatarId + " FE FF FF FF"},
      {"the number before the target", rpctest::sendCall<AddXPTarget>(500, target()),
       callHeader(0xF1961AA5) + " F4 01 00 00 " + avatarId},
      {"an empty name is its length 0", rpctest::sendCall<FreezeCharacter>(""), callHeader(0x8F8C294F) + " 00 00"},
  });
}

TEST_F(GameMasterCharacterCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<ShowFlags>(-1);
  expectRoundTripTagged<SetFlag>(0x0301, "Tutorial", "SeenDock", false);
  expectRoundTripTagged<ShowCharacter>("Anne Bonny");
  expectRoundTripTagged<ShowStructures>("");
  expectRoundTripTagged<ShowInventory>("", "bank");
  expectRoundTripTagged<ForceCommand>(target(), "emote", "wave at the crowd");
  expectRoundTripTagged<FreezeCharacter>("Mary Read");
  expectRoundTripTagged<UnfreezeCharacter>("Mary Read");
  expectRoundTripTagged<SetCareer>(target(), qenEnums::CAREER_BUCCANEER);
  expectRoundTripTagged<SetCareer>(target(), static_cast<qenEnums::CAREER>(0x7FFFFFFF));
  expectRoundTripTagged<SetLastZoneRuleID>(-1);
  expectRoundTripTagged<AddXP>(INT32_MIN);
  expectRoundTripTagged<AddXPTarget>(1000, target());
  expectRoundTripTagged<SetLevel>(50);
  expectRoundTripTagged<SetLevelTarget>(0, target());
  expectRoundTripTagged<ResetSkillTimers>();
  expectRoundTripTagged<SetCooldown>(-1, -0.25f);
  expectRoundTripTagged<LeakZoneCharacter>();
  expectRoundTripTagged<UnLeakZoneCharacter>();
}

TEST_F(GameMasterCharacterCallsTest, ATargetTheServerDoesNotHoldIsReadToTheEndAndSkipped) {
  using charactercalltest::expectMissingObjectDropped;
  using charactercalltest::skipLine;
  expectMissingObjectDropped<ForceCommand>(rpctest::sendCall<ForceCommand>(target(), "emote", "wave"), 6,
                                           stranger->getId(), skipLine("ForceCommand"), LogSevInfo);
  expectMissingObjectDropped<SetCareer>(rpctest::sendCall<SetCareer>(target(), qenEnums::CAREER_NAVY), 6,
                                        character->getId(), skipLine("SetCareer"), LogSevInfo);
  expectMissingObjectDropped<AddXPTarget>(rpctest::sendCall<AddXPTarget>(10, target()), 10, stranger->getId(),
                                          skipLine("AddXPTarget"), LogSevInfo);
  expectMissingObjectDropped<SetLevelTarget>(rpctest::sendCall<SetLevelTarget>(10, target()), 10, accolade->getId(),
                                             skipLine("SetLevelTarget"), LogSevInfo);
}

TEST_F(GameMasterCharacterCallsTest, WithoutATargetNothingIsSent) {
  const qenControlledZoneObject* none = nullptr;
  SetCareer{}(none, qenEnums::CAREER_NAVY);
  ForceCommand{}(none, "emote", "wave");
  AddXPTarget{}(10, none);
  SetLevelTarget{}(10, none);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  charactercalltest::expectNullRefused({"SetCareer", "ForceCommand", "AddXPTarget", "SetLevelTarget"});
}

TEST_F(GameMasterCharacterCallsTest, APlayerRunsNoneAndOwnCharacterRightsRunOnlyTheSelfForms) {
  const std::string addXP = rpctest::sendCall<AddXP>(10);
  const std::string setLevel = rpctest::sendCall<SetLevel>(10);
  const std::string addXPTarget = rpctest::sendCall<AddXPTarget>(10, target());
  const std::string setLevelTarget = rpctest::sendCall<SetLevelTarget>(10, target());
  rpctest::expectAdmission({
      admission<ShowFlags>(rpctest::sendCall<ShowFlags>(1), false, true, false),
      admission<SetFlag>(rpctest::sendCall<SetFlag>(1, "a", "b", true), false, true, false),
      admission<ShowCharacter>(rpctest::sendCall<ShowCharacter>("a"), false, true, false),
      admission<ShowStructures>(rpctest::sendCall<ShowStructures>("a"), false, true, false),
      admission<ShowInventory>(rpctest::sendCall<ShowInventory>("a", "b"), false, true, false),
      admission<ForceCommand>(rpctest::sendCall<ForceCommand>(target(), "a", "b"), false, true, false),
      admission<FreezeCharacter>(rpctest::sendCall<FreezeCharacter>("a"), false, true, false),
      admission<UnfreezeCharacter>(rpctest::sendCall<UnfreezeCharacter>("a"), false, true, false),
      admission<SetCareer>(rpctest::sendCall<SetCareer>(target(), qenEnums::CAREER_NAVY), false, true, false),
      admission<SetLastZoneRuleID>(rpctest::sendCall<SetLastZoneRuleID>(1), false, true, false),
      admission<AddXP>(addXP, false, true, false),
      admission<AddXPTarget>(addXPTarget, false, true, false),
      admission<SetLevel>(setLevel, false, true, false),
      admission<SetLevelTarget>(setLevelTarget, false, true, false),
      admission<ResetSkillTimers>(rpctest::sendCall<ResetSkillTimers>(), false, true, false),
      admission<SetCooldown>(rpctest::sendCall<SetCooldown>(1, 1.0f), false, true, false),
      admission<LeakZoneCharacter>(rpctest::sendCall<LeakZoneCharacter>(), false, true, false),
      admission<UnLeakZoneCharacter>(rpctest::sendCall<UnLeakZoneCharacter>(), false, true, false),
  });

  igSmartPointer<qenRpcTestSelfWriter> selfWriter = qenRpcTestSelfWriter::_instantiateRef();
  EXPECT_TRUE(rpctest::admits<AddXP>(selfWriter.get(), addXP));
  EXPECT_TRUE(rpctest::admits<SetLevel>(selfWriter.get(), setLevel));
  EXPECT_FALSE(rpctest::admits<AddXPTarget>(selfWriter.get(), addXPTarget));
  EXPECT_FALSE(rpctest::admits<SetLevelTarget>(selfWriter.get(), setLevelTarget));
}
