#include "BaseKit/logging/qenFlogger.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenTextHelpers.h"
#include "BaseKit/logging/qenFileDumper.h"
#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFlogFieldType, BaseKit, IG_CONCRETE)
void qenFlogFieldType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(-1);
  IG_F(sqlType).def("");
  IG_F(extraViewFields).def("");
  IG_F(extraViewJoins).def("");
}

IG_IMPLEMENT_CLASS(qenNoSortFlogFieldTypeList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenFlogFieldType))
IG_NO_FIELDS(qenNoSortFlogFieldTypeList)

IG_IMPLEMENT_CLASS(qenFlogFieldTypeList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenFlogFieldType))
IG_NO_FIELDS(qenFlogFieldTypeList)

IG_IMPLEMENT_CLASS(qenFlogType, BaseKit, IG_CONCRETE, IG_DEPENDS(igStringRefList, qenNoSortFlogFieldTypeList))
void qenFlogType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(-1);
  IG_F(usesObjectId).def(true);
  IG_F(flaggedFlog).def(false);
  IG_F(fieldNames).construct();
  IG_F(fields).construct().transient();
  IG_F(streamNames).construct();
  IG_F(maxAgeDays).def(0);
  IG_F(hideByDefault).def(false);
  IG_F(command).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenFlogTypeList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenFlogType))
IG_NO_FIELDS(qenFlogTypeList)

IG_IMPLEMENT_CLASS(qenFloggerConfig, BaseKit, IG_CONCRETE)
void qenFloggerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(useFlogger).def(false);
}

IG_IMPLEMENT_CLASS(qenFlogOutputHandler, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenFlogOutputHandler)

IG_IMPLEMENT_CLASS(qenFlogFileDumperOutput, BaseKit, IG_CONCRETE)
void qenFlogFileDumperOutput::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(streamId).def(-1);
}

IG_IMPLEMENT_CLASS(qenFlogFileDumper, BaseKit, IG_CONCRETE, IG_DEPENDS(qenFlogFileDumperOutput))
void qenFlogFileDumper::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileDumper).construct();
  f.redeclare("_param", k_param).def("Flog");
}

IG_IMPLEMENT_CLASS(qenFlogger, BaseKit, IG_CONCRETE,
                   IG_DEPENDS(qenFlogTypeList, qenFlogFieldTypeList, qenFloggerConfig))
void qenFlogger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(types).construct();
  IG_F(fieldTypes).construct();
  IG_F(config).construct().transient();
  IG_F(output).transient();
  IG_F(puid).def(int64_t{-1});
  IG_F(clusterId).def(-1);
}

namespace flogger {

const char* const kFieldTypeFile = "data\\server\\flogger_field_types.xml";
const char* const kTypeFile = "data\\server\\flogger_types.xml";
const char* const kDropProcedure = "IF OBJECT_ID('%s') IS NOT NULL DROP PROCEDURE %s";
const char* const kAgeTest = "(DATEDIFF(DAY, flog.flog_time, CURRENT_TIMESTAMP) >= @flogAge)";

igSmartPointer<qenFlogger>& instance() {
  static igSmartPointer<qenFlogger> logger;
  return logger;
}

const char* text(const igStringRef& value) { return value.isNull() ? "" : value.c_str(); }

bool run(qenFlogOutputHandler* output, const std::string& sql) {
  return output != nullptr && output->runQuery(sql.c_str());
}

// White space reduced to single spaces and trimmed.
std::string normalized(const std::string& sql) {
  qenStringBuffer buffer;
  buffer.set(sql.c_str());
  buffer.trimAndNormalizeSpace();
  return buffer.get();
}

bool startsWithNoCase(const char* text, const char* prefix) {
  return qplat::_strnicmp(text, prefix, std::strlen(prefix)) == 0;
}

// One field's part of the flagged-event text, chosen by its SQL type.
std::string flaggedFieldText(const qenFlogFieldType* field) {
  const char* name = field->getName();
  const char* sqlType = text(field->_sqlType);
  const char* cast = nullptr;
  if (startsWithNoCase(sqlType, "TINYINT")) {
    cast = "3";
  } else if (startsWithNoCase(sqlType, "BIT") || startsWithNoCase(sqlType, "SMALLINT")) {
    cast = "5";
  } else if (startsWithNoCase(sqlType, "INT")) {
    cast = "10";
  } else if (startsWithNoCase(sqlType, "BIGINT") || startsWithNoCase(sqlType, "FLOAT")) {
    cast = "20";
  } else if (startsWithNoCase(sqlType, "TEXT")) {
    cast = "1000";
  } else if (startsWithNoCase(sqlType, "CHAR") || startsWithNoCase(sqlType, "VARCHAR")) {
    return qplat::formatString("'%s='+@%s_param", name, name);
  } else {
    NETBASE_LOG(LogSevAssert, Log::Flog, "Unknown SQL type %s in flog field type %s", sqlType, name);
    return qplat::formatString("'%s=<ERROR>'", name);
  }
  return qplat::formatString("'%s='+CAST(@%s_param AS VARCHAR(%s))", name, name, cast);
}

}  // namespace flogger

