// In-game mail: the player's letter and its answer, bounce notices, marking and deleting, and
// the letters' road between the servers.
#include <gtest/gtest.h>

#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "CharacterCallTestSupport.h"
#include "RPCs/social/MailCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::recordBytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class MailCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    from = qenStringKeyDesc::create("Mail_From_Admiralty", true, false);
    subject = qenStringKeyDesc::create("Mail_Subject_Reward", true, false);
    subject->addStringLiteral("PORT", "Tortuga");
    body = qenStringKeyDesc::_instantiateRef();
  }
  void TearDown() override {
    CRpcMgr::RegisterDispatchMessage(nullptr);
    charactercalltest::dispatched().clear();
  }

  igSmartPointer<qenStringKeyDesc> from, subject, body;
};

TEST_F(MailCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client, H = qenEnums::Chat, O = qenEnums::Object;
  rpctest::expectTableMatches(
      {
          {"ZoneSendMail", 0xE4858130, Z, false, "string &, string &, qenEnums::MAIL_DESTINATION, string &, int32",
           "Normal"},
          {"SendMailChat", 0x67C14801, H, true,
           "string &, string &, int32, qenEnums::MAIL_DESTINATION, string &, int32", ""},
          {"SendMailCharacter", 0x367D2483, O, true,
           "int64, string &, string &, string &, int32, int64, qenEnums::Nation, qenEnums::MAIL_DESTINATION, int32, "
           "Error",
           "", qenEnums::LongExpiration},
          {"SendMailFailedZone", 0x36A5C737, Z, true, "int32", ""},
          {"SendMailResponse", 0x4DC8AB6F, C, false, "int32, Error, int32, qenEnums::MAIL_DESTINATION, string &",
           "Normal"},
          {"SendMailBounceFailure", 0x511D60A3, C, false, "string &, string &, int64", "Normal"},
          {"MarkMailMessageRead", 0xB188F86C, H, false, "int32", "Normal"},
          {"DeleteMailMessage", 0xBE2E135A, H, false, "int32", "Normal"},
          {"SendSystemMailChat", 0x04962774, H, true,
           "qenStringKeyDescRef, qenStringKeyDescRef, qenStringKeyDescRef, string &", ""},
          {"SendSystemMailCharacter", 0xBEB31E29, O, true,
           "qenStringKeyDescRef, qenStringKeyDescRef, qenStringKeyDescRef", "", qenEnums::LongExpiration},
      },
      kMailCallIds);
}

TEST_F(MailCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  charactercalltest::expectBytes({
      {"a society letter names no recipient",
       rpctest::sendCall<ZoneSendMail>("Hi", "x", qenEnums::MAILDEST_SOCIETY, "", 1),
       callHeader(0xE4858130) + " 02 00 48 69 01 00 78 01 00 00 00 00 00 01 00 00 00"},
      {"the answer's five values",
       rpctest::sendCall<SendMailResponse>(2, Error::InsufficientFunds, 15, qenEnums::MAILDEST_CHARACTER, "Anne"),
       callHeader(0x4DC8AB6F) + " 02 00 00 00 21 00 00 00 0F 00 00 00 00 00 00 00 04 00 41 6E 6E 65"},
      {"the bounce date in full, low word first",
       rpctest::sendCall<SendMailBounceFailure>("A", "", int64_t{0x0000000123456789}),
       callHeader(0x511D60A3) + " 01 00 41 00 00 89 67 45 23 01 00 00 00"},
      {"a letter by the low half of its id", rpctest::sendCall<MarkMailMessageRead>(0x0304),
       callHeader(0xB188F86C) + " 04 03 00 00"},
      {"three records, then the text",
       rpctest::sendCall<SendSystemMailChat>(from.get(), subject.get(), body.get(), "z"),
       callHeader(0x04962774) + " " + recordBytes(from.get()) + " " + recordBytes(subject.get()) + " " +
           recordBytes(body.get()) + " 01 00 7A"},
  });
}

TEST_F(MailCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<ZoneSendMail>("Cargo", "Meet me at \xC3\x89tretat.", qenEnums::MAILDEST_CHARACTER, "Anne", 1);
  expectRoundTripTagged<ZoneSendMail>("", "", qenEnums::MAILDEST_SOCIETYOFFICERS, "", INT32_MAX);
  expectRoundTripTagged<SendMailChat>("a", "b", -3, qenEnums::MAILDEST_SOCIETY, "c", 4);
  expectRoundTripTagged<SendMailFailedZone>(-1);
  expectRoundTripTagged<SendMailResponse>(7, Error::None, 0, qenEnums::MAILDEST_SOCIETY, "");
  expectRoundTripTagged<SendMailBounceFailure>("Anne", "Cargo", INT64_MIN);
  expectRoundTripTagged<MarkMailMessageRead>(INT32_MIN);
  expectRoundTripTagged<DeleteMailMessage>(0x0304);
  expectRoundTripTagged<SendSystemMailChat>(from.get(), subject.get(), body.get(), "");
}

