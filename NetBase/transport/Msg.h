#pragma once
// Message kinds: the first value (an unsigned 8-bit one) of every message body. The numbering
// is part of the wire protocol.
#include <cstdint>

// The enumerators live in a namespace of their own (RpcTable and Event are names elsewhere
// too); write them as Msg::RpcCallFunction.
namespace MsgKind {
enum Value : int32_t {
  RpcTable,                  // 0
  RpcCallFunction,           // 1
  Test,                      // 2
  Event,                     // 3
  CreateObject,              // 4
  UpdateObject,              // 5
  DestroyObject,             // 6
  SharedClassTable,          // 7
  UpdateServerStatus,        // 8
  ServerList,                // 9
  RequestServerList,         // 10
  RequestServerListVersion,  // 11
  EventObject,               // 12
  MetricInfo,                // 13
  MetricProtocol,            // 14
  MetricEventType,           // 15
  MetricEventIgnore,         // 16
  MetricGameClient,          // 17
  MetricGameServer,          // 18
  MetricAIServer,            // 19
  MetricTool,                // 20
  MetricAddListener,         // 21
  MetricStopListening,       // 22
  MetricListenerInfo,        // 23
  StartServerProcess,        // 24
  ServerProcessStarted,      // 25
  RpcPrequelReliable,        // 26
  RpcPrequelUnreliable,      // 27
  RpcDispatchMessage,        // 28
  RpcDispatchAck,            // 29
  RpcDispatchNack,           // 30
  UDPAnnouncement,           // 31
  UDPKeepAlive,              // 32
};
}  // namespace MsgKind
using Msg = MsgKind::Value;

inline constexpr int32_t kMsgCount = MsgKind::UDPKeepAlive + 1;  // 33

extern const char* const gMsg_Names[kMsgCount];
extern const char* const gMsg_Description[kMsgCount];

// "Error" for a value outside 0-32.
const char* Msg_ValueToName(Msg value);
const char* Msg_ValueToDescription(Msg value);
// The first kind whose name equals `name` ignoring ASCII case; -1 when none does.
Msg Msg_NameToValue(const char* name);
