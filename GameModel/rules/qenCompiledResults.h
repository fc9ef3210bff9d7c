#pragma once
// Result lists kept as named files and loaded by name on first request: the named entry, the
// name-ordered list of loaded entries and the manager that loads them. Effect templates hold the
// entries their start, finish and interruption name.
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/rules/qenResultListResult.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenSharedObject;

// One loaded list under its name.
class qenCompiledResults : public igObject {
  IG_DECLARE_CLASS(qenCompiledResults, igObject)

 public:
  IG_FIELD(igStringRef, listName);
  IG_FIELD(igSmartPointer<qenResultList>, results);

  const char* getListName() const { return _listName.c_str() ? _listName.c_str() : ""; }
  void setListName(const char* name) { _listName = name; }
  qenResultList* getResults() const { return _results.get(); }
  void setResults(qenResultList* results) { _results = results; }

  // Carrying the list out on an object is the game servers'; here it does nothing.
  virtual void applyResults(qenSharedObject*) {}
};

// The loaded entries in name order, letter case ignored.
class qenCompiledResultList : public qenTStringKeyObjectList<qenCompiledResults> {
  IG_DECLARE_CLASS(qenCompiledResultList, qenTStringKeyObjectList<qenCompiledResults>)

 public:
  qenCompiledResults* getByName(const char* name) const;
  int32_t insertByName(qenCompiledResults* entry);
};

class qenCompiledResultsManager : public igObject {
  IG_DECLARE_CLASS(qenCompiledResultsManager, igObject)

 public:
  static constexpr const char* kFolder = "data\\server\\compiledResults";

  IG_FIELD(igSmartPointer<qenCompiledResultList>, compiledResultsList);

  // Makes the instance when there is none.
  static void initialize();
  static void cleanup();
  static igSmartPointer<qenCompiledResultsManager> getInstance() { return s_pInstance; }

  qenCompiledResultList* getCompiledResultsList() const { return _compiledResultsList.get(); }
  // The named list, loaded when it is not yet; null when it cannot be had.
  qenResultList* computeResultList(const char* name);
  // Reads the named file now and files a new entry (a second load of a name adds a second
  // entry); null, and nothing remembered, when the file holds no result list. A name is a file
  // of the folder: one holding '\\', '/', ':' or ".." is refused.
  qenCompiledResults* loadCompiledResults(const char* name);

  static igSmartPointer<qenCompiledResultsManager> s_pInstance;

 private:
  // Only what is loaded already.
  qenCompiledResults* findResultList(const char* name) const;
};

// Stands for a named compiled list inside another list: post-initialisation appends the named
// list's entries to its own (shared, not copied), on every call. The name never travels.
class qenCompiledResultListResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenCompiledResultListResult, qenResultListResult)

 public:
  IG_FIELD(igStringRef, compiledResults);
  IG_GETSET(compiledResults, CompiledResults)

  // False without a name, a manager or the named list.
  bool postObjectsInit() override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
