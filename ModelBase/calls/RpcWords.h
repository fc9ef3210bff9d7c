#pragma once
// The argument words of remote calls. Each word type says how one argument is written into a
// call message and read back, which type the sender passes (Send), which type the receive body
// keeps while the handler runs (Value) and which type the handler takes (Param), and gives the
// word's text for the call's signature.
//
// Scalar, text and enumeration words live here. A word for an object class is declared next to
// that class (or, for classes of libraries below this one, in RpcRecordWords.h), so a call table
// that names an object word compiles only once its class exists:
//   using w_qenInventoryUnitRef = qenRpcById<qenInventoryUnit, "qenInventoryUnitRef">;
//   using w_qenBufferRef        = qenRpcByContents<qenBuffer, "qenBufferRef">;
//   using w_qenAvatarDescRef    = qenRpcByContents<qenAvatarDesc, "qenAvatarDescRef",
//                                                  qenRpcApplyingUnpacker<qenAvatarDesc>>;
// A by-id word's null policy is chosen in the table line: rpcSkip<W>, rpcDisconnect<W>,
// rpcNullPassed<W>; the default logs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/calls/qenContextObj.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

// A word's text as a template argument.
template <size_t N>
struct qenRpcWordText {
  char value[N]{};
  constexpr qenRpcWordText(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i) value[i] = text[i];
  }
  constexpr std::string_view view() const { return {value, N - 1}; }
};

// What the receive body does when an object sent by id is missing or of another class.
enum class qenRpcNull { Log, Skip, Disconnect, Passed };

// How a scalar travels.
enum class qenRpcWire { Bool, Int8, Uint8, Int16, Uint16, Int32, Uint32, Int64, Float, Double };

// Words that carry no object: nothing is ever missing.
struct qenRpcPlainWord {
  static constexpr bool kById = false;
  template <class V>
  static bool acceptReceived(const V&, qenContextObj*, const char*) {
    return true;
  }
};

template <class V, qenRpcWordText Text, qenRpcWire Wire>
struct qenRpcValueWord : qenRpcPlainWord {
  static constexpr std::string_view text = Text.view();
  using Send = V;
  using Value = V;
  using Param = V;

  static bool isMissing(V) { return false; }

  static void put(CPackedData& p, V v) {
    if constexpr (Wire == qenRpcWire::Bool)
      p.PutBool(v);
    else if constexpr (Wire == qenRpcWire::Int8)
      p.PutInt8(static_cast<int8_t>(v));
    else if constexpr (Wire == qenRpcWire::Uint8)
      p.PutUint8(static_cast<uint8_t>(v));
    else if constexpr (Wire == qenRpcWire::Int16)
      p.PutInt16(static_cast<int16_t>(v));
    else if constexpr (Wire == qenRpcWire::Uint16)
      p.PutUint16(static_cast<uint16_t>(v));
    else if constexpr (Wire == qenRpcWire::Int32)
      p.PutInt32(static_cast<int32_t>(v));
    else if constexpr (Wire == qenRpcWire::Uint32)
      p.PutUint32(static_cast<uint32_t>(v));
    else if constexpr (Wire == qenRpcWire::Int64)
      p.PutInt64(static_cast<int64_t>(v));
    else if constexpr (Wire == qenRpcWire::Float)
      p.PutFloat(v);
    else
      p.PutDouble(v);
  }

  static V get(CPackedData& p, bool&) {
    if constexpr (Wire == qenRpcWire::Bool)
      return p.GetBool();
    else if constexpr (Wire == qenRpcWire::Int8)
      return static_cast<V>(p.GetInt8());
    else if constexpr (Wire == qenRpcWire::Uint8)
      return static_cast<V>(p.GetUint8());
    else if constexpr (Wire == qenRpcWire::Int16)
      return static_cast<V>(p.GetInt16());
    else if constexpr (Wire == qenRpcWire::Uint16)
      return static_cast<V>(p.GetUint16());
    else if constexpr (Wire == qenRpcWire::Int32)
      return static_cast<V>(p.GetInt32());
    else if constexpr (Wire == qenRpcWire::Uint32)
      return static_cast<V>(p.GetUint32());
    else if constexpr (Wire == qenRpcWire::Int64)
      return static_cast<V>(p.GetInt64());
    else if constexpr (Wire == qenRpcWire::Float)
      return p.GetFloat();
    else
      return p.GetDouble();
  }
};