// --- field types -------------------------------------------------------------------------------

bool qenFlogFieldType::convert(qenFlogOutputHandler* output) {
  const char* name = getName();
  if (!flogger::run(output,
                    qplat::formatString("IF OBJECT_ID('flog_%s') IS NULL CREATE TABLE flog_%s (id BIGINT NOT NULL "
                                        "PRIMARY KEY,value %s NOT NULL)",
                                        name, name, flogger::text(_sqlType)))) {
    return false;
  }
  return flogger::run(output, qplat::formatString("INSERT INTO flog_field_type (id, name, sqltype, extra_view_fields, "
                                                  "extra_view_joins) VALUES (%d, '%s', '%s', '%s', '%s')",
                                                  _id, name, flogger::text(_sqlType), flogger::text(_extraViewFields),
                                                  flogger::text(_extraViewJoins)));
}

bool qenFlogFieldTypeList::convert(qenFlogOutputHandler* output) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenFlogFieldType* field = get(i);
    field->setId(i + 1);
    if (!field->convert(output)) ok = false;
  }
  return ok;
}

// --- types -------------------------------------------------------------------------------------

bool qenFlogType::init(qenFlogFieldTypeList* fieldTypes) {
  bool ok = true;
  _fields->removeAll();
  for (int32_t i = 0; _fieldNames != nullptr && i < _fieldNames->getCount(); ++i) {
    const char* fieldName = _fieldNames->get(i);
    qenFlogFieldType* field = fieldTypes ? fieldTypes->findByName(fieldName) : nullptr;
    if (field != nullptr) {
      _fields->append(field);
    } else {
      NETBASE_LOG(LogSevError, Log::Flog, "Unable to field field type %s for log type %s", fieldName ? fieldName : "",
                  getName());
      ok = false;
    }
  }
  return ok;
}

bool qenFlogType::convert(qenFlogOutputHandler* output) {
  const char* name = getName();
  flogger::run(output, qplat::formatString("INSERT INTO flog_type (flog_type, name, hideByDefault) "
                                           "VALUES (%d, '%s', %d)",
                                           _id, name, _hideByDefault ? 1 : 0));
  flogger::run(output, qplat::formatString("IF NOT EXISTS (SELECT * FROM flog_type_age_table WHERE flog_type = %d) "
                                           "INSERT INTO flog_type_age_table (flog_type, max_age_days) VALUES (%d, %d)",
                                           _id, _id, _maxAgeDays));
  for (int32_t i = 0; i < _fields->getCount(); ++i) {
    flogger::run(output, qplat::formatString("INSERT INTO flog_field_type_map (flog_type_id, "
                                             "flog_field_type_id) VALUES (%d, %d)",
                                             _id, _fields->get(i)->getId()));
  }
  return createFlogProc(output) && createAgeProc(output) && createFlogView(output);
}

