#pragma once
// Log lines that name a connection begin with "<handler> to <address>:<port>: ". Internal to
// the transport sources.
#include "NetBase/logger/Logger.h"

#define CONN_LOG_OF(conn, severity, category, format, ...)                              \
  NETBASE_LOG((severity), (category), "%s to %s:%d: " format, (conn)->GetHandlerName(), \
              (conn)->GetIpAsString().c_str(), static_cast<int>((conn)->GetRemotePort()) __VA_OPT__(, ) __VA_ARGS__)

#define CONN_LOG(severity, category, format, ...) \
  CONN_LOG_OF(this, severity, category, format __VA_OPT__(, ) __VA_ARGS__)
