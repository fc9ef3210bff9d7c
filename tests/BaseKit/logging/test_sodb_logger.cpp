#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "BaseKit/logging/qenFileDumper.h"
#include "BaseKit/logging/qenSODBLogger.h"
#include "tests/support/LogCapture.h"
#include "LoggingTestSupport.h"
#include "NetBase/util/SharedTools.h"
#include "SqlCapture.h"

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenTestSODBOutput, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestSODBOutput)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace sodbLoggerTest {

// A started logger writing into a capturing output; the singleton goes with the scope.
struct SODBLoggerScope {
  explicit SODBLoggerScope(const char* ini =
                               "[ServerInstance]\nclusterId=3\npuid=9000000001\n"
                               "processType=20\n[SODBLogger]\nuseSODBLogger=1\n") {
    registry = loggingRegistry(dir, ini);
    logger = qenSODBLogger::_instantiateRef();
    logger->initFromNugget(registry);
    output = qenTestSODBOutput::_instantiateRef();
    logger->setOutput(output);
  }
  ~SODBLoggerScope() { logger->cleanup(); }
  TempDir dir;
  igSmartPointer<igRegistry> registry;
  igSmartPointer<qenSODBLogger> logger;
  igSmartPointer<qenTestSODBOutput> output;
};

// The line without its time, which must lie between the two readings of the clock.
std::string sodbLineWithoutTime(const std::string& line, int64_t before, int64_t after) {
  const std::string head = "EXEC SODBLog_Event 3, 20, 9000000001, ";
  EXPECT_EQ(line.compare(0, head.size(), head), 0) << line;
  const size_t comma = line.find(',', head.size());
  const int64_t time = std::strtoll(line.substr(head.size(), comma - head.size()).c_str(), nullptr, 10);
  EXPECT_GE(time, before);
  EXPECT_LE(time, after);
  return line.substr(0, head.size()) + "T" + line.substr(comma);
}

TEST(SODBLogger, EventLinesCarryIdentityTimeObjectIdAndChecksum) {
  SODBLoggerScope scope;
  const char checksum[16] = {0x00, 0x01, 0x7F, static_cast<char>(0x80), static_cast<char>(0xAB), 0x10, 0, 0, 0, 0, 0, 0,
                             0,    0,    0,    static_cast<char>(0xFF)};
  const char zero[16] = {};
  struct Case {
    qenSODBLogger::TransactionType type;
    qenSODBLogger::TransactionStatus status;
    long long id;
    const char* sum;
    const char* expected;
  } cases[] = {
      {qenSODBLogger::TYPE_DB_UPDATE, qenSODBLogger::SO_STATUS_SUCCESS, (7LL << 32) | 12, checksum,
       "EXEC SODBLog_Event 3, 20, 9000000001, T, 2, 1, 7, 12, 0x00017F80AB10000000000000000000FF"},
      {qenSODBLogger::TYPE_CACHE_READ, qenSODBLogger::SO_STATUS_ERROR_DB, static_cast<long long>(0xFFFFFFF5FFFFFFFEULL),
       zero, "EXEC SODBLog_Event 3, 20, 9000000001, T, 6, 12, 0, -2, 0x00000000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    scope.output->statements.clear();
    const int64_t before = GetSecondsSinceEpoch();
    qenSODBLogger::logSOEvent(c.type, c.status, c.id, c.sum);
    const int64_t after = GetSecondsSinceEpoch();
    ASSERT_EQ(scope.output->statements.size(), 1u);
    EXPECT_EQ(sodbLineWithoutTime(scope.output->statements[0], before, after), c.expected);
  }
  scope.output->statements.clear();
  qenSODBLogger::logCacheConnect();
  qenSODBLogger::logCacheDisconnect();
  ASSERT_EQ(scope.output->statements.size(), 2u);
  EXPECT_EQ(sodbLineWithoutTime(scope.output->statements[0], 0, INT64_MAX),
            "EXEC SODBLog_Event 3, 20, 9000000001, T, 4, 1, 0, 0, 0x00000000000000000000000000000000");
  EXPECT_EQ(sodbLineWithoutTime(scope.output->statements[1], 0, INT64_MAX),
            "EXEC SODBLog_Event 3, 20, 9000000001, T, 5, 6, 0, 0, 0x00000000000000000000000000000000");
}

TEST(SODBLogger, TransactionsAreDroppedWhenSwitchedOffOrWithoutOutput) {
  const char zero[16] = {};
  {
    SODBLoggerScope off("[ServerInstance]\npuid=1\n[SODBLogger]\nuseSODBLogger=0\n");
    qenSODBLogger::logCacheConnect();
    EXPECT_TRUE(off.output->statements.empty());
    off.logger->setOutput(nullptr);
    EXPECT_STREQ(qenSODBLogger::prepareText("it's")->getString(), "");
  }
  EXPECT_EQ(qenSODBLogger::getInstance(), nullptr);
  qenSODBLogger::logSOEvent(qenSODBLogger::TYPE_DB_READ, qenSODBLogger::SO_STATUS_SUCCESS, 1, zero);
  EXPECT_STREQ(qenSODBLogger::prepareText("x")->getString(), "");
  SODBLoggerScope on;
  EXPECT_STREQ(qenSODBLogger::prepareText("it's \\ \"x\"")->getString(), "it''s \\\\ \"\"x\"\"");
}

TEST(SODBLogger, ConvertCreatesTheDatabaseObjectsInOrder) {
  SODBLoggerScope scope;
  ASSERT_TRUE(scope.logger->convert());
  const std::vector<std::string>& s = scope.output->statements;
  ASSERT_GE(s.size(), 10u);
  EXPECT_EQ(s[0], "IF OBJECT_ID('dbo.unix_to_datetime') IS NOT NULL\n\tDROP FUNCTION dbo.unix_to_datetime");
  EXPECT_EQ(s[1],
            "CREATE FUNCTION [dbo].[unix_to_datetime](@iUnixTime INT)\nRETURNS DATETIME\nAS\nBEGIN\n"
            "\tRETURN DATEADD(s, @iUnixTime - 8*3600, '1/1/1970')\nEND");
  EXPECT_EQ(s[2], "IF OBJECT_ID('SODBLog_Event') IS NOT NULL\n\tDROP PROCEDURE SODBLog_Event");
  EXPECT_EQ(s[3].rfind("CREATE PROCEDURE SODBLog_Event\n\t@clusterID tinyint,\n\t@serverType tinyint,\n"
                       "\t@serverPuid bigint,\n",
                       0),
            0u);
  EXPECT_EQ(s[4], "IF OBJECT_ID('so_server_type') IS NOT NULL\n\tDROP TABLE so_server_type");
  EXPECT_EQ(s[5],
            "CREATE TABLE so_server_type (\n\t[id] tinyint NOT NULL,\n\t[name] varchar(64) NOT NULL,"
            "\n\tPRIMARY KEY(id)\n)");
  EXPECT_EQ(s[6], "INSERT INTO so_server_type (id, name) VALUES (0, 'ServerDir')");

  auto at = [&](const std::string& text) { return std::find(s.begin(), s.end(), text) - s.begin(); };
  const auto statusDrop = at("IF OBJECT_ID('so_transaction_status') IS NOT NULL\n\tDROP TABLE so_transaction_status\n");
  const auto typeDrop = at("IF OBJECT_ID('so_transaction_type') IS NOT NULL\n\tDROP TABLE so_transaction_type\n");
  ASSERT_LT(statusDrop, typeDrop);
  // Rows 0..15 of the statuses, none for the unknown value -1.
  EXPECT_EQ(s[statusDrop + 2], "INSERT INTO so_transaction_status (id, name) VALUES (0, 'SO_STATUS_PENDING')");
  EXPECT_EQ(s[typeDrop - 1],
            "INSERT INTO so_transaction_status (id, name) VALUES (15, 'SO_STATUS_ERROR_NOSUCHOBJECT')");
  EXPECT_EQ(typeDrop - statusDrop, 2 + 16);
  EXPECT_EQ(s[typeDrop + 2], "INSERT INTO so_transaction_type (id, name) VALUES (0, 'TYPE_DB_READ')");
  for (const std::string& statement : s) EXPECT_EQ(statement.find("(-1,"), std::string::npos);
  EXPECT_EQ(s[s.size() - 3], "INSERT INTO so_transaction_type (id, name) VALUES (10, 'TYPE_CACHE_DELETE')");
  EXPECT_EQ(s[s.size() - 2],
            "IF OBJECT_ID('so_transaction_log') IS NULL CREATE TABLE so_transaction_log (\n"
            "\t[id] bigint IDENTITY(1, 1) NOT NULL,\n\t[cluster_id] tinyint NOT NULL,\n"
            "\t[server_type] tinyint NOT NULL,\n\t[server_puid] bigint NOT NULL,\n"
            "\t[event_time] datetime NOT NULL,\n\t[event_type] tinyint NOT NULL,\n"
            "\t[event_status] tinyint NOT NULL,\n\t[class_id] int NOT NULL,\n\t[local_id] int NOT NULL,\n"
            "\t[so_checksum] binary(16) NOT NULL\n\tPRIMARY KEY (id)\n)");
  EXPECT_EQ(s.back().rfind("IF NOT EXISTS (SELECT name FROM sysindexes WHERE name = 'so_transaction_log_IDX')", 0), 0u);
}

TEST(SODBLogger, ConvertStopsAtTheFirstFailureWithItsGroupsMessage) {
  struct Case {
    int failAt;
    std::vector<std::string> messages;
  } cases[] = {
      {1, {"Unable to create dbo.unix_to_datetime function"}},
      {4, {"Unable to create SODBLog_Event procedure"}},
      {7,
       {"fillEnumTable - Error filling in table so_server_type, (0, ServerDir)",
        "Unable to create so_server_type table"}},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    SODBLoggerScope scope;
    scope.output->failAt = c.failAt;
    EXPECT_FALSE(scope.logger->convert());
    EXPECT_EQ(static_cast<int>(scope.output->statements.size()), c.failAt);
    ASSERT_EQ(static_cast<int>(LogCapture::count(LogSevError)), static_cast<int>(c.messages.size()));
    for (const std::string& m : c.messages) EXPECT_TRUE(LogCapture::contains(m)) << m << LogCapture::dump();
  }
}

TEST(SODBLogger, LinesReachTheFileDumperStreamNamedByTheNugget) {
  LoggingOutputFolder out;
  LoggingPulseScope pulses;
  auto registry = loggingRegistry(out.dir(),
                                  "[ServerInstance]\npuid=77\nclusterId=1\nprocessType=8\n"
                                  "[SODBLogger]\nuseSODBLogger=1\n[FileDumper_SODBLog]\nfolder=sodb\n");
  igSmartPointer<qenFileDumper> dumper = qenFileDumper::_instantiateRef();
  dumper->_param = "SODBLog";
  ASSERT_TRUE(dumper->initFromNugget(registry));
  igSmartPointer<qenSODBLogger> logger = qenSODBLogger::_instantiateRef();
  ASSERT_TRUE(logger->initFromNugget(registry));
  igSmartPointer<qenSODBLogFileDumper> link = qenSODBLogFileDumper::_instantiateRef();
  EXPECT_STREQ(link->_param.c_str(), "SODBLog");
  ASSERT_TRUE(link->initFromNugget(registry));
  ASSERT_TRUE(link->finalInit(registry));

  qenSODBLogger::logCacheConnect();
  dumper->cleanup();
  const std::string text = LoggingOutputFolder::read(out.file("sodb/77_0.sql"));
  EXPECT_EQ(text.rfind("EXEC SODBLog_Event 1, 8, 77, ", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 49), ", 4, 1, 0, 0, 0x00000000000000000000000000000000\n");

  igSmartPointer<qenSODBLogFileDumper> missing = qenSODBLogFileDumper::_instantiateRef();
  missing->_param = "NoSuchStream";
  EXPECT_FALSE(missing->initFromNugget(registry));
  logger->cleanup();
}

}  // namespace sodbLoggerTest
