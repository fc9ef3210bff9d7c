#pragma once
// The structured event log: game events of named types, each with a fixed list of typed
// fields, become one SQL line each (a call of the type's stored procedure) handed to an output,
// in practice the file dumper. The same type definitions generate the database schema. Names
// are compared without regard to letter case.
#include <cstdarg>
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenFlogOutputHandler;

class qenFlogFieldType : public igNamedObject {
  IG_DECLARE_CLASS(qenFlogFieldType, igNamedObject)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(igStringRef, sqlType);
  IG_FIELD(igStringRef, extraViewFields);
  IG_FIELD(igStringRef, extraViewJoins);

  IG_GETSET(id, Id)
  IG_GETSET(sqlType, SqlType)
  IG_GETSET(extraViewFields, ExtraViewFields)
  IG_GETSET(extraViewJoins, ExtraViewJoins)

  // The field's value table and its row of flog_field_type.
  bool convert(qenFlogOutputHandler* output);
};

class qenNoSortFlogFieldTypeList : public igTObjectList<qenFlogFieldType> {
  IG_DECLARE_CLASS(qenNoSortFlogFieldTypeList, igTObjectList<qenFlogFieldType>)
};

class qenFlogFieldTypeList : public qenTNamedObjectList<qenFlogFieldType> {
  IG_DECLARE_CLASS(qenFlogFieldTypeList, qenTNamedObjectList<qenFlogFieldType>)

 public:
  // Numbers the field types from 1 and creates their tables; false when any failed.
  bool convert(qenFlogOutputHandler* output);
};

class qenFlogType : public igNamedObject {
  IG_DECLARE_CLASS(qenFlogType, igNamedObject)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(bool, usesObjectId);
  IG_FIELD(bool, flaggedFlog);
  IG_FIELD(igSmartPointer<igStringRefList>, fieldNames);
  IG_FIELD(igSmartPointer<qenNoSortFlogFieldTypeList>, fields);
  IG_FIELD(igSmartPointer<igStringRefList>, streamNames);
  IG_FIELD(int32_t, maxAgeDays);
  IG_FIELD(bool, hideByDefault);
  IG_FIELD(igStringRef, command);

  IG_GETSET(id, Id)
  IG_GETSET(usesObjectId, UsesObjectId)
  IG_GETSET(flaggedFlog, FlaggedFlog)
  IG_GETSET(maxAgeDays, MaxAgeDays)
  IG_GETSET(hideByDefault, HideByDefault)
  IG_GETSET(command, Command)

  void setFieldNames(igStringRefList* names) { _fieldNames = names; }
  // Resolves the field names; every missing one is reported, and the result is false.
  bool init(qenFlogFieldTypeList* fieldTypes);
  // The type's rows, insert procedure, ageing procedure and view.
  bool convert(qenFlogOutputHandler* output);
  bool createFlogProc(qenFlogOutputHandler* output);
  bool createAgeProc(qenFlogOutputHandler* output);
  bool createFlogView(qenFlogOutputHandler* output);
};

class qenFlogTypeList : public qenTNamedObjectList<qenFlogType> {
  IG_DECLARE_CLASS(qenFlogTypeList, qenTNamedObjectList<qenFlogType>)

 public:
  bool init(qenFlogFieldTypeList* fieldTypes);
  bool convert(qenFlogOutputHandler* output);
};

class qenFloggerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenFloggerConfig, qenCommandLine)

 public:
  IG_FIELD(bool, useFlogger);
  IG_GETSET(useFlogger, UseFlogger)
};

class qenFlogOutputHandler : public igObject {
  IG_DECLARE_CLASS(qenFlogOutputHandler, igObject)

 public:
  // Hands one event line to the named stream.
  virtual bool runQuery(const char* text, const char* streamName);
  // Executes one statement.
  virtual bool runQuery(const char* sql);
  // `out` holds 2 x length + 1 bytes; returns the bytes written.
  virtual int escapeString(char* out, const char* text, int length) = 0;
};

class qenFlogFileDumperOutput : public qenFlogOutputHandler {
  IG_DECLARE_CLASS(qenFlogFileDumperOutput, qenFlogOutputHandler)

 public:
  IG_FIELD(int32_t, streamId);

  using qenFlogOutputHandler::runQuery;
  bool runQuery(const char* text, const char* streamName) override;
  int escapeString(char* out, const char* text, int length) override;
};

// The nugget that installs the file-dumper output in the logger.
class qenFlogFileDumper : public qenNugget {
  IG_DECLARE_CLASS(qenFlogFileDumper, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenFlogFileDumperOutput>, fileDumper);
  IG_FIELD_REDECLARE(igStringRef, param);

  bool buildNuggetFromXML(igRegistry*) override { return true; }
  bool initFromNugget(igRegistry*) override { return true; }
  bool finalInit(igRegistry* registry) override;
  void cleanup() override;
};

class qenFlogger : public qenNugget {
  IG_DECLARE_CLASS(qenFlogger, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenFlogTypeList>, types);
  IG_FIELD(igSmartPointer<qenFlogFieldTypeList>, fieldTypes);
  IG_FIELD(igSmartPointer<qenFloggerConfig>, config);
  IG_FIELD(igSmartPointer<qenFlogOutputHandler>, output);
  IG_FIELD(int64_t, puid);
  IG_FIELD(int32_t, clusterId);

  static qenFlogger* getInstance();

  // Recording; nothing happens without a logger or an output. `params` is the SQL argument
  // list of the type's fields in order: numbers as digits, texts in single quotes after
  // prepareText.
  static void flog(const char* type, const char* params);
  static void flog(const char* type, int objectId, const char* params);
  static void flogf(const char* type, const char* format, ...) __attribute__((format(printf, 2, 3)));
  static void flogf(const char* type, int objectId, const char* format, ...) __attribute__((format(printf, 3, 4)));
  static igSmartPointer<igStringObj> prepareText(const char* text);

  void flogInternal(const char* type, int objectId, const char* params);
  void flogInternal(const char* type, const char* params);
  int escapeString(char* out, const char* text, int length);

  int64_t getPuid() const { return _puid; }
  int32_t getClusterId() const { return _clusterId; }
  qenFlogFieldTypeList* getFieldTypes() const { return _fieldTypes; }
  qenFlogTypeList* getTypes() const { return _types; }
  void setTypes(qenFlogTypeList* types) { _types = types; }
  void setFieldTypes(qenFlogFieldTypeList* fieldTypes) { _fieldTypes = fieldTypes; }
  void setOutput(qenFlogOutputHandler* output) { _output = output; }

  // Takes the lists as read from the type files (in file order): sorts the field types in,
  // numbers the types by their place in the file and resolves their fields; the types are
  // taken only when every one resolved.
  bool initTypes(qenFlogTypeList* types, qenFlogFieldTypeList* fieldTypes);
  // Generates the schema through the output's one-argument runQuery.
  bool convert();
  bool initFlogMaintenance(qenFlogOutputHandler* output);

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  bool finalInit(igRegistry*) override { return true; }
  void cleanup() override;

 protected:
  // The start of the type's event lines, built once.
  const char* getTypeCommand(qenFlogType* type);
  void runFlogQuery(qenFlogType* type, int objectId, const char* params);

 private:
  // Both flogInternal forms: the type must exist and take an object ID exactly when one is given.
  void flogChecked(const char* typeName, bool withObjectId, int objectId, const char* params);
  static void vflogf(const char* type, bool withObjectId, int objectId, const char* format, va_list args)
      __attribute__((format(printf, 4, 0)));
};

}  // namespace Zez::Qen