bool qenFlogType::createFlogProc(qenFlogOutputHandler* output) {
  const std::string procedure = std::string("Flog_") + getName();
  flogger::run(output, qplat::formatString(flogger::kDropProcedure, procedure.c_str(), procedure.c_str()));
  std::string params = "@pid BIGINT, @cid INT, @uTime BIGINT";
  if (_usesObjectId) params += ", @iObjectId INT";
  for (int32_t i = 0; i < _fields->getCount(); ++i) {
    const qenFlogFieldType* field = _fields->get(i);
    params += qplat::formatString(", @%s_param %s", field->getName(), flogger::text(field->_sqlType));
  }
  std::string body = _usesObjectId
                         ? qplat::formatString(
                               "INSERT INTO flog (puid, cluster_id, flog_type, flog_time, object_id) VALUES "
                               "(@pid, @cid, %d, dbo.unix_to_datetime(@uTime), @iObjectId);\n",
                               _id)
                         : qplat::formatString(
                               "INSERT INTO flog (puid, cluster_id, flog_type, flog_time) VALUES (@pid, @cid, "
                               "%d, dbo.unix_to_datetime(@uTime));\n",
                               _id);
  if (_fields->getCount() > 0) {
    body += "DECLARE @lastid BIGINT;\n";
    body += "SET @lastid = SCOPE_IDENTITY();\n";
    for (int32_t i = 0; i < _fields->getCount(); ++i) {
      const char* field = _fields->get(i)->getName();
      body += qplat::formatString("INSERT INTO flog_%s (id, value) VALUES (@lastid, @%s_param);\n", field, field);
    }
  }
  if (_flaggedFlog) {
    body += "DECLARE @paramString VARCHAR(8000);\n";
    body += "SET @paramString = ";
    if (_fields->getCount() == 0) body += "''";
    for (int32_t i = 0; i < _fields->getCount(); ++i) {
      if (i > 0) body += "+','+";
      body += flogger::flaggedFieldText(_fields->get(i));
    }
    body += ";\n";
    body += _usesObjectId ? qplat::formatString(
                                "INSERT INTO flagged_flog_table (puid, cluster_id, flog_type, flog_time, "
                                "object_id, params) VALUES (@pid, @cid, %d, dbo.unix_to_datetime(@uTime), "
                                "@iObjectId, @paramString);\n",
                                _id)
                          : qplat::formatString(
                                "INSERT INTO flagged_flog_table (puid, cluster_id, flog_type, flog_time, "
                                "params) VALUES (@pid, @cid, %d, dbo.unix_to_datetime(@uTime), "
                                "@paramString);\n",
                                _id);
  }
  const std::string statement =
      qplat::formatString("CREATE PROCEDURE Flog_%s %s\nAS\nBEGIN\n%sEND", getName(), params.c_str(), body.c_str());
  return flogger::run(output, flogger::normalized(statement));
}

bool qenFlogType::createAgeProc(qenFlogOutputHandler* output) {
  const std::string procedure = std::string("Flog_Age_") + getName();
  flogger::run(output, qplat::formatString(flogger::kDropProcedure, procedure.c_str(), procedure.c_str()));
  std::string statement = qplat::formatString(
      "CREATE PROCEDURE Flog_Age_%s AS DECLARE @flogAge SMALLINT; SELECT @flogAge = "
      "max_age_days FROM flog_type_age_table WHERE flog_type = %d; IF (@flogAge <= 0) "
      "RETURN;",
      getName(), _id);
  for (int32_t i = 0; i < _fields->getCount(); ++i) {
    const char* field = _fields->get(i)->getName();
    statement += qplat::formatString(
        "DELETE flog_%s FROM flog, flog_%s WHERE (flog.flog_type = %d) AND "
        "(flog_%s.id = flog.id) AND %s; ",
        field, field, _id, field, flogger::kAgeTest);
  }
  statement += qplat::formatString("DELETE FROM flog WHERE (flog_type = %d) AND %s", _id, flogger::kAgeTest);
  return flogger::run(output, flogger::normalized(statement));
}

bool qenFlogType::createFlogView(qenFlogOutputHandler* output) {
  const std::string view = std::string("Flog_Data_") + getName();
  flogger::run(output, qplat::formatString("IF OBJECT_ID('%s') IS NOT NULL DROP VIEW %s", view.c_str(), view.c_str()));
  std::string columns;
  std::string joins;
  for (int32_t i = 0; i < _fields->getCount(); ++i) {
    const qenFlogFieldType* field = _fields->get(i);
    const char* name = field->getName();
    columns += qplat::formatString(", flog_%s.value as [%s]", name, name);
    joins += qplat::formatString(" INNER JOIN flog_%s ON flog.id=flog_%s.id", name, name);
    if (!field->_extraViewFields.isEmpty() && !field->_extraViewJoins.isEmpty()) {
      columns += ", ";
      columns += field->getExtraViewFields();
      joins += " ";
      joins += field->getExtraViewJoins();
    }
  }
  return flogger::run(output, qplat::formatString("CREATE VIEW %s AS SELECT flog.id%s FROM flog %s "
                                                  "WHERE flog.flog_type=%d",
                                                  view.c_str(), columns.c_str(), joins.c_str(), _id));
}

