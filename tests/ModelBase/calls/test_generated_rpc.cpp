#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CallTestSupport.h"
#include "TestCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using calltest::hexBytes;
using calltest::HookCapture;
using calltest::ScopedPrototype;

namespace generatedRpcTest {

struct GenScalarValues {
  int calls = 0;
  qenContextObj* context = nullptr;
  bool b = false;
  char i8 = 0;
  unsigned char u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  int32_t i = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  float f = 0;
  double d = 0;
  std::string s;
  Error e = ErrorCode::None;
  int32_t en = 0;
  qenEnums::Nation n = qenEnums::UNKNOWN_NATION;
};
GenScalarValues g_genScalars;

void genOnEveryScalar(qenContextObj* c, bool b, char i8, unsigned char u8, int16_t i16, uint16_t u16, int32_t i32,
                      int32_t i, uint32_t u32, int64_t i64, float f, double d, const std::string& s, Error e,
                      int32_t en, qenEnums::Nation n) {
  g_genScalars = {g_genScalars.calls + 1, c, b, i8, u8, i16, u16, i32, i, u32, i64, f, d, s, e, en, n};
}

std::vector<std::string> g_genJournal;
int64_t g_genLastObjectId = 0;

// Everything the test calls do when they run: one line in the journal.
void genInstallJournalSlots() {
  g_genJournal.clear();
  fptr_TestEveryScalar = &genOnEveryScalar;
  fptr_TestJoinAdHoc = [](qenContextObj*, int64_t a, int32_t b) {
    g_genJournal.push_back("join " + std::to_string(a) + " " + std::to_string(b));
  };
  fptr_TestNoArguments = [](qenContextObj*) { g_genJournal.push_back("none"); };
  fptr_TestDebugOnly = [](qenContextObj*, int32_t v) { g_genJournal.push_back("debug " + std::to_string(v)); };
  fptr_TestLowerNormal = [](qenContextObj*, int32_t v) { g_genJournal.push_back("lower " + std::to_string(v)); };
  fptr_TestShipPolicies = [](qenContextObj*, igSmartPointer<qenTestShip> a, igSmartPointer<qenTestShip> b,
                             igSmartPointer<qenTestShip> c, igSmartPointer<qenTestShip> d) {
    auto id = [](const igSmartPointer<qenTestShip>& s) { return s ? std::to_string(s->getLocalId()) : "null"; };
    g_genJournal.push_back("ships " + id(a) + " " + id(b) + " " + id(c) + " " + id(d));
  };
  fptr_TestObjectCall = [](qenContextObj*, int64_t objectId, int32_t v) {
    g_genLastObjectId = objectId;
    g_genJournal.push_back("object " + std::to_string(v));
  };
  fptr_TestStrings = [](qenContextObj*, const std::string& a, const std::string& b) {
    g_genJournal.push_back("strings [" + a + "] [" + b + "]");
  };
}

void genClearSlots() {
  fptr_TestEveryScalar = nullptr;
  fptr_TestJoinAdHoc = nullptr;
  fptr_TestNoArguments = nullptr;
  fptr_TestDebugOnly = nullptr;
  fptr_TestLowerNormal = nullptr;
  fptr_TestShipPolicies = nullptr;
  fptr_TestRecords = nullptr;
  fptr_TestObjectCall = nullptr;
  fptr_TestStrings = nullptr;
  g_genJournal.clear();
  g_genScalars = {};
}

// Runs a call's receive body on `body` (arguments only, after a header byte of 0).
void genReceiveBody(const CRpc& rpc, qenContextObj* context, const std::string& body, uint32_t* readTo = nullptr) {
  const std::string bytes = std::string(1, '\0') + body;
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  rpc.CallBody(context, in);
  if (readTo) *readTo = in.GetGetIndex();
}

std::string genInt32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string genInt64(int64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

class GeneratedRpcTest : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    genInstallJournalSlots();
    base = qenContextObj::_instantiateRef();
    server = qenTestRecordingContext::_instantiateRef();
    server->serverPeer = true;
    recorder = qenTestRecordingContext::_instantiateRef();
  }
  void TearDown() override {
    genClearSlots();
    SharedObjectTest::TearDown();
  }

  calltest::RegistryScope registry;
  HookCapture hooks;
  igSmartPointer<qenContextObj> base;
  igSmartPointer<qenTestRecordingContext> server;
  igSmartPointer<qenTestRecordingContext> recorder;
};