// "string &": a signed 16-bit count of the text up to its first zero byte, then the bytes.
struct qenRpcStringWord : qenRpcPlainWord {
  static constexpr std::string_view text = "string &";
  using Send = const std::string&;
  using Value = std::string;
  using Param = const std::string&;

  static bool isMissing(const std::string&) { return false; }
  static void put(CPackedData& p, const std::string& v) { p.PutString(v.c_str()); }
  // A count whose bytes run past the end of the message reads as the empty text and marks the
  // body malformed.
  static std::string get(CPackedData& p, bool& malformed) {
    const uint32_t before = p.GetGetIndex();
    const int16_t count = p.peekInt16();
    std::string v = p.GetString();
    if (count > 0) {
      const uint32_t countEnd = (before == 0 ? 1u : before) + (p.isDebug() ? 1u : 0u) + 2u;
      if (p.GetGetIndex() != countEnd + static_cast<uint32_t>(count)) malformed = true;
    }
    return v;
  }
};

using w_bool = qenRpcValueWord<bool, "bool", qenRpcWire::Bool>;
using w_int8 = qenRpcValueWord<char, "int8", qenRpcWire::Int8>;
using w_uint8 = qenRpcValueWord<unsigned char, "uint8", qenRpcWire::Uint8>;
using w_int16 = qenRpcValueWord<int16_t, "int16", qenRpcWire::Int16>;
using w_uint16 = qenRpcValueWord<uint16_t, "uint16", qenRpcWire::Uint16>;
using w_int32 = qenRpcValueWord<int32_t, "int32", qenRpcWire::Int32>;
using w_int = qenRpcValueWord<int32_t, "int", qenRpcWire::Int32>;
using w_uint32 = qenRpcValueWord<uint32_t, "uint32", qenRpcWire::Uint32>;
using w_int64 = qenRpcValueWord<int64_t, "int64", qenRpcWire::Int64>;
using w_float = qenRpcValueWord<float, "float", qenRpcWire::Float>;
using w_double = qenRpcValueWord<double, "double", qenRpcWire::Double>;
using w_string = qenRpcStringWord;
using w_Error = qenRpcValueWord<Error, "Error", qenRpcWire::Int32>;
using w_igEnum = qenRpcValueWord<int32_t, "igEnum", qenRpcWire::Int32>;

// Enumerations travel as four bytes; the few declared as one byte use the second form.
template <class E, qenRpcWordText Text>
using qenRpcEnumWord = qenRpcValueWord<E, Text, qenRpcWire::Int32>;
template <class E, qenRpcWordText Text>
using qenRpcEnumByteWord = qenRpcValueWord<E, Text, qenRpcWire::Int8>;

#define QEN_RPC_ENUM_WORD_(E) using w_##E = qenRpcEnumWord<qenEnums::E, "qenEnums::" #E>;
QEN_RPC_ENUM_WORD_(ACTOR_TYPE)
QEN_RPC_ENUM_WORD_(BAILACTION)
QEN_RPC_ENUM_WORD_(BATTLE_EVENT)
QEN_RPC_ENUM_WORD_(CAREER)
QEN_RPC_ENUM_WORD_(CONTAINER_ACCESS)
QEN_RPC_ENUM_WORD_(CURRENCY_TYPE)
QEN_RPC_ENUM_WORD_(ClusterStatus)
QEN_RPC_ENUM_WORD_(DamageArea)
QEN_RPC_ENUM_WORD_(FACTION_REP)
QEN_RPC_ENUM_WORD_(GENDER)
QEN_RPC_ENUM_WORD_(INV_DESTINATION)
QEN_RPC_ENUM_WORD_(LOGIN_MODE)
QEN_RPC_ENUM_WORD_(MAIL_DESTINATION)
QEN_RPC_ENUM_WORD_(MISSIONOFFER_SOURCE)
QEN_RPC_ENUM_WORD_(Nation)
QEN_RPC_ENUM_WORD_(OrgType)
QEN_RPC_ENUM_WORD_(OutfitSize)
QEN_RPC_ENUM_WORD_(PROPREG_TYPE)
QEN_RPC_ENUM_WORD_(ProcessType)
QEN_RPC_ENUM_WORD_(SAIL_COLOR)
QEN_RPC_ENUM_WORD_(SHIP_COLOR)
QEN_RPC_ENUM_WORD_(SPAWN_TYPE)
QEN_RPC_ENUM_WORD_(SurrenderOffer)
QEN_RPC_ENUM_WORD_(SurrenderReply)
QEN_RPC_ENUM_WORD_(TIMEOFDAY)
QEN_RPC_ENUM_WORD_(PlayerArtType)
QEN_RPC_ENUM_WORD_(WAYPOINT_TYPE)
QEN_RPC_ENUM_WORD_(ZONE_TYPE)
#undef QEN_RPC_ENUM_WORD_