bool qenFlogTypeList::init(qenFlogFieldTypeList* fieldTypes) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (!get(i)->init(fieldTypes)) ok = false;
  }
  return ok;
}

bool qenFlogTypeList::convert(qenFlogOutputHandler* output) {
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (!get(i)->convert(output)) ok = false;
  }
  return ok;
}

// --- outputs -----------------------------------------------------------------------------------

bool qenFlogOutputHandler::runQuery(const char*, const char*) { return false; }
bool qenFlogOutputHandler::runQuery(const char*) { return false; }

bool qenFlogFileDumperOutput::runQuery(const char* text, const char* streamName) {
  _streamId = qenFileDumper::getStreamId(streamName);
  if (_streamId < 0) {
    NETBASE_LOG(LogSevAssert, Log::Flog, "Stream ID for %s was not found.", streamName ? streamName : "");
    return false;
  }
  return qenFileDumper::dumpString(_streamId, text);
}

int qenFlogFileDumperOutput::escapeString(char* out, const char* text, int length) {
  return escapeDbString(out, text, length);
}

bool qenFlogFileDumper::finalInit(igRegistry*) {
  qenFlogger* logger = qenFlogger::getInstance();
  if (logger == nullptr) return false;
  logger->setOutput(_fileDumper);
  return true;
}

void qenFlogFileDumper::cleanup() {
  if (qenFlogger* logger = qenFlogger::getInstance()) logger->setOutput(_fileDumper);
}

// --- the logger ----------------------------------------------------------------------------------

qenFlogger* qenFlogger::getInstance() { return flogger::instance(); }

bool qenFlogger::buildNuggetFromXML(igRegistry*) {
  igSmartPointer<igObject> fieldTypes = readObjectFromXML(GetFullPath(flogger::kFieldTypeFile).c_str(), false);
  auto* fieldTypeList = qenFlogFieldTypeList::dynamicCast(fieldTypes.get());
  if (fieldTypeList == nullptr) {
    NETBASE_LOG(LogSevError, Log::Flog, "Unable to read field type file %s", flogger::kFieldTypeFile);
    return false;
  }
  igSmartPointer<igObject> types = readObjectFromXML(GetFullPath(flogger::kTypeFile).c_str(), false);
  auto* typeList = qenFlogTypeList::dynamicCast(types.get());
  if (typeList == nullptr) {
    NETBASE_LOG(LogSevError, Log::Flog, "Unable to read type file %s", flogger::kTypeFile);
    return false;
  }
  return initTypes(typeList, fieldTypeList);
}

bool qenFlogger::initTypes(qenFlogTypeList* types, qenFlogFieldTypeList* fieldTypes) {
  for (int32_t i = 0; fieldTypes != nullptr && i < fieldTypes->getCount(); ++i) {
    _fieldTypes->insertByName(fieldTypes->get(i));
  }
  bool ok = true;
  for (int32_t i = 0; types != nullptr && i < types->getCount(); ++i) {
    qenFlogType* type = types->get(i);
    type->setId(i + 1);
    if (!type->init(_fieldTypes)) ok = false;
  }
  if (!ok) return false;
  for (int32_t i = 0; types != nullptr && i < types->getCount(); ++i) {
    _types->insertByName(types->get(i));
  }
  return true;
}

bool qenFlogger::initFromNugget(igRegistry* registry) {
  _clusterId = getInstanceInt(registry, "clusterId", -1);
  _puid = getInstanceLong(registry, "puid", -1);
  _config->readFromRegistry(registry, "Flogger", true, true);
  flogger::instance() = this;
  return true;
}

void qenFlogger::cleanup() {
  if (flogger::instance() == this) flogger::instance() = nullptr;
}

