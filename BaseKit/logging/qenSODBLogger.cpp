#include "BaseKit/logging/qenSODBLogger.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/data/qenTextHelpers.h"
#include "BaseKit/logging/qenFileDumper.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSODBLoggerConfig, BaseKit, IG_CONCRETE)
void qenSODBLoggerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(useSODBLogger).def(false);
}

IG_IMPLEMENT_CLASS(qenSODBLogOutputHandler, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenSODBLogOutputHandler)

IG_IMPLEMENT_CLASS(qenSODBLogFileDumperOutput, BaseKit, IG_CONCRETE)
void qenSODBLogFileDumperOutput::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(streamId).def(-1);
}

IG_IMPLEMENT_CLASS(qenSODBLogger, BaseKit, IG_CONCRETE, IG_DEPENDS(qenSODBLoggerConfig))
void qenSODBLogger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct().transient();
  IG_F(output).transient();
  IG_F(puid).def(int64_t{-1});
  IG_F(serverType).def(qenEnums::Unknown_Server);
  IG_F(clusterId).def(-1);
}

IG_IMPLEMENT_CLASS(qenSODBLogFileDumper, BaseKit, IG_CONCRETE, IG_DEPENDS(qenSODBLogFileDumperOutput))
void qenSODBLogFileDumper::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileDumper).construct();
  f.redeclare("_param", k_param).def("SODBLog");
}

namespace sodbLogger {

igSmartPointer<qenSODBLogger>& instance() {
  static igSmartPointer<qenSODBLogger> logger;
  return logger;
}

struct Group {
  std::vector<std::string> statements;
  const char* enumTable;  // rows after the statements, or null
  igMetaEnum* (*enumeration)();
  const char* failure;
};

const char* const kEventProcedure =
    "CREATE PROCEDURE SODBLog_Event\n"
    "\t@clusterID tinyint,\n"
    "\t@serverType tinyint,\n"
    "\t@serverPuid bigint,\n"
    "\t@eventTime bigint,\n"
    "\t@eventType tinyint,\n"
    "\t@eventStatus tinyint,\n"
    "\t@classId int,\n"
    "\t@localId int,\n"
    "\t@soChecksum binary(16)\n"
    "AS\n"
    "BEGIN\n"
    "\tINSERT INTO so_transaction_log (\n"
    "\t\tcluster_id, server_type, server_puid, event_time, event_type, event_status, class_id, "
    "local_id, so_checksum\n"
    "\t) VALUES (\n"
    "\t\t@clusterId, @serverType, @serverPuid, dbo.unix_to_datetime(@eventTime), @eventType, "
    "@eventStatus, @classId, @localId, @soChecksum\n"
    "\t)\n"
    "END";

// The process id is a 64-bit number, so its column is one too.
const char* const kLogTable =
    "IF OBJECT_ID('so_transaction_log') IS NULL CREATE TABLE so_transaction_log (\n"
    "\t[id] bigint IDENTITY(1, 1) NOT NULL,\n"
    "\t[cluster_id] tinyint NOT NULL,\n"
    "\t[server_type] tinyint NOT NULL,\n"
    "\t[server_puid] bigint NOT NULL,\n"
    "\t[event_time] datetime NOT NULL,\n"
    "\t[event_type] tinyint NOT NULL,\n"
    "\t[event_status] tinyint NOT NULL,\n"
    "\t[class_id] int NOT NULL,\n"
    "\t[local_id] int NOT NULL,\n"
    "\t[so_checksum] binary(16) NOT NULL\n"
    "\tPRIMARY KEY (id)\n"
    ")";

const char* const kLogIndex =
    "IF NOT EXISTS (SELECT name FROM sysindexes WHERE name = 'so_transaction_log_IDX')\n"
    "BEGIN\n"
    "\tCREATE NONCLUSTERED INDEX so_transaction_log_IDX ON so_transaction_log (\n"
    "\t\tcluster_id ASC,\n"
    "\t\tserver_type ASC,\n"
    "\t\tserver_puid ASC,\n"
    "\t\tevent_time ASC,\n"
    "\t\tevent_type ASC,\n"
    "\t\tevent_status ASC,\n"
    "\t\tclass_id ASC,\n"
    "\t\tlocal_id ASC\n"
    "\t)\n"
    "END";

std::string enumTable(const char* name) {
  return std::string("CREATE TABLE ") + name +
         " (\n\t[id] tinyint NOT NULL,\n\t[name] varchar(64) NOT NULL,\n\tPRIMARY KEY(id)\n)";
}

}  // namespace sodbLogger

// ---------------------------------------------------------------------------------------------