// Logs the policy's text and, for a disconnect, reports the peer. Shared by every by-id word.
void qenRpcReportMissingObject(qenRpcNull policy, qenContextObj* context, const char* callName);

// A shared object sent as its 64-bit id and looked up in the shared-object manager on receipt;
// kept only when it is of the word's class.
template <class T, qenRpcWordText Text, qenRpcNull Policy = qenRpcNull::Log>
struct qenRpcById {
  static constexpr std::string_view text = Text.view();
  static constexpr auto kText = Text;
  static constexpr bool kById = true;
  static constexpr qenRpcNull kPolicy = Policy;
  using Class = T;
  using Send = const T*;
  using Value = igSmartPointer<T>;
  using Param = igSmartPointer<T>;

  static bool isMissing(const T* v) { return v == nullptr && Policy != qenRpcNull::Passed; }
  static void put(CPackedData& p, const T* v) { p.PutInt64(v ? v->getId() : int64_t{-1}); }
  static Value get(CPackedData& p, bool&) {
    const int64_t id = p.GetInt64();
    if (g_pObjectManager == nullptr) return nullptr;
    igSmartPointer<qenSharedObject> found = g_pObjectManager->find(id);
    if (!found || !found->isOfType(T::getClassMetaSafe())) return nullptr;
    return Value(static_cast<T*>(found.get()));
  }
  static bool acceptReceived(const Value& v, qenContextObj* context, const char* callName) {
    if (v || Policy == qenRpcNull::Passed) return true;
    qenRpcReportMissingObject(Policy, context, callName);
    return false;
  }
};

template <class W>
using rpcSkip = qenRpcById<typename W::Class, W::kText, qenRpcNull::Skip>;
template <class W>
using rpcDisconnect = qenRpcById<typename W::Class, W::kText, qenRpcNull::Disconnect>;
template <class W>
using rpcNullPassed = qenRpcById<typename W::Class, W::kText, qenRpcNull::Passed>;

// How a record sent by contents reads itself; specialised for classes whose unpack takes more.
template <class T>
struct qenRpcUnpacker {
  static void unpack(T& object, CPackedData& p) { object.unpack(&p); }
};

// For records whose unpack can read without taking over what it reads: a call takes it over.
template <class T>
struct qenRpcApplyingUnpacker {
  static void unpack(T& object, CPackedData& p) { object.unpack(&p, true); }
};

// A record written by its own pack operation and read into a fresh instance by Unpacker.
template <class T, qenRpcWordText Text, class Unpacker = qenRpcUnpacker<T>>
struct qenRpcByContents : qenRpcPlainWord {
  static constexpr std::string_view text = Text.view();
  using Class = T;
  using Send = const T*;
  using Value = igSmartPointer<T>;
  using Param = igSmartPointer<T>;

  // A record has no form for "none": a null one is refused on the sending side.
  static bool isMissing(const T* v) { return v == nullptr; }
  static void put(CPackedData& p, const T* v) { v->pack(&p); }
  static Value get(CPackedData& p, bool& malformed) {
    Value v = Value::adopt(T::_instantiateFromPool(nullptr));
    if (!v) {
      malformed = true;
      return v;
    }
    Unpacker::unpack(*v, p);
    return v;
  }
};

}  // namespace Zez::Qen