void qenFlogger::flog(const char* type, const char* params) {
  qenFlogger* logger = getInstance();
  if (logger != nullptr && logger->_output != nullptr) logger->flogInternal(type, params);
}

void qenFlogger::flog(const char* type, int objectId, const char* params) {
  qenFlogger* logger = getInstance();
  if (logger != nullptr && logger->_output != nullptr) logger->flogInternal(type, objectId, params);
}

void qenFlogger::vflogf(const char* type, bool withObjectId, int objectId, const char* format, va_list args) {
  qenFlogger* logger = getInstance();
  if (logger == nullptr || logger->_output == nullptr) return;
  const std::string params = format != nullptr ? qplat::vformatString(format, args) : std::string();
  logger->flogChecked(type, withObjectId, withObjectId ? objectId : -1, params.c_str());
}

void qenFlogger::flogf(const char* type, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vflogf(type, false, 0, format, args);
  va_end(args);
}

void qenFlogger::flogf(const char* type, int objectId, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vflogf(type, true, objectId, format, args);
  va_end(args);
}

igSmartPointer<igStringObj> qenFlogger::prepareText(const char* text) {
  igSmartPointer<igStringObj> result = igStringObj::_instantiateRef();
  if (text == nullptr) return result;
  const int length = static_cast<int>(std::strlen(text));
  std::vector<char> escaped(static_cast<size_t>(length) * 2 + 1);
  qenFlogger* logger = getInstance();
  if (logger != nullptr && logger->_output != nullptr) {
    logger->escapeString(escaped.data(), text, length);
  } else {
    escapeDbString(escaped.data(), text, length);
  }
  result->setString(escaped.data());
  return result;
}

int qenFlogger::escapeString(char* out, const char* text, int length) {
  if (_output == nullptr) return escapeDbString(out, text, length);
  return _output->escapeString(out, text, length);
}

void qenFlogger::flogInternal(const char* typeName, int objectId, const char* params) {
  flogChecked(typeName, true, objectId, params);
}

void qenFlogger::flogInternal(const char* typeName, const char* params) { flogChecked(typeName, false, -1, params); }

void qenFlogger::flogChecked(const char* typeName, bool withObjectId, int objectId, const char* params) {
  if (_output == nullptr) {
    NETBASE_LOG(LogSevError, Log::Flog, "Attempting to flog %s but _output is NULL", typeName ? typeName : "");
    return;
  }
  qenFlogType* type = _types->findByName(typeName);
  if (type == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Flog, "Skipping unknown flog type %s", typeName ? typeName : "");
    return;
  }
  if (type->getUsesObjectId() != withObjectId) {
    if (withObjectId) {
      NETBASE_LOG(LogSevWarning, Log::Flog, "Flogged %s with an object ID when none was expected", typeName);
    } else {
      NETBASE_LOG(LogSevWarning, Log::Flog, "Flogged %s with no object ID when one was expected", typeName);
    }
    return;
  }
  runFlogQuery(type, objectId, params);
}

const char* qenFlogger::getTypeCommand(qenFlogType* type) {
  if (type->_command.isEmpty()) {
    type->setCommand(qplat::formatString("EXEC Flog_%s %" PRId64 ", %d", type->getName(), _puid, _clusterId).c_str());
  }
  return type->getCommand();
}

void qenFlogger::runFlogQuery(qenFlogType* type, int objectId, const char* params) {
  if (!_config->getUseFlogger()) {
    NETBASE_LOG(LogSevInfo, Log::Flog, "Skipping flog query for %s", type->getName());
    return;
  }
  std::string line = getTypeCommand(type);
  line += qplat::formatString(", %" PRId64, GetSecondsSinceEpoch());
  if (type->getUsesObjectId()) line += qplat::formatString(", %d", objectId);
  if (params != nullptr && params[0] != '\0') {
    line += ", ";
    line += params;
  }
  _output->runQuery(line.c_str(), "Flog");
  for (int32_t i = 0; type->_streamNames != nullptr && i < type->_streamNames->getCount(); ++i) {
    _output->runQuery(line.c_str(), type->_streamNames->get(i));
  }
}