igMetaEnum* qenSODBLogger::getTransactionTypeMetaEnum() {
  static igMetaEnum* meta = [] {
    static const char* const names[] = {"TYPE_UNKNOWN",          "TYPE_DB_READ",      "TYPE_DB_INSERT",
                                        "TYPE_DB_UPDATE",        "TYPE_DB_DELETE",    "TYPE_CACHE_CONNECT",
                                        "TYPE_CACHE_DISCONNECT", "TYPE_CACHE_READ",   "TYPE_CACHE_READ_RETRY",
                                        "TYPE_CACHE_INSERT",     "TYPE_CACHE_UPDATE", "TYPE_CACHE_DELETE"};
    static const int32_t values[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return igMetaEnum::createMetaEnum("TransactionType", names, values, 12);
  }();
  return meta;
}

igMetaEnum* qenSODBLogger::getTransactionStatusMetaEnum() {
  static igMetaEnum* meta = [] {
    static const char* const names[] = {"SO_STATUS_UNKNOWN",
                                        "SO_STATUS_PENDING",
                                        "SO_STATUS_SUCCESS",
                                        "SO_STATUS_WARNING_MULTIROW",
                                        "SO_STATUS_WARNING_SHUTDOWNDROP",
                                        "SO_STATUS_WARNING_DUPLICATE",
                                        "SO_STATUS_ERROR_UNKNOWN",
                                        "SO_STATUS_ERROR_GENERIC",
                                        "SO_STATUS_ERROR_UNEXPECTED",
                                        "SO_STATUS_ERROR_NOLISTENER",
                                        "SO_STATUS_ERROR_NOMETA",
                                        "SO_STATUS_ERROR_BADID",
                                        "SO_STATUS_ERROR_IDINUSE",
                                        "SO_STATUS_ERROR_DB",
                                        "SO_STATUS_ERROR_TIMEOUT",
                                        "SO_STATUS_ERROR_CORRUPT",
                                        "SO_STATUS_ERROR_NOSUCHOBJECT"};
    static const int32_t values[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return igMetaEnum::createMetaEnum("TransactionStatus", names, values, 17);
  }();
  return meta;
}

// ---------------------------------------------------------------------------------------------

bool qenSODBLogFileDumperOutput::init(const char* streamName) {
  _streamId = qenFileDumper::getStreamId(streamName);
  return _streamId >= 0;
}

bool qenSODBLogFileDumperOutput::runQuery(const char* sql) {
  return _streamId >= 0 && qenFileDumper::dumpString(_streamId, sql);
}

int qenSODBLogFileDumperOutput::escapeString(char* out, const char* text, int length) {
  return escapeDbString(out, text, length);
}

// ---------------------------------------------------------------------------------------------

qenSODBLogger* qenSODBLogger::getInstance() { return sodbLogger::instance(); }

bool qenSODBLogger::initFromNugget(igRegistry* registry) {
  _clusterId = getInstanceInt(registry, "clusterId", -1);
  _puid = getInstanceLong(registry, "puid", -1);
  _serverType = static_cast<qenEnums::ProcessType>(getInstanceInt(registry, "processType", -1));
  _config->readFromRegistry(registry, "SODBLogger", true, true);
  sodbLogger::instance() = this;
  return true;
}

void qenSODBLogger::cleanup() {
  if (sodbLogger::instance() == this) sodbLogger::instance() = nullptr;
}

void qenSODBLogger::logSOEvent(TransactionType type, TransactionStatus status, long long id, const char checksum[16]) {
  qenSODBLogger* logger = getInstance();
  if (logger == nullptr || logger->_output == nullptr || !logger->_config->getUseSODBLogger()) {
    return;
  }
  int32_t classNumber = static_cast<int32_t>(static_cast<uint64_t>(id) >> 32);
  if (classNumber < 0) classNumber = 0;
  const int32_t localId = static_cast<int32_t>(static_cast<uint32_t>(id));
  char sum[2 + 32 + 1] = "0x";
  for (int i = 0; i < 16; ++i) {
    std::snprintf(sum + 2 + i * 2, 3, "%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(checksum ? checksum[i] : 0)));
  }
  const std::string line =
      qplat::formatString("EXEC SODBLog_Event %d, %d, %" PRId64 ", %" PRId64 ", %d, %d, %d, %d, %s", logger->_clusterId,
                          static_cast<int>(logger->_serverType), logger->_puid, GetSecondsSinceEpoch(),
                          static_cast<int>(type), static_cast<int>(status), classNumber, localId, sum);
  logger->_output->runQuery(line.c_str());
}

void qenSODBLogger::logCacheConnect() {
  const char zero[16] = {};
  logSOEvent(TYPE_CACHE_CONNECT, SO_STATUS_SUCCESS, 0, zero);
}

void qenSODBLogger::logCacheDisconnect() {
  const char zero[16] = {};
  logSOEvent(TYPE_CACHE_DISCONNECT, SO_STATUS_ERROR_GENERIC, 0, zero);
}

int qenSODBLogger::escapeString(char* out, const char* text, int length) {
  if (_output == nullptr) {
    if (out != nullptr) out[0] = '\0';
    return 0;
  }
  return _output->escapeString(out, text, length);
}

igSmartPointer<igStringObj> qenSODBLogger::prepareText(const char* text) {
  igSmartPointer<igStringObj> result = igStringObj::_instantiateRef();
  qenSODBLogger* logger = getInstance();
  if (logger == nullptr || logger->_output == nullptr || text == nullptr) return result;
  const int length = static_cast<int>(std::strlen(text));
  std::vector<char> escaped(static_cast<size_t>(length) * 2 + 1);
  logger->escapeString(escaped.data(), text, length);
  result->setString(escaped.data());
  return result;
}

bool qenSODBLogger::fillEnumTable(const char* table, igMetaEnum* enumeration) {
  for (int32_t i = 0; enumeration != nullptr && i < enumeration->getEnumCount(); ++i) {
    const int32_t value = enumeration->getIndexedEnumValue(i);
    if (value < 0) continue;
    const char* name = enumeration->getIndexedEnumName(i);
    const std::string sql = qplat::formatString("INSERT INTO %s (id, name) VALUES (%d, '%s')", table, value, name);
    if (!_output->runQuery(sql.c_str())) {
      NETBASE_LOG(LogSevError, Log::Flog, "fillEnumTable - Error filling in table %s, (%d, %s)", table, value, name);
      return false;
    }
  }
  return true;
}

bool qenSODBLogger::convert() {
  using sodbLogger::Group;
  if (_output == nullptr) return false;
  const Group groups[] = {
      {{"IF OBJECT_ID('dbo.unix_to_datetime') IS NOT NULL\n\tDROP FUNCTION dbo.unix_to_datetime",
        "CREATE FUNCTION [dbo].[unix_to_datetime](@iUnixTime INT)\nRETURNS DATETIME\nAS\nBEGIN\n"
        "\tRETURN DATEADD(s, @iUnixTime - 8*3600, '1/1/1970')\nEND"},
       nullptr,
       nullptr,
       "Unable to create dbo.unix_to_datetime function"},
      {{"IF OBJECT_ID('SODBLog_Event') IS NOT NULL\n\tDROP PROCEDURE SODBLog_Event", sodbLogger::kEventProcedure},
       nullptr,
       nullptr,
       "Unable to create SODBLog_Event procedure"},
      {{"IF OBJECT_ID('so_server_type') IS NOT NULL\n\tDROP TABLE so_server_type",
        sodbLogger::enumTable("so_server_type")},
       "so_server_type",
       &qenEnums::getProcessTypeMetaEnum,
       "Unable to create so_server_type table"},
      {{"IF OBJECT_ID('so_transaction_status') IS NOT NULL\n\tDROP TABLE so_transaction_status\n",
        sodbLogger::enumTable("so_transaction_status")},
       "so_transaction_status",
       &qenSODBLogger::getTransactionStatusMetaEnum,
       "Unable to create so_transaction_status table"},
      {{"IF OBJECT_ID('so_transaction_type') IS NOT NULL\n\tDROP TABLE so_transaction_type\n",
        sodbLogger::enumTable("so_transaction_type")},
       "so_transaction_type",
       &qenSODBLogger::getTransactionTypeMetaEnum,
       "Unable to create so_transaction_type table"},
      {{sodbLogger::kLogTable}, nullptr, nullptr, "Unable to create so_transaction_log table"},
      {{sodbLogger::kLogIndex}, nullptr, nullptr, "Unable to create index for so_transaction_log table"},
  };
  for (const Group& group : groups) {
    bool ok = true;
    for (const std::string& sql : group.statements) {
      if (!(ok = _output->runQuery(sql.c_str()))) break;
    }
    if (ok && group.enumTable != nullptr) ok = fillEnumTable(group.enumTable, group.enumeration());
    if (!ok) {
      NETBASE_LOG(LogSevError, Log::Flog, "%s", group.failure);
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------

bool qenSODBLogFileDumper::initFromNugget(igRegistry*) {
  return _fileDumper->init(_param.isNull() ? "" : _param.c_str());
}

bool qenSODBLogFileDumper::finalInit(igRegistry*) {
  qenSODBLogger* logger = qenSODBLogger::getInstance();
  if (logger == nullptr) return false;
  logger->setOutput(_fileDumper);
  return true;
}

void qenSODBLogFileDumper::cleanup() {
  if (qenSODBLogger* logger = qenSODBLogger::getInstance()) logger->setOutput(_fileDumper);
}

}  // namespace Zez::Qen
