#pragma once
// Server side: every database and cache transaction on a shared object becomes one SQL line (a
// call of the stored procedure SODBLog_Event) handed to an output, in practice a stream of the
// file dumper. The logger also generates the database objects those lines need.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/frame/qenNugget.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igStringObj.h"

namespace Zez::Qen {

class qenSODBLoggerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenSODBLoggerConfig, qenCommandLine)

 public:
  IG_FIELD(bool, useSODBLogger);
  IG_GETSET(useSODBLogger, UseSODBLogger)
};

class qenSODBLogOutputHandler : public igObject {
  IG_DECLARE_CLASS(qenSODBLogOutputHandler, igObject)

 public:
  virtual bool runQuery(const char* sql) = 0;
  // `out` holds 2 x length + 1 bytes; returns the bytes written.
  virtual int escapeString(char* out, const char* text, int length) = 0;
};

class qenSODBLogFileDumperOutput : public qenSODBLogOutputHandler {
  IG_DECLARE_CLASS(qenSODBLogFileDumperOutput, qenSODBLogOutputHandler)

 public:
  IG_FIELD(int32_t, streamId);

  // Finds the file-dumper stream; false when there is none of that name (or it is disabled).
  bool init(const char* streamName);
  // False when the stream was not found or the dumper is gone.
  bool runQuery(const char* sql) override;
  int escapeString(char* out, const char* text, int length) override;
};

class qenSODBLogger : public qenNugget {
  IG_DECLARE_CLASS(qenSODBLogger, qenNugget)

 public:
  enum TransactionType : int32_t {
    TYPE_UNKNOWN = -1,
    TYPE_DB_READ = 0,
    TYPE_DB_INSERT = 1,
    TYPE_DB_UPDATE = 2,
    TYPE_DB_DELETE = 3,
    TYPE_CACHE_CONNECT = 4,
    TYPE_CACHE_DISCONNECT = 5,
    TYPE_CACHE_READ = 6,
    TYPE_CACHE_READ_RETRY = 7,
    TYPE_CACHE_INSERT = 8,
    TYPE_CACHE_UPDATE = 9,
    TYPE_CACHE_DELETE = 10,
  };
  enum TransactionStatus : int32_t {
    SO_STATUS_UNKNOWN = -1,
    SO_STATUS_PENDING = 0,
    SO_STATUS_SUCCESS = 1,
    SO_STATUS_WARNING_MULTIROW = 2,
    SO_STATUS_WARNING_SHUTDOWNDROP = 3,
    SO_STATUS_WARNING_DUPLICATE = 4,
    SO_STATUS_ERROR_UNKNOWN = 5,
    SO_STATUS_ERROR_GENERIC = 6,
    SO_STATUS_ERROR_UNEXPECTED = 7,
    SO_STATUS_ERROR_NOLISTENER = 8,
    SO_STATUS_ERROR_NOMETA = 9,
    SO_STATUS_ERROR_BADID = 10,
    SO_STATUS_ERROR_IDINUSE = 11,
    SO_STATUS_ERROR_DB = 12,
    SO_STATUS_ERROR_TIMEOUT = 13,
    SO_STATUS_ERROR_CORRUPT = 14,
    SO_STATUS_ERROR_NOSUCHOBJECT = 15,
  };
  static igMetaEnum* getTransactionTypeMetaEnum();
  static igMetaEnum* getTransactionStatusMetaEnum();

  IG_FIELD(igSmartPointer<qenSODBLoggerConfig>, config);
  IG_FIELD(igSmartPointer<qenSODBLogOutputHandler>, output);
  IG_FIELD(int64_t, puid);
  IG_FIELD(qenEnums::ProcessType, serverType);
  IG_FIELD(int32_t, clusterId);

  static qenSODBLogger* getInstance();

  // `id` holds the class number in its high 32 bits and the local id in its low 32 bits.
  static void logSOEvent(TransactionType type, TransactionStatus status, long long id, const char checksum[16]);
  static void logCacheConnect();
  static void logCacheDisconnect();
  // `text` escaped for use inside single quotes; empty when there is no output.
  static igSmartPointer<igStringObj> prepareText(const char* text);

  int escapeString(char* out, const char* text, int length);
  // Creates the database objects; false at the first statement that fails.
  bool convert();

  int64_t getPuid() const { return _puid; }
  int32_t getClusterId() const { return _clusterId; }
  void setOutput(qenSODBLogOutputHandler* output) { _output = output; }

  bool buildNuggetFromXML(igRegistry*) override { return true; }
  bool initFromNugget(igRegistry* registry) override;
  bool finalInit(igRegistry*) override { return true; }
  void cleanup() override;

 private:
  bool fillEnumTable(const char* table, igMetaEnum* enumeration);
};

// The nugget that connects the logger to its file-dumper stream (parameter: the stream name).
class qenSODBLogFileDumper : public qenNugget {
  IG_DECLARE_CLASS(qenSODBLogFileDumper, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenSODBLogFileDumperOutput>, fileDumper);
  IG_FIELD_REDECLARE(igStringRef, param);

  bool buildNuggetFromXML(igRegistry*) override { return true; }
  bool initFromNugget(igRegistry* registry) override;
  bool finalInit(igRegistry* registry) override;
  void cleanup() override;
};

}  // namespace Zez::Qen