bool qenFlogger::convert() {
  static const struct {
    const char* sql;
    const char* failure;
  } kCommon[] = {
      {"IF OBJECT_ID('flog') IS NULL CREATE TABLE flog (id BIGINT NOT NULL IDENTITY CONSTRAINT "
       "[FlogPK] PRIMARY KEY,puid BIGINT NOT NULL ,cluster_id INT NOT NULL ,flog_type SMALLINT NOT "
       "NULL ,object_id INT NOT NULL CONSTRAINT [FlogObjectDF] DEFAULT -1,flog_time DATETIME NOT "
       "NULL CONSTRAINT [FlogTimeDF] DEFAULT CURRENT_TIMESTAMP)",
       "Unable to create flog table"},
      {"IF OBJECT_ID('flog_type') IS NULL CREATE TABLE flog_type (flog_type SMALLINT NOT NULL "
       "PRIMARY KEY,name CHAR( 64 ) NOT NULL,hideByDefault TINYINT NOT NULL)",
       "Unable to create flog_type table"},
      {"IF OBJECT_ID('flog_type_age_table') IS NULL CREATE TABLE flog_type_age_table (flog_type "
       "SMALLINT NOT NULL PRIMARY KEY,max_age_days SMALLINT NOT NULL)",
       "Unable to create flog_type_age_table table"},
      {"IF OBJECT_ID('flog_field_type') IS NULL CREATE TABLE flog_field_type (id SMALLINT NOT NULL "
       "PRIMARY KEY,name VARCHAR( 64 ) NOT NULL,sqltype VARCHAR( 16 ) NOT NULL,extra_view_fields "
       "VARCHAR(256) NOT NULL,extra_view_joins VARCHAR(256) NOT NULL)",
       "Unable to create flog_field_type table"},
      {"IF OBJECT_ID('flog_field_type_map') IS NULL CREATE TABLE flog_field_type_map (flog_type_id "
       "SMALLINT NOT NULL,flog_field_type_id SMALLINT NOT NULL,)",
       "Unable to create flog_field_type_map table"},
      {"IF OBJECT_ID('flagged_flog_table') IS NULL CREATE TABLE flagged_flog_table (id BIGINT NOT "
       "NULL IDENTITY PRIMARY KEY,puid BIGINT NOT NULL ,cluster_id INT NOT NULL ,flog_type SMALLINT "
       "NOT NULL ,object_id INT NOT NULL DEFAULT -1,flog_time DATETIME NOT NULL DEFAULT "
       "CURRENT_TIMESTAMP,params TEXT NOT NULL)",
       "Unable to create flagged_flog_table"},
      {"TRUNCATE TABLE flog_type", "Unable to empty flog_type table"},
      {"TRUNCATE TABLE flog_field_type", "Unable to empty flog_field_type table"},
      {"TRUNCATE TABLE flog_field_type_map", "Unable to empty flog_field_type_map table"},
  };
  if (_output == nullptr) return false;
  for (const auto& statement : kCommon) {
    if (!_output->runQuery(statement.sql)) {
      NETBASE_LOG(LogSevError, Log::Flog, "%s", statement.failure);
      return false;
    }
  }
  if (!_fieldTypes->convert(_output)) {
    NETBASE_LOG(LogSevError, Log::Flog, "Unable to create field tables");
    return false;
  }
  if (!_types->convert(_output)) {
    NETBASE_LOG(LogSevError, Log::Flog, "Unable to create create flog stored procedures");
    return false;
  }
  flogger::run(_output, qplat::formatString(flogger::kDropProcedure, "Flog_Maintenance", "Flog_Maintenance"));
  std::string maintenance = "CREATE PROCEDURE Flog_Maintenance AS BEGIN ";
  for (int32_t i = 0; i < _types->getCount(); ++i) {
    maintenance += "EXEC flog_Age_";
    maintenance += _types->get(i)->getName();
    maintenance += "; ";
  }
  maintenance += "END";
  if (!_output->runQuery(maintenance.c_str())) {
    NETBASE_LOG(LogSevError, Log::Flog, "Unable to create create flog maintenance procedure");
    return false;
  }
  flogInternal("flog_converted", "");
  return true;
}

bool qenFlogger::initFlogMaintenance(qenFlogOutputHandler* output) {
  setOutput(output);
  return convert();
}

}  // namespace Zez::Qen
