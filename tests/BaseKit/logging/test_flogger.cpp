#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/logging/qenFileDumper.h"
#include "BaseKit/logging/qenFlogger.h"
#include "tests/support/LogCapture.h"
#include "LoggingTestSupport.h"
#include "MetaMapScope.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "SqlCapture.h"

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenTestFlogOutput, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestFlogOutput)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace floggerTest {

igSmartPointer<qenFlogFieldType> newFlogFieldType(const char* name, const char* sqlType, const char* extraFields = "",
                                                  const char* extraJoins = "") {
  igSmartPointer<qenFlogFieldType> f = qenFlogFieldType::_instantiateRef();
  f->setName(name);
  f->setSqlType(sqlType);
  f->setExtraViewFields(extraFields);
  f->setExtraViewJoins(extraJoins);
  return f;
}

igSmartPointer<qenFlogType> newFlogType(const char* name, bool usesObjectId, bool flagged,
                                        std::vector<const char*> fields, std::vector<const char*> streams = {}) {
  igSmartPointer<qenFlogType> t = qenFlogType::_instantiateRef();
  t->setName(name);
  t->setUsesObjectId(usesObjectId);
  t->setFlaggedFlog(flagged);
  for (const char* f : fields) t->_fieldNames->append(f);
  for (const char* s : streams) t->_streamNames->append(s);
  return t;
}

// A logger with the types below (in this file order), writing into a capturing output.
struct FloggerScope {
  explicit FloggerScope(bool useFlogger = true) {
    registry = loggingRegistry(dir, std::string("[ServerInstance]\nclusterId=3\npuid=9000000001\n"
                                                "[Flogger]\nuseFlogger=") +
                                        (useFlogger ? "1" : "0") + "\n");
    logger = qenFlogger::_instantiateRef();
    igSmartPointer<qenFlogFieldTypeList> fields = qenFlogFieldTypeList::_instantiateRef();
    fields->appendUnsorted(newFlogFieldType("item", "VARCHAR(64)", "items.name as [itemName]",
                                            "LEFT JOIN items ON items.id=flog_item.value"));
    fields->appendUnsorted(newFlogFieldType("gold", "INTEGER"));
    fields->appendUnsorted(newFlogFieldType("when", "DATETIME"));
    igSmartPointer<qenFlogTypeList> types = qenFlogTypeList::_instantiateRef();
    types->appendUnsorted(newFlogType("Login", false, true, {}));
    types->appendUnsorted(newFlogType("Trade", true, true, {"gold", "item"}, {"Audit", "Economy"}));
    types->appendUnsorted(newFlogType("Stamp", false, true, {"when"}));
    auto custom = newFlogType("Custom", false, false, {"gold"});
    custom->setCommand("EXEC My_Proc 1, 2");
    types->appendUnsorted(custom);
    types->appendUnsorted(newFlogType("flog_converted", false, false, {}));
    EXPECT_TRUE(logger->initTypes(types, fields));
    EXPECT_TRUE(logger->initFromNugget(registry));
    output = qenTestFlogOutput::_instantiateRef();
    logger->setOutput(output);
  }
  ~FloggerScope() { logger->cleanup(); }

  // The event lines with their time replaced by T (checked to be the current time).
  std::vector<std::string> lines(const char* stream = "Flog") const {
    std::vector<std::string> result;
    const std::string now = std::to_string(GetSecondsSinceEpoch());
    for (const auto& l : output->lines) {
      if (l.stream != stream) continue;
      std::string text = l.text;
      // The time is the third value for generated commands.
      size_t at = text.find(", ", text.find(", ") + 2);
      if (at != std::string::npos) {
        const size_t end = text.find(", ", at + 2);
        const std::string time = text.substr(at + 2, end == std::string::npos ? end : end - at - 2);
        EXPECT_LE(std::abs(std::stoll(time) - std::stoll(now)), 2) << text;
        text.replace(at + 2, time.size(), "T");
      }
      result.push_back(text);
    }
    return result;
  }

  TempDir dir;
  igSmartPointer<igRegistry> registry;
  igSmartPointer<qenFlogger> logger;
  igSmartPointer<qenTestFlogOutput> output;
};

TEST(Flogger, EventLinesCallTheTypesProcedureWithIdentityTimeAndValues) {
  FloggerScope scope;
  qenFlogger::flog("Login", "");
  qenFlogger::flogf("TRADE", 42, "%d, '%s'", 150, qenFlogger::prepareText("Bo's hat")->getString());
  qenFlogger::flogf("stamp", "'%s'", "2020-01-01");
  EXPECT_EQ(scope.lines(), (std::vector<std::string>{"EXEC Flog_Login 9000000001, 3, T",
                                                     "EXEC Flog_Trade 9000000001, 3, T, 42, 150, 'Bo''s hat'",
                                                     "EXEC Flog_Stamp 9000000001, 3, T, '2020-01-01'"}));
  // Further streams get the same line, after "Flog".
  ASSERT_EQ(scope.output->lines.size(), 5u);
  EXPECT_EQ(scope.output->lines[1].stream, "Flog");
  EXPECT_EQ(scope.output->lines[2].stream, "Audit");
  EXPECT_EQ(scope.output->lines[3].stream, "Economy");
  EXPECT_EQ(scope.output->lines[3].text, scope.output->lines[1].text);

  // A command from the type file starts every line verbatim.
  scope.output->lines.clear();
  qenFlogger::flog("Custom", "5");
  ASSERT_EQ(scope.output->lines.size(), 1u);
  const std::string line = scope.output->lines[0].text;
  EXPECT_EQ(line.rfind("EXEC My_Proc 1, 2, ", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 3), ", 5");
}

TEST(Flogger, LongEventsAreNeverCut) {
  FloggerScope scope;
  const std::string item(9000, 'x');
  qenFlogger::flogf("Trade", 1, "%d, '%s'", 2, item.c_str());
  ASSERT_EQ(scope.output->lines.size(), 3u);
  const std::string& text = scope.output->lines[0].text;
  EXPECT_TRUE(text.size() > item.size() + 40 && text.substr(text.size() - item.size() - 7) == ", 2, '" + item + "'")
      << text.size();
}

TEST(Flogger, WrongOrUnknownEventsAreReportedAndDropped) {
  struct Case {
    void (*record)();
    LogItemSeverityLevel severity;
    const char* message;
  } cases[] = {
      {[] { qenFlogger::flog("Nope", ""); }, LogSevWarning, "Skipping unknown flog type Nope"},
      {[] { qenFlogger::flog("Login", 5, ""); }, LogSevWarning,
       "Flogged Login with an object ID when none was expected"},
      {[] { qenFlogger::flog("Trade", "1, 'a'"); }, LogSevWarning,
       "Flogged Trade with no object ID when one was expected"},
  };
  FloggerScope scope;
  for (const Case& c : cases) {
    LogCapture capture;
    c.record();
    EXPECT_TRUE(scope.output->lines.empty());
    ASSERT_EQ(LogCapture::lines().size(), 1u) << LogCapture::dump();
    EXPECT_EQ(LogCapture::lines()[0].severity, c.severity);
    EXPECT_EQ(LogCapture::lines()[0].text, c.message);
  }
  LogCapture capture;
  scope.logger->setOutput(nullptr);
  qenFlogger::flog("Login", "");  // silently nothing without an output
  scope.logger->flogInternal("Login", "");
  EXPECT_TRUE(LogCapture::contains("Attempting to flog Login but _output is NULL"));
}

TEST(Flogger, SwitchedOffEventsAreOnlyNoted) {
  LogCapture capture;
  FloggerScope scope(/*useFlogger=*/false);
  qenFlogger::flog("Login", "");
  EXPECT_TRUE(scope.output->lines.empty());
  EXPECT_TRUE(LogCapture::contains("Skipping flog query for Login"));
}

TEST(Flogger, TypesNamingUnknownFieldsAreAllRefused) {
  LogCapture capture;
  igSmartPointer<qenFlogger> logger = qenFlogger::_instantiateRef();
  igSmartPointer<qenFlogFieldTypeList> fields = qenFlogFieldTypeList::_instantiateRef();
  fields->appendUnsorted(newFlogFieldType("gold", "INT"));
  igSmartPointer<qenFlogTypeList> types = qenFlogTypeList::_instantiateRef();
  types->appendUnsorted(newFlogType("Good", false, false, {"gold"}));
  types->appendUnsorted(newFlogType("Bad", false, false, {"GOLD", "silver", "copper"}));
  EXPECT_FALSE(logger->initTypes(types, fields));
  EXPECT_EQ(logger->getTypes()->getCount(), 0);
  EXPECT_EQ(LogCapture::count(LogSevError), 2);
  EXPECT_TRUE(LogCapture::contains("Unable to field field type silver for log type Bad"));
  EXPECT_EQ(types->get(1)->getId(), 2) << "numbered by the place in the file";
}

TEST(Flogger, ConvertGeneratesTheSchemaStatementsInOrder) {
  FloggerScope scope;
  LogCapture capture;
  ASSERT_TRUE(scope.logger->convert());
  const std::vector<std::string>& s = scope.output->statements;
  ASSERT_GT(s.size(), 12u);
  EXPECT_EQ(s[0],
            "IF OBJECT_ID('flog') IS NULL CREATE TABLE flog (id BIGINT NOT NULL IDENTITY CONSTRAINT "
            "[FlogPK] PRIMARY KEY,puid BIGINT NOT NULL ,cluster_id INT NOT NULL ,flog_type SMALLINT "
            "NOT NULL ,object_id INT NOT NULL CONSTRAINT [FlogObjectDF] DEFAULT -1,flog_time DATETIME "
            "NOT NULL CONSTRAINT [FlogTimeDF] DEFAULT CURRENT_TIMESTAMP)");
  EXPECT_EQ(s[4],
            "IF OBJECT_ID('flog_field_type_map') IS NULL CREATE TABLE flog_field_type_map "
            "(flog_type_id SMALLINT NOT NULL,flog_field_type_id SMALLINT NOT NULL,)");
  EXPECT_EQ(s[8], "TRUNCATE TABLE flog_field_type_map");
  // Field types in name order, numbered from 1.
  EXPECT_EQ(s[9],
            "IF OBJECT_ID('flog_gold') IS NULL CREATE TABLE flog_gold (id BIGINT NOT NULL "
            "PRIMARY KEY,value INTEGER NOT NULL)");
  EXPECT_EQ(s[10],
            "INSERT INTO flog_field_type (id, name, sqltype, extra_view_fields, "
            "extra_view_joins) VALUES (1, 'gold', 'INTEGER', '', '')");
  EXPECT_EQ(s[12],
            "INSERT INTO flog_field_type (id, name, sqltype, extra_view_fields, "
            "extra_view_joins) VALUES (2, 'item', 'VARCHAR(64)', 'items.name as [itemName]', "
            "'LEFT JOIN items ON items.id=flog_item.value')");

  auto has = [&](const std::string& text) { return std::find(s.begin(), s.end(), text) != s.end(); };
  // Types in name order: Custom, flog_converted, Login, Stamp, Trade; Trade is the file's second.
  EXPECT_TRUE(has("INSERT INTO flog_type (flog_type, name, hideByDefault) VALUES (2, 'Trade', 0)"));
  EXPECT_TRUE(
      has("IF NOT EXISTS (SELECT * FROM flog_type_age_table WHERE flog_type = 2) INSERT INTO "
          "flog_type_age_table (flog_type, max_age_days) VALUES (2, 0)"));
  EXPECT_TRUE(has("INSERT INTO flog_field_type_map (flog_type_id, flog_field_type_id) VALUES (2, 2)"));
  EXPECT_TRUE(has("IF OBJECT_ID('Flog_Trade') IS NOT NULL DROP PROCEDURE Flog_Trade"));
  EXPECT_TRUE(
      has("CREATE PROCEDURE Flog_Trade @pid BIGINT, @cid INT, @uTime BIGINT, @iObjectId INT, @gold_param "
          "INTEGER, @item_param VARCHAR(64) AS BEGIN INSERT INTO flog (puid, cluster_id, flog_type, "
          "flog_time, object_id) VALUES (@pid, @cid, 2, dbo.unix_to_datetime(@uTime), @iObjectId); "
          "DECLARE @lastid BIGINT; SET @lastid = SCOPE_IDENTITY(); INSERT INTO flog_gold (id, value) "
          "VALUES (@lastid, @gold_param); INSERT INTO flog_item (id, value) VALUES (@lastid, "
          "@item_param); DECLARE @paramString VARCHAR(8000); SET @paramString = "
          "'gold='+CAST(@gold_param AS VARCHAR(10))+','+'item='+@item_param; INSERT INTO "
          "flagged_flog_table (puid, cluster_id, flog_type, flog_time, object_id, params) VALUES (@pid, "
          "@cid, 2, dbo.unix_to_datetime(@uTime), @iObjectId, @paramString); END"));
  EXPECT_TRUE(
      has("CREATE PROCEDURE Flog_Login @pid BIGINT, @cid INT, @uTime BIGINT AS BEGIN INSERT INTO flog "
          "(puid, cluster_id, flog_type, flog_time) VALUES (@pid, @cid, 1, dbo.unix_to_datetime(@uTime)); "
          "DECLARE @paramString VARCHAR(8000); SET @paramString = ''; INSERT INTO flagged_flog_table "
          "(puid, cluster_id, flog_type, flog_time, params) VALUES (@pid, @cid, 1, "
          "dbo.unix_to_datetime(@uTime), @paramString); END"));
  EXPECT_TRUE(
      has("CREATE PROCEDURE Flog_Age_Trade AS DECLARE @flogAge SMALLINT; SELECT @flogAge = max_age_days "
          "FROM flog_type_age_table WHERE flog_type = 2; IF (@flogAge <= 0) RETURN;DELETE flog_gold FROM "
          "flog, flog_gold WHERE (flog.flog_type = 2) AND (flog_gold.id = flog.id) AND (DATEDIFF(DAY, "
          "flog.flog_time, CURRENT_TIMESTAMP) >= @flogAge); DELETE flog_item FROM flog, flog_item WHERE "
          "(flog.flog_type = 2) AND (flog_item.id = flog.id) AND (DATEDIFF(DAY, flog.flog_time, "
          "CURRENT_TIMESTAMP) >= @flogAge); DELETE FROM flog WHERE (flog_type = 2) AND (DATEDIFF(DAY, "
          "flog.flog_time, CURRENT_TIMESTAMP) >= @flogAge)"));
  EXPECT_TRUE(has("IF OBJECT_ID('Flog_Data_Trade') IS NOT NULL DROP VIEW Flog_Data_Trade"));
  EXPECT_TRUE(
      has("CREATE VIEW Flog_Data_Trade AS SELECT flog.id, flog_gold.value as [gold], flog_item.value as "
          "[item], items.name as [itemName] FROM flog  INNER JOIN flog_gold ON flog.id=flog_gold.id "
          "INNER JOIN flog_item ON flog.id=flog_item.id LEFT JOIN items ON items.id=flog_item.value WHERE "
          "flog.flog_type=2"));
  // A date-time field has no text form in the flagged table.
  EXPECT_TRUE(
      has("CREATE PROCEDURE Flog_Stamp @pid BIGINT, @cid INT, @uTime BIGINT, @when_param DATETIME AS "
          "BEGIN INSERT INTO flog (puid, cluster_id, flog_type, flog_time) VALUES (@pid, @cid, 3, "
          "dbo.unix_to_datetime(@uTime)); DECLARE @lastid BIGINT; SET @lastid = SCOPE_IDENTITY(); INSERT "
          "INTO flog_when (id, value) VALUES (@lastid, @when_param); DECLARE @paramString VARCHAR(8000); "
          "SET @paramString = 'when=<ERROR>'; INSERT INTO flagged_flog_table (puid, cluster_id, "
          "flog_type, flog_time, params) VALUES (@pid, @cid, 3, dbo.unix_to_datetime(@uTime), "
          "@paramString); END"));
  EXPECT_TRUE(LogCapture::contains("Unknown SQL type DATETIME in flog field type when"));

  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 2], "IF OBJECT_ID('Flog_Maintenance') IS NOT NULL DROP PROCEDURE Flog_Maintenance");
  EXPECT_EQ(s.back(),
            "CREATE PROCEDURE Flog_Maintenance AS BEGIN EXEC flog_Age_Custom; EXEC "
            "flog_Age_flog_converted; EXEC flog_Age_Login; EXEC flog_Age_Stamp; EXEC "
            "flog_Age_Trade; END");
  ASSERT_EQ(scope.output->lines.size(), 1u);
  EXPECT_EQ(scope.output->lines[0].text.rfind("EXEC Flog_flog_converted 9000000001, 3, ", 0), 0u);
}

