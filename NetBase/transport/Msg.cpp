#include "NetBase/transport/Msg.h"

#include <cstddef>

#include "platform/os/AsciiText.h"

const char* const gMsg_Names[kMsgCount] = {
    "RpcTable",
    "RpcCallFunction",
    "Test",
    "Event",
    "CreateObject",
    "UpdateObject",
    "DestroyObject",
    "SharedClassTable",
    "UpdateServerStatus",
    "ServerList",
    "RequestServerList",
    "RequestServerListVersion",
    "EventObject",
    "MetricInfo",
    "MetricProtocol",
    "MetricEventType",
    "MetricEventIgnore",
    "MetricGameClient",
    "MetricGameServer",
    "MetricAIServer",
    "MetricTool",
    "MetricAddListener",
    "MetricStopListening",
    "MetricListenerInfo",
    "StartServerProcess",
    "ServerProcessStarted",
    "RpcPrequelReliable",
    "RpcPrequelUnreliable",
    "RpcDispatchMessage",
    "RpcDispatchAck",
    "RpcDispatchNack",
    "UDPAnnouncement",
    "UDPKeepAlive",
};

const char* const gMsg_Description[kMsgCount] = {
    "Sent by the server to newly connecting clients to tell them what their RPC tables look like",
    "Sent by any Rpc caller to a callee, exact contents depend on the functor",
    "Used to test message sending without actually processing the messages.  Conn servers will just bounce these back",
    "Somebody is sending a simple event to somebody else",
    "The first (theoretically) instance of a world object on the client",
    "Updates the fields of a world object",
    "Indicates that the client should forget about an object",
    "The list of shared classes and their dbids",
    "Sent by a gameserver to the server directory to let it know about its up status and address",
    "Sent by the server directory to a client telling it all the servers the directory knows about",
    "Send by the client to the server, asking for the server list.  This message has no body",
    "Sent by the client to the server directory asking for a list of servers that use the requested version",
    "Tell the client about an event for the specified object",
    "DEPRECATED -- Information sent to the metrics server on a log or metric",
    "DEPRECATED -- Operational information sent from the metric server including desired and ignored metrics",
    "DEPRECATED -- Info sent from the server to inform of a new metric event type and its pairing",
    "DEPRECATED -- Notification from the server to ignore a certain type of event",
    "DEPRECATED -- Game client message to metric server announcing its status",
    "DEPRECATED -- Game server message to metric server announcing its status",
    "DEPRECATED -- AI server message to metric server announcing its status",
    "DEPRECATED -- OpsClient message to metric server announcing its status",
    "DEPRECATED -- Sent from OpsClient to metric server to listen to a process or cluster",
    "DEPRECATED -- Sent from OpsClient to metric server to stop listening",
    "DEPRECATED -- Information sent from the metrics server to a listener on a log or metric",
    "Sent by primary BB to a BB to start a server process",
    "Send by a BB back to primary to acknowledge that a server process has been started",
    "Sent prior to an RPC Call Function to indicate where it ought to be routed",
    "Sent prior to an RPC; indicates the connection server should send down as UDP",
    "Sent instead of RpcCallFunction for object-routed rpcs going to and from the dispatch server.",
    "Sent as a response that the given RPC was successfully handled",
    "Sent as a response that the given RPC was not successfully handled",
    "Sent by clients when they connect to servers to announce their UDP port (mostly to NAT gateways)",
    "Sent by servers to try to keep firewalls from dropping port mappings",
};

const char* Msg_ValueToName(Msg value) {
  return static_cast<uint32_t>(value) < static_cast<uint32_t>(kMsgCount) ? gMsg_Names[value] : "Error";
}

const char* Msg_ValueToDescription(Msg value) {
  return static_cast<uint32_t>(value) < static_cast<uint32_t>(kMsgCount) ? gMsg_Description[value] : "Error";
}

Msg Msg_NameToValue(const char* name) {
  if (name) {
    for (int32_t i = 0; i < kMsgCount; ++i)
      if (qplat::equalsNoCase(gMsg_Names[i], name)) return static_cast<Msg>(i);
  }
  return static_cast<Msg>(-1);
}