TEST_F(GeneratedRpcTest, ConstantsComeFromTheTableLine) {
  struct Row {
    const CGeneratedRpc& rpc;
    const char* name;
    uint32_t fid;
    const char* signature;
    int process;
    bool internal;
    bool clientBound;
    const char* privilege;
    int32_t expiration;
  };
  const TestEveryScalar everyScalar;
  const TestJoinAdHoc join;
  const TestNoArguments none;
  const TestShipPolicies ships;
  const TestObjectCall object;
  const TestRecords records;
  const Row rows[] = {
      {everyScalar, "TestEveryScalar", 0x10000001u,
       "bool, int8, uint8, int16, uint16, int32, int, uint32, int64, float, double, string &, Error, igEnum, "
       "qenEnums::Nation",
       50, false, true, "", -1},
      {join, "TestJoinAdHoc", 0xD0E4BFF3u, "int64, int32", 6, true, false, "", -1},
      {none, "TestNoArguments", 0x10000003u, "", 20, false, false, "Normal", -1},
      {ships, "TestShipPolicies", 0x10000006u, "qenTestShipRef, qenTestShipRef, qenTestShipRef, qenTestShipRef", 20,
       false, false, "Normal", -1},
      {object, "TestObjectCall", 0x10000008u, "int32", 200, true, false, "", 1},
      {records, "TestRecords", 0x10000007u,
       "qenCharacterNameInfoRef, qenBufferRef, qenPackedIntListRef, qenTestLiveRecordRef", 50, false, true, "", -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(r.rpc.GetName(), r.name);
    EXPECT_EQ(r.rpc.GetFid(), r.fid);
    EXPECT_STREQ(r.rpc.GetSignature(), r.signature);
    EXPECT_EQ(r.rpc.GetProcessType(), r.process);
    EXPECT_EQ(r.rpc.isInternal(), r.internal);
    EXPECT_EQ(r.rpc.isClientBound(), r.clientBound);
    EXPECT_STREQ(r.rpc.GetPrivilege(), r.privilege);
    EXPECT_EQ(r.rpc.GetExpiration(), r.expiration);
    EXPECT_EQ(r.rpc.GetMessageType(), 1);
    // Calls to the client answer no server; the others exactly their own process.
    EXPECT_EQ(r.rpc.isValidServer(r.process), !r.clientBound);
    EXPECT_FALSE(r.rpc.isValidServer(r.process + 1));
    CRpc* made = r.rpc.Create();
    EXPECT_STREQ(made->GetName(), r.name);
    delete made;
  }
  static_assert(sizeof(w_uint32::Send) == 4, "uint32 travels and arrives as 32 bits");
}

TEST_F(GeneratedRpcTest, MessagesHaveTheKindTheIdAndTheArgumentsInOrder) {
  TestJoinAdHoc{recorder.get()}(258, 7);
  ASSERT_EQ(recorder->packets.size(), 1u);
  EXPECT_EQ(hexBytes(recorder->packets[0]), "00 01 F3 BF E4 D0 02 01 00 00 00 00 00 00 07 00 00 00");
  EXPECT_EQ(recorder->packetProcessTypes[0], qenEnums::Mission);
  EXPECT_TRUE(recorder->packetReliable[0]);

  // The same call in a packet that carries tags.
  TestJoinAdHoc join;
  CPackedData tagged(128);
  tagged.setDebug(true);
  join.prepareCall(tagged);
  w_int64::put(tagged, 258);
  w_int32::put(tagged, 7);
  EXPECT_EQ(hexBytes(tagged), "01 62 01 65 F3 BF E4 D0 66 02 01 00 00 00 00 00 00 65 07 00 00 00");

  TestNoArguments{}();
  TestStrings{}("abc", "");
  TestStrings{}(std::string("ab\0cd", 5), "x");
  ASSERT_EQ(HookCapture::sent().size(), 3u);
  EXPECT_EQ(hexBytes(HookCapture::sent()[0]), "00 01 03 00 00 10");
  EXPECT_EQ(hexBytes(HookCapture::sent()[1]), "00 01 09 00 00 10 03 00 61 62 63 00 00");
  EXPECT_EQ(hexBytes(HookCapture::sent()[2]), "00 01 09 00 00 10 02 00 61 62 01 00 78");
  EXPECT_TRUE(log.contains("UNKNOWN to UNKNOWN:-1: Sending RPC TestNoArguments: 6 bytes")) << log.dump();
}

TEST_F(GeneratedRpcTest, EveryScalarArrivesAsSent) {
  ScopedPrototype<TestEveryScalar> prototype;
  TestEveryScalar{}(true, char(-5), static_cast<unsigned char>(250), int16_t(-30000), uint16_t(60000), -123456789, 42,
                    0xFFFFFFF0u, int64_t{-9000000000}, 1.5f, -2.25, "sails", ErrorCode::BadClientRPCArgs, 77,
                    qenEnums::FRANCE);
  ASSERT_EQ(HookCapture::sent().size(), 1u);
  const std::string bytes = HookCapture::sent()[0];
  // 6 header bytes, then 1+1+1+2+2+4+4+4+8+4+8+(2+5)+4+4+4.
  EXPECT_EQ(bytes.size(), 6u + 58u);

  calltest::receive(base.get(), bytes);
  ASSERT_EQ(g_genScalars.calls, 1) << log.dump();
  EXPECT_EQ(g_genScalars.context, base.get());
  EXPECT_TRUE(g_genScalars.b);
  EXPECT_EQ(g_genScalars.i8, char(-5));
  EXPECT_EQ(g_genScalars.u8, 250);
  EXPECT_EQ(g_genScalars.i16, -30000);
  EXPECT_EQ(g_genScalars.u16, 60000);
  EXPECT_EQ(g_genScalars.i32, -123456789);
  EXPECT_EQ(g_genScalars.i, 42);
  EXPECT_EQ(g_genScalars.u32, 0xFFFFFFF0u);
  EXPECT_EQ(g_genScalars.i64, int64_t{-9000000000});
  EXPECT_EQ(g_genScalars.f, 1.5f);
  EXPECT_EQ(g_genScalars.d, -2.25);
  EXPECT_EQ(g_genScalars.s, "sails");
  EXPECT_EQ(g_genScalars.e, ErrorCode::BadClientRPCArgs);
  EXPECT_EQ(g_genScalars.en, 77);
  EXPECT_EQ(g_genScalars.n, qenEnums::FRANCE);

  // Any non-zero byte reads as true; a client-bound call runs without a context.
  std::string five = bytes;
  five[6] = 5;
  CPackedData in(five.data(), static_cast<int>(five.size()));
  in.GetUint8();
  in.GetUint32();
  prototype.rpc.CallBody(nullptr, in);
  EXPECT_EQ(g_genScalars.calls, 2);
  EXPECT_TRUE(g_genScalars.b);
  EXPECT_EQ(g_genScalars.context, nullptr);
}

TEST_F(GeneratedRpcTest, ShortOrMistaggedBodiesAreDroppedWithoutRunningTheHandler) {
  ScopedPrototype<TestEveryScalar> everyScalar;
  ScopedPrototype<TestStrings> strings;
  TestEveryScalar{}(true, 'a', 1, 2, 3, 4, 5, 6u, 7, 8.0f, 9.0, "text", ErrorCode::None, 10, qenEnums::SPAIN);
  TestStrings{}("abc", "defgh");
  const std::string scalars = HookCapture::sent()[0];
  const std::string texts = HookCapture::sent()[1];
  std::string countTooLong = texts;
  countTooLong[11] = 9;  // the second text claims 9 bytes; 5 follow

  struct Case {
    const char* label;
    std::string bytes;
    const char* call;
  };
  const Case cases[] = {
      {"last value cut", scalars.substr(0, scalars.size() - 1), "TestEveryScalar"},
      {"cut inside the text", scalars.substr(0, 6 + 38 + 4), "TestEveryScalar"},
      {"cut after the id", scalars.substr(0, 6), "TestEveryScalar"},
      {"text count past the end", countTooLong, "TestStrings"},
      {"second text missing", texts.substr(0, 11), "TestStrings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture::lines().clear();
    genInstallJournalSlots();
    g_genScalars = {};
    calltest::receive(base.get(), c.bytes);
    EXPECT_EQ(g_genScalars.calls, 0);
    EXPECT_TRUE(g_genJournal.empty());
    EXPECT_TRUE(log.contains(std::string("Malformed arguments in RPC ") + c.call + "; the call is dropped."))
        << log.dump();
  }

  // Whole bodies still run.
  calltest::receive(base.get(), texts);
  calltest::receive(base.get(), scalars);
  EXPECT_EQ(g_genJournal, std::vector<std::string>{"strings [abc] [defgh]"});
  EXPECT_EQ(g_genScalars.calls, 1);
}

TEST_F(GeneratedRpcTest, TaggedBodiesAreReadWithTagChecks) {
  CGeneratedRpc::setLocalProcessType(qenEnums::Mission);
  ScopedPrototype<TestJoinAdHoc> prototype;
  CPackedData tagged(128);
  tagged.setDebug(true);
  prototype.rpc.prepareCall(tagged);
  w_int64::put(tagged, 258);
  w_int32::put(tagged, 7);
  const std::string bytes(tagged.data(), tagged.size());

  calltest::receive(server.get(), bytes);
  EXPECT_EQ(g_genJournal, std::vector<std::string>{"join 258 7"});

  // An e where f belongs is reported and the call goes no further.
  std::string mistagged = bytes;
  ASSERT_EQ(mistagged[8], 'f');
  mistagged[8] = 'e';
  g_genJournal.clear();
  calltest::receive(server.get(), mistagged);
  EXPECT_TRUE(g_genJournal.empty());
  EXPECT_TRUE(log.contains("Malformed arguments in RPC TestJoinAdHoc; the call is dropped.")) << log.dump();
}

TEST_F(GeneratedRpcTest, PrivilegesDecideWhetherAServerRunsACall) {
  const TestNoArguments none;
  const TestLowerNormal lower;
  const TestDebugOnly debug;
  const TestJoinAdHoc join;
  const TestStrings strings;
  enum Ctx { NoContext, Base, Server };
  struct Case {
    const char* label;
    qenEnums::ProcessType process;
    Ctx context;
    const CRpc& rpc;
    std::string body;
    const char* ran;  // journal line, or null when refused
  };
  const std::string one = genInt32(1);
  const std::string join58 = genInt64(5) + genInt32(8);
  const std::string twoTexts = std::string(
      "\x01\x00"
      "a"
      "\x01\x00"
      "b",
      6);
  const Case cases[] = {
      {"a client runs no call meant for a server", qenEnums::Client, Base, none, "", nullptr},
      {"Normal passes the base context", qenEnums::Zone, Base, none, "", "none"},
      {"normal passes like Normal", qenEnums::Zone, Base, lower, one, "lower 1"},
      {"Debug is refused by the base context", qenEnums::Zone, Base, debug, one, nullptr},
      {"no context, no call", qenEnums::Zone, NoContext, none, "", nullptr},
      {"an internal call on a plain peer", qenEnums::Zone, Base, join, join58, nullptr},
      {"an internal call from a server peer", qenEnums::Zone, Server, join, join58, "join 5 8"},
      {"an internal call without context", qenEnums::Zone, NoContext, join, join58, nullptr},
      {"a client runs no internal call", qenEnums::Client, Server, join, join58, nullptr},
      {"a client-bound call needs no context", qenEnums::Client, NoContext, strings, twoTexts, "strings [a] [b]"},
      {"a client-bound call on a server process", qenEnums::Zone, Base, strings, twoTexts, "strings [a] [b]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CGeneratedRpc::setLocalProcessType(c.process);
    g_genJournal.clear();
    qenContextObj* context = c.context == Base ? base.get() : c.context == Server ? server.get() : nullptr;
    uint32_t readTo = 0;
    genReceiveBody(c.rpc, context, c.body, &readTo);
    if (c.ran) {
      EXPECT_EQ(g_genJournal, std::vector<std::string>{c.ran});
    } else {
      EXPECT_TRUE(g_genJournal.empty());
      EXPECT_EQ(readTo, 0u) << "a refused call reads nothing";
    }
  }
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  EXPECT_FALSE(join.checkPrivileges(nullptr, ""));
  EXPECT_TRUE(join.checkPrivileges(server.get(), ""));
}

TEST_F(GeneratedRpcTest, MissingObjectsFollowTheirArgumentsPolicy) {
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  auto s1 = makeManaged<qenTestShip>(1);
  auto s2 = makeManaged<qenTestShip>(2);
  auto s3 = makeManaged<qenTestShip>(3);
  auto s4 = makeManaged<qenTestShip>(4);
  auto cargo = makeManaged<qenTestCargo>(5);
  const int64_t missing = qenSharedObject::makeId(12, 99);
  const TestShipPolicies rpc;
  struct Case {
    const char* label;
    int64_t ids[4];
    const char* ran;
    const char* logged;
    LogItemSeverityLevel severity;
    bool badClient;
  };
  const Case cases[] = {
      {"all present",
       {s1->getId(), s2->getId(), s3->getId(), s4->getId()},
       "ships 1 2 3 4",
       nullptr,
       LogSevInfo,
       false},
      {"log",
       {missing, s2->getId(), s3->getId(), s4->getId()},
       nullptr,
       "Invalid NULL argument in TestShipPolicies",
       LogSevAssert,
       false},
      {"another class counts as missing",
       {cargo->getId(), s2->getId(), s3->getId(), s4->getId()},
       nullptr,
       "Invalid NULL argument in TestShipPolicies",
       LogSevAssert,
       false},
      {"skip",
       {s1->getId(), missing, s3->getId(), s4->getId()},
       nullptr,
       "Skipping rpc TestShipPolicies because of a NULL argument, verify=skip.",
       LogSevInfo,
       false},
      {"disconnect",
       {s1->getId(), s2->getId(), missing, s4->getId()},
       nullptr,
       "NULL argument in TestShipPolicies. Possible hacker. Disconnecting.",
       LogSevAssert,
       true},
      {"the first missing decides",
       {s1->getId(), missing, missing, s4->getId()},
       nullptr,
       "Skipping rpc TestShipPolicies because of a NULL argument, verify=skip.",
       LogSevInfo,
       false},
      {"null passed", {s1->getId(), s2->getId(), s3->getId(), -1}, "ships 1 2 3 null", nullptr, LogSevInfo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture::lines().clear();
    g_genJournal.clear();
    recorder->badClientReasons.clear();
    std::string body;
    for (int64_t id : c.ids) body += genInt64(id);
    genReceiveBody(rpc, recorder.get(), body);
    if (c.ran)
      EXPECT_EQ(g_genJournal, std::vector<std::string>{c.ran});
    else
      EXPECT_TRUE(g_genJournal.empty());
    if (c.logged) {
      auto line = std::find_if(LogCapture::lines().begin(), LogCapture::lines().end(),
                               [&](const CapturedLine& l) { return l.text == c.logged; });
      ASSERT_NE(line, LogCapture::lines().end()) << log.dump();
      EXPECT_EQ(line->severity, c.severity);
      EXPECT_EQ(line->category, Log::RPC);
    }
    EXPECT_EQ(recorder->badClientReasons,
              c.badClient ? std::vector<std::string>{"Error_BadClientRPCArgs"} : std::vector<std::string>{});
  }

  // Sending: a required object that is null stops the call; a null-passed one travels as -1.
  LogCapture::lines().clear();
  TestShipPolicies{recorder.get()}(s1.get(), nullptr, s3.get(), s4.get());
  EXPECT_TRUE(recorder->packets.empty());
  EXPECT_TRUE(log.contains("Invalid NULL argument in TestShipPolicies"));
  TestShipPolicies{recorder.get()}(s1.get(), s2.get(), s3.get(), nullptr);
  ASSERT_EQ(recorder->packets.size(), 1u);
  EXPECT_EQ(recorder->packets[0].substr(recorder->packets[0].size() - 8), genInt64(-1));
  EXPECT_EQ(recorder->packets[0].substr(6, 8), genInt64(s1->getId()));
}

TEST_F(GeneratedRpcTest, ObjectCallsCarryOnlyTheirArgumentsAndTheTargetTravelsBeside) {
  TestObjectCall{}(1);
  EXPECT_TRUE(log.contains("Called TestObjectCall's makeCall but there's no object set.")) << log.dump();
  EXPECT_TRUE(HookCapture::dispatched().empty());

  TestObjectCall{int64_t{0x1234567890}}(42);
  auto ship = makeManaged<qenTestShip>(6);
  TestObjectCall{igSmartPointer<qenSharedObject>(ship)}(43);
  ASSERT_EQ(HookCapture::dispatched().size(), 2u);
  EXPECT_EQ(HookCapture::dispatched()[0].objectId, 0x1234567890);
  EXPECT_EQ(HookCapture::dispatched()[0].fid, 0x10000008u);
  EXPECT_EQ(hexBytes(HookCapture::dispatched()[0].bytes), "00 2A 00 00 00");
  EXPECT_EQ(HookCapture::dispatched()[1].objectId, ship->getId());
  EXPECT_TRUE(HookCapture::sent().empty());

  // Received: the target id reaches the handler before the arguments.
  CGeneratedRpc::setLocalProcessType(qenEnums::Mission);
  const TestObjectCall rpc;
  const std::string bytes = HookCapture::dispatched()[0].bytes;
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  rpc.CallBodyOnObject(server.get(), 0x1234567890, in);
  EXPECT_EQ(g_genJournal, std::vector<std::string>{"object 42"});
  EXPECT_EQ(g_genLastObjectId, 0x1234567890);
}

TEST_F(GeneratedRpcTest, TheConstructorChoosesTheRoute) {
  auto ship = makeManaged<qenTestShip>(7);
  auto quiet = makeManaged<qenTestShip>(8);
  ship->addListener(recorder.get());

  TestNoArguments{igSmartPointer<qenSharedObject>(ship)}();
  TestNoArguments{igSmartPointer<qenSharedObject>(quiet)}();
  ASSERT_EQ(recorder->packets.size(), 1u) << "only the listener of the object hears it";
  EXPECT_EQ(hexBytes(recorder->packets[0]), "00 01 03 00 00 10");
  EXPECT_EQ(recorder->packetProcessTypes[0], qenEnums::Client);
  EXPECT_TRUE(HookCapture::sent().empty());

  TestJoinAdHoc{}(1, 2);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. TestJoinAdHoc.")) << log.dump();
  EXPECT_TRUE(HookCapture::sent().empty());

  recorder->routingValid = false;
  TestNoArguments{recorder.get()}();
  EXPECT_TRUE(log.contains("Call of RPC TestNoArguments with invalid routing."));
  EXPECT_EQ(recorder->packets.size(), 1u);

  CRpcMgr::RegisterSendMessage(nullptr);
  TestNoArguments{}();  // no hook: nothing to see
  EXPECT_TRUE(HookCapture::sent().empty());
}

TEST_F(GeneratedRpcTest, RecordsArriveAsFreshInstancesAndAreReleasedAfterTheHandler) {
  ScopedPrototype<TestRecords> prototype;
  static std::vector<std::string> s_seen;
  static int s_liveDuringHandler = 0;
  s_seen.clear();
  fptr_TestRecords = [](qenContextObj*, igSmartPointer<qenCharacterNameInfo> name, igSmartPointer<qenBuffer> buffer,
                        igSmartPointer<qenPackedIntList> ints, igSmartPointer<qenTestLiveRecord> live) {
    s_seen.push_back(std::string(name->getDbName()) + "|" + name->getMarkedUpFullName());
    s_seen.push_back(std::string(reinterpret_cast<const char*>(buffer->getArray()), buffer->getCount()));
    std::string numbers;
    for (int i = 0; i < ints->getCount(); ++i) numbers += std::to_string(ints->get(i)) + ",";
    s_seen.push_back(numbers);
    s_seen.push_back(std::to_string(live->getValue()));
    s_liveDuringHandler = qenTestLiveRecord::live();
  };

  const int liveBefore = qenTestLiveRecord::live();
  {
    igSmartPointer<qenCharacterNameInfo> name = qenCharacterNameInfo::_instantiateRef();
    name->setDbName("Anne");
    name->setMarkedUpFullName("<m>Anne Bonny</m>");
    igSmartPointer<qenBuffer> buffer = qenBuffer::_instantiateRef();
    buffer->setArray(reinterpret_cast<const unsigned char*>("xyz"), 3);
    igSmartPointer<qenPackedIntList> ints = qenPackedIntList::_instantiateRef();
    ints->append(3);
    ints->append(-4);
    igSmartPointer<qenTestLiveRecord> live = qenTestLiveRecord::_instantiateRef();
    live->setValue(11);
    TestRecords{}(name.get(), buffer.get(), ints.get(), live.get());
    TestRecords{}(name.get(), nullptr, ints.get(), live.get());
  }
  ASSERT_EQ(HookCapture::sent().size(), 1u) << "a null record is not sent";
  EXPECT_TRUE(log.contains("Invalid NULL argument in TestRecords"));
  EXPECT_EQ(qenTestLiveRecord::live(), liveBefore);

  calltest::receive(base.get(), HookCapture::sent()[0]);
  EXPECT_EQ(s_seen, (std::vector<std::string>{"Anne|<m>Anne Bonny</m>", "xyz", "3,-4,", "11"})) << log.dump();
  EXPECT_EQ(s_liveDuringHandler, liveBefore + 1);
  EXPECT_EQ(qenTestLiveRecord::live(), liveBefore) << "the received record is released";
}

TEST_F(GeneratedRpcTest, TheRegistryRunsPrototypesAndSetsTheirSenders) {
  TestJoinAdHocSO = nullptr;
  {
    ScopedPrototype<TestJoinAdHoc> join;
    ScopedPrototype<TestStrings> strings;
    CRpcMgr* mgr = CRpcMgr::GetInstance();
    EXPECT_EQ(TestJoinAdHocSO, TestJoinAdHoc::TestJoinAdHocSOFunc);
    EXPECT_EQ(mgr->FindRpc("TestStrings"), &strings.rpc);

    // An unknown id is reported and the context stays usable.
    calltest::receive(base.get(), std::string("\x00\x01\x78\x56\x34\x12", 6));
    EXPECT_TRUE(log.contains("Unable to find RPC with ID 0x12345678"));
    calltest::receive(base.get(), std::string("\x00\x01\x09\x00\x00\x10\x01\x00p\x01\x00q", 12));
    EXPECT_EQ(g_genJournal, std::vector<std::string>{"strings [p] [q]"});

    // A call bound to no handler is read and dropped without a word.
    fptr_TestStrings = nullptr;
    LogCapture::lines().clear();
    calltest::receive(base.get(), std::string("\x00\x01\x09\x00\x00\x10\x01\x00p\x01\x00q", 12));
    EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevAssert), 0) << log.dump();

    // The sender sends from the object it is given.
    auto ship = makeManaged<qenTestShip>(9);
    ship->addListener(server.get());
    TestJoinAdHocSO(ship.get(), 3, 4);
    ASSERT_EQ(server->packets.size(), 1u);
    EXPECT_EQ(hexBytes(server->packets[0]), "00 01 F3 BF E4 D0 03 00 00 00 00 00 00 00 04 00 00 00");
  }
  TestJoinAdHocSO = nullptr;
}

TEST_F(GeneratedRpcTest, APrototypeGoingAwayClosesTheRegistryFirst) {
  {
    qenRpcPrototype<TestStrings> prototype;
    CRpcMgr::Cleanup();
    EXPECT_EQ(CRpcMgr::GetInstance()->FindRpc("TestStrings"), &prototype.rpc);
    // Off the list by hand here, so that the rest of the process never meets it.
    prototype.rpc.RemoveFromStaticList();
    EXPECT_FALSE(CRpcMgr::IsClosed());
  }
  EXPECT_TRUE(CRpcMgr::IsClosed());
  EXPECT_EQ(CRpcMgr::GetInstance()->FindRpc(0xB19842D6u), nullptr);
  CRpcMgr::Reopen();
  CRpcMgr::Cleanup();
  EXPECT_NE(CRpcMgr::GetInstance()->FindRpc(0xB19842D6u), nullptr);
}

TEST_F(GeneratedRpcTest, CopiesShareTheAddressing) {
  auto ship = makeManaged<qenTestShip>(10);
  TestNoArguments onContext{recorder.get()};
  TestNoArguments copy = onContext;
  EXPECT_EQ(copy.getContext(), recorder.get());
  TestNoArguments onObject{igSmartPointer<qenSharedObject>(ship)};
  EXPECT_EQ(onObject.getObjectId(), ship->getId());
  copy = onObject;
  EXPECT_EQ(copy.getContext(), nullptr);
  EXPECT_EQ(copy.getObject(), ship.get());
  EXPECT_EQ(copy.getObjectId(), ship->getId());
  EXPECT_EQ(TestNoArguments{igSmartPointer<qenSharedObject>()}.getObjectId(), -1);
  copy();
  onContext();
  EXPECT_EQ(recorder->packets.size(), 1u) << "the copy sends to the object, which has no listener";
}

}  // namespace generatedRpcTest