TEST(Flogger, ConvertStopsAtAFailingCommonStatementAndReportsFailedTypesOnce) {
  struct Case {
    int failAt;
    const char* message;
  } cases[] = {
      {2, "Unable to create flog_type table"},
      {9, "Unable to empty flog_field_type_map table"},
      {10, "Unable to create field tables"},
  };
  for (const Case& c : cases) {
    FloggerScope scope;
    LogCapture capture;
    scope.output->failAt = c.failAt;
    EXPECT_FALSE(scope.logger->convert());
    EXPECT_EQ(LogCapture::count(LogSevError), 1) << LogCapture::dump();
    EXPECT_TRUE(LogCapture::contains(c.message)) << c.message;
  }
}

TEST(Flogger, LinesReachTheFileDumperStreams) {
  LoggingOutputFolder out;
  LoggingPulseScope pulses;
  FloggerScope scope;
  auto registry = loggingRegistry(out.dir(), "[ServerInstance]\npuid=12\n[FileDumper_Audit]\nfolder=audit\n");
  igSmartPointer<qenFileDumper> dumper = qenFileDumper::_instantiateRef();
  dumper->_param = "Flog,Audit";
  ASSERT_TRUE(dumper->initFromNugget(registry));
  igSmartPointer<qenFlogFileDumper> link = qenFlogFileDumper::_instantiateRef();
  EXPECT_STREQ(link->_param.c_str(), "Flog");
  ASSERT_TRUE(link->finalInit(registry));

  LogCapture capture;
  qenFlogger::flogf("Trade", 7, "%d, '%s'", 1, "hat");
  EXPECT_TRUE(LogCapture::contains("Stream ID for Economy was not found.")) << LogCapture::dump();
  dumper->cleanup();
  const std::string flog = LoggingOutputFolder::read(out.file("Misc/12_0.sql"));
  const std::string audit = LoggingOutputFolder::read(out.file("audit/12_0.sql"));
  EXPECT_EQ(flog, audit);
  EXPECT_EQ(flog.rfind("EXEC Flog_Trade 9000000001, 3, ", 0), 0u) << flog;
  EXPECT_EQ(flog.substr(flog.size() - 14), ", 7, 1, 'hat'\n");
}