TEST_F(MailCallsTest, LettersBetweenTheServersGoToTheCharactersObjectWithoutAHeader) {
  using charactercalltest::dispatched;
  CRpcMgr::RegisterDispatchMessage(&charactercalltest::captureDispatch);
  const int64_t character = 0x0000004500000301;
  SendMailCharacter{character}(int64_t{-2}, "a", "", "c", 5, int64_t{0x100000001}, qenEnums::PIRATE,
                               qenEnums::MAILDEST_SOCIETY, 6, Error::Generic);
  SendSystemMailCharacter{character}(from.get(), subject.get(), body.get());
  ASSERT_EQ(dispatched().size(), 2u);
  EXPECT_EQ(dispatched()[0].objectId, character);
  EXPECT_EQ(dispatched()[0].fid, 0x367D2483u);
  // The first value comes straight after the header byte.
  EXPECT_EQ(hexBytes(dispatched()[0].bytes),
            "00 FE FF FF FF FF FF FF FF 01 00 61 00 00 01 00 63 05 00 00 00 01 00 00 00 01 00 00 00 03 00 00 00 01 00 "
            "00 00 06 00 00 00 01 00 00 00");
  EXPECT_EQ(dispatched()[1].objectId, character);
  EXPECT_EQ(dispatched()[1].fid, 0xBEB31E29u);
  EXPECT_EQ(hexBytes(dispatched()[1].bytes),
            "00 " + recordBytes(from.get()) + " " + recordBytes(subject.get()) + " " + recordBytes(body.get()));
  EXPECT_EQ(rpctest::sentCount(), 0u);

  // Each reaches its handler with the object's id first, plainly and tagged alike.
  const std::vector<std::string> letter{
      std::to_string(character), "-2", "\"a\"", "\"\"", "\"c\"", "5", "4294967297", "3", "1", "6", "1"};
  EXPECT_EQ(charactercalltest::receiveOnObject<SendMailCharacter>(character, dispatched()[0].bytes), letter);
  EXPECT_EQ(charactercalltest::receiveOnObject<SendMailCharacter>(
                character, rpctest::taggedForm<SendMailCharacter>(int64_t{-2}, "a", "", "c", 5, int64_t{0x100000001},
                                                                  qenEnums::PIRATE, qenEnums::MAILDEST_SOCIETY, 6,
                                                                  Error::Generic)),
            letter);
  const std::vector<std::string> system{std::to_string(character), rpctest::valueText(from.get()),
                                        rpctest::valueText(subject.get()), rpctest::valueText(body.get())};
  EXPECT_EQ(charactercalltest::receiveOnObject<SendSystemMailCharacter>(character, dispatched()[1].bytes), system);
  EXPECT_EQ(charactercalltest::receiveOnObject<SendSystemMailCharacter>(
                character, rpctest::taggedForm<SendSystemMailCharacter>(from.get(), subject.get(), body.get())),
            system);

  // Without an object there is nowhere to send them.
  SendMailCharacter{int64_t{0}}(0, "", "", "", 0, 0, qenEnums::ENGLAND, qenEnums::MAILDEST_CHARACTER, 0, Error::None);
  SendSystemMailCharacter{int64_t{0}}(from.get(), subject.get(), body.get());
  EXPECT_EQ(dispatched().size(), 2u);
  EXPECT_TRUE(log.contains("Called SendMailCharacter's makeCall but there's no object set.")) << log.dump();
  EXPECT_TRUE(log.contains("Called SendSystemMailCharacter's makeCall but there's no object set.")) << log.dump();
}

TEST_F(MailCallsTest, PlayersSendAndFileLettersAndOnlyServersRouteThem) {
  rpctest::expectAdmission({
      admission<ZoneSendMail>(rpctest::sendCall<ZoneSendMail>("a", "b", qenEnums::MAILDEST_CHARACTER, "c", 1), true,
                              true, false),
      admission<MarkMailMessageRead>(rpctest::sendCall<MarkMailMessageRead>(1), true, true, false),
      admission<DeleteMailMessage>(rpctest::sendCall<DeleteMailMessage>(1), true, true, false),
      admission<SendMailChat>(rpctest::sendCall<SendMailChat>("a", "b", 1, qenEnums::MAILDEST_CHARACTER, "c", 1), false,
                              true, false),
      admission<SendMailFailedZone>(rpctest::sendCall<SendMailFailedZone>(1), false, true, false),
      admission<SendSystemMailChat>(rpctest::sendCall<SendSystemMailChat>(from.get(), subject.get(), body.get(), "a"),
                                    false, true, false),
      // The answers to the client test nothing, whatever their privilege text says.
      admission<SendMailResponse>(
          rpctest::sendCall<SendMailResponse>(1, Error::None, 2, qenEnums::MAILDEST_CHARACTER, "a"), true, true, true),
      admission<SendMailBounceFailure>(rpctest::sendCall<SendMailBounceFailure>("a", "b", int64_t{3}), true, true,
                                       true),
  });
}
