// The calls between the zone servers and the cache server.
#include <gtest/gtest.h>

#include "RPCs/login/CacheServerCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class CacheServerCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    objectBytes = qenBuffer::_instantiateRef();
    const unsigned char bytes[] = {0xDE, 0xAD, 0x00, 0xBE, 0xEF};
    objectBytes->setArray(bytes, 5);
    empty = qenBuffer::_instantiateRef();
  }
  igSmartPointer<qenBuffer> objectBytes, empty;
};

TEST_F(CacheServerCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int C = qenEnums::Cache, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"RequestCachedObject", 0x29dfa865, C, true, "int64", ""},
          {"CachedObjectLoaded", 0xa06b2454, Z, true, "int64, qenBufferRef", ""},
          {"CachedObjectFailed", 0x7215b2b3, Z, true, "int64, Error", ""},
          {"UpdateCachedObject", 0x7cb6633d, C, true, "int64, qenBufferRef", ""},
          {"CreateCachedObject", 0x3c8e3ef9, C, true, "int64, qenBufferRef", ""},
          {"DeleteCachedObject", 0xe0a7fef1, C, true, "int64", ""},
          {"CachedObjectUpdated", 0x2ab9eb00, Z, true, "int64", ""},
          {"CachedObjectUpdateFailed", 0xea47dd71, Z, true, "int64, Error", ""},
          {"CachedObjectCreated", 0x3a384ae0, Z, true, "int64", ""},
          {"CachedObjectCreateFailed", 0x88dae839, Z, true, "int64, Error", ""},
          {"CachedObjectDeleted", 0x0eff36fe, Z, true, "int64", ""},
          {"CachedObjectDeleteFailed", 0x50916970, Z, true, "int64, Error", ""},
      },
      kCacheServerCallIds);
}

TEST_F(CacheServerCallsTest, TheIdTravelsLowWordFirst) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<RequestCachedObject>((int64_t{1} << 32) | 2)),
            callHeader(0x29dfa865) + " 02 00 00 00 01 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<RequestCachedObject>(int64_t{-1})),
            callHeader(0x29dfa865) + " FF FF FF FF FF FF FF FF");
  EXPECT_EQ(hexBytes(rpctest::sendCall<CachedObjectFailed>(int64_t{3}, ErrorCode::LoginOnline)),
            callHeader(0x7215b2b3) + " 03 00 00 00 00 00 00 00 5B 00 00 00");
}

TEST_F(CacheServerCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  const int64_t id = (int64_t{0x1234} << 32) | 0x80000001;
  expectRoundTrip<RequestCachedObject>(id);
  expectRoundTrip<CachedObjectLoaded>(id, objectBytes.get());
  // An empty buffer arrives as an empty buffer, never as none.
  expectRoundTrip<CachedObjectLoaded>(id, empty.get());
  expectRoundTrip<CachedObjectFailed>(id, ErrorCode::LoginFailed);
  expectRoundTrip<UpdateCachedObject>(INT64_MIN, objectBytes.get());
  expectRoundTrip<CreateCachedObject>(INT64_MAX, objectBytes.get());
  expectRoundTrip<DeleteCachedObject>(id);
  expectRoundTrip<CachedObjectUpdated>(id);
  expectRoundTrip<CachedObjectUpdateFailed>(id, ErrorCode::None);
  expectRoundTrip<CachedObjectCreated>(id);
  expectRoundTrip<CachedObjectCreateFailed>(id, ErrorCode::LoginOnline);
  expectRoundTrip<CachedObjectDeleted>(id);
  expectRoundTrip<CachedObjectDeleteFailed>(id, ErrorCode::LoginBadPlayerID);
}

TEST_F(CacheServerCallsTest, WithoutAContextNothingLeaves) {
  RequestCachedObject{}(1);
  CreateCachedObject{}(1, objectBytes.get());
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. RequestCachedObject."))
      << log.dump();
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. CreateCachedObject."));
}