TEST(Flogger, PrepareTextEscapesForSingleQuotesWithOrWithoutALogger) {
  EXPECT_EQ(qenFlogger::getInstance(), nullptr);
  EXPECT_STREQ(qenFlogger::prepareText("O'Neil \\ \"x\"\n")->getString(), "O''Neil \\\\ \"\"x\"\"\\n");
  FloggerScope scope;
  EXPECT_STREQ(qenFlogger::prepareText("it's")->getString(), "it''s");
}

// Runs with the game path in a folder of the test's own and puts the process-wide paths back.
class FloggerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedCwd = std::filesystem::current_path().string();
    _savedGame = GetGamePath();
    _savedOutput = GetGameOutputPath();
    _savedRemote = GetRemoteGamePath();
    std::filesystem::create_directories(_dir.file("data/server"));
    ASSERT_EQ(::chdir(_dir.path().c_str()), 0);
    InitGamePath(false, nullptr);
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(_savedGame.empty() ? _savedCwd.c_str() : _savedGame.c_str()), 0);
    InitGamePath(false, nullptr);
    ASSERT_EQ(::chdir(_savedCwd.c_str()), 0);
    SetOutputPath(_savedOutput.c_str());
    InitRemotePath(_savedRemote.c_str());
  }
  void write(const char* name, const std::string& text) { _dir.write(std::string("data/server/") + name, text); }

  TempDir _dir;
  std::string _savedCwd, _savedGame, _savedOutput, _savedRemote;
  MetaMapScope _classes;
};

const char* const kFieldTypesXml =
    "<qenFlogFieldTypeList>\n"
    "\t<qenFlogFieldType>\n\t\t<name>item</name>\n\t\t<sqlType>VARCHAR(64)</sqlType>\n\t</qenFlogFieldType>\n"
    "\t<qenFlogFieldType>\n\t\t<name>gold</name>\n\t\t<sqlType>INT</sqlType>\n\t</qenFlogFieldType>\n"
    "</qenFlogFieldTypeList>\n";

std::string typesXml(const char* secondField) {
  return std::string(
             "<qenFlogTypeList>\n"
             "\t<qenFlogType>\n\t\t<name>Sale</name>\n\t\t<fieldNames>\n\t\t\t<igStringRefList>\n"
             "\t\t\t\t<e>gold</e>\n\t\t\t\t<e>") +
         secondField +
         "</e>\n\t\t\t</igStringRefList>\n\t\t</fieldNames>\n\t</qenFlogType>\n"
         "\t<qenFlogType>\n\t\t<name>Boot</name>\n\t\t<usesObjectId>false</usesObjectId>\n\t</qenFlogType>\n"
         "</qenFlogTypeList>\n";
}

TEST_F(FloggerFilesTest, LoadsTheTypesFromTheTwoFilesInFileOrder) {
  write("flogger_field_types.xml", kFieldTypesXml);
  write("flogger_types.xml", typesXml("ITEM"));
  igSmartPointer<qenFlogger> logger = qenFlogger::_instantiateRef();
  ASSERT_TRUE(logger->buildNuggetFromXML(nullptr));
  qenFlogType* sale = logger->getTypes()->findByName("sale");
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->getId(), 1);
  EXPECT_EQ(logger->getTypes()->findByName("BOOT")->getId(), 2);
  ASSERT_EQ(sale->_fields->getCount(), 2);
  EXPECT_STREQ(sale->_fields->get(0)->getName(), "gold");
  EXPECT_STREQ(sale->_fields->get(1)->getSqlType(), "VARCHAR(64)");
  EXPECT_FALSE(logger->getTypes()->findByName("Boot")->getUsesObjectId());
}

TEST_F(FloggerFilesTest, MissingFilesOrUnknownFieldsFailTheLoad) {
  struct Case {
    bool fieldFile;
    const char* secondField;  // null: no type file
    const char* message;
  } cases[] = {
      {false, "item", "Unable to read field type file data\\server\\flogger_field_types.xml"},
      {true, nullptr, "Unable to read type file data\\server\\flogger_types.xml"},
      {true, "silver", "Unable to field field type silver for log type Sale"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(_dir.file("data/server"));
    std::filesystem::create_directories(_dir.file("data/server"));
    if (c.fieldFile) write("flogger_field_types.xml", kFieldTypesXml);
    if (c.secondField) write("flogger_types.xml", typesXml(c.secondField));
    LogCapture capture;
    igSmartPointer<qenFlogger> logger = qenFlogger::_instantiateRef();
    EXPECT_FALSE(logger->buildNuggetFromXML(nullptr)) << c.message;
    EXPECT_TRUE(LogCapture::contains(c.message)) << LogCapture::dump();
    EXPECT_EQ(logger->getTypes()->getCount(), 0);
  }
}

}  // namespace floggerTest
