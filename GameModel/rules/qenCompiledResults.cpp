#include "GameModel/rules/qenCompiledResults.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCompiledResults, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenCompiledResults::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listName);
  IG_F(results).construct();
}

IG_IMPLEMENT_CLASS(qenCompiledResultList, GameModel, IG_CONCRETE | IG_ELEMENT(qenCompiledResults))
IG_NO_FIELDS(qenCompiledResultList)

qenCompiledResults* qenCompiledResultList::getByName(const char* name) const {
  qenCompiledResults::getClassMetaSafe();
  return findByKey(qenCompiledResults::getk_listName(), name);
}

int32_t qenCompiledResultList::insertByName(qenCompiledResults* entry) {
  qenCompiledResults::getClassMetaSafe();
  return insertByKey(qenCompiledResults::getk_listName(), entry);
}

IG_IMPLEMENT_CLASS(qenCompiledResultsManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenCompiledResultList))
void qenCompiledResultsManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(compiledResultsList).construct();
}

igSmartPointer<qenCompiledResultsManager> qenCompiledResultsManager::s_pInstance;

void qenCompiledResultsManager::initialize() {
  if (!s_pInstance) s_pInstance = qenCompiledResultsManager::_instantiateRef();
}

void qenCompiledResultsManager::cleanup() { s_pInstance = nullptr; }

qenCompiledResults* qenCompiledResultsManager::findResultList(const char* name) const {
  return _compiledResultsList ? _compiledResultsList->getByName(name) : nullptr;
}

qenResultList* qenCompiledResultsManager::computeResultList(const char* name) {
  qenCompiledResults* entry = findResultList(name);
  if (entry == nullptr) entry = loadCompiledResults(name);
  return entry != nullptr ? entry->getResults() : nullptr;
}

qenCompiledResults* qenCompiledResultsManager::loadCompiledResults(const char* name) {
  const char* listName = name != nullptr ? name : "";
  igSmartPointer<qenCompiledResults> entry = qenCompiledResults::_instantiateRef();
  entry->setListName(listName);
  const std::string path = GetFullPath(kFolder) + "\\" + listName;
  // The name is joined into a data path: it must not leave the folder.
  const bool outside = std::strpbrk(listName, "\\/:") != nullptr || std::strstr(listName, "..") != nullptr;
  igSmartPointer<igObject> read = outside ? nullptr : readObjectFromXML(path.c_str(), false);
  if (!read || !read->isOfType(qenResultList::getClassMetaSafe())) {
    NETBASE_LOG(LogSevError, Log::Encounter, "Unable to load compiled results entries from path %s", path.c_str());
    return nullptr;
  }
  auto* results = static_cast<qenResultList*>(read.get());
  if (results->getCount() == 0) NETBASE_LOG(LogSevError, Log::Encounter, "Result list of zero for %s", listName);
  entry->setResults(results);
  if (!_compiledResultsList) _compiledResultsList = qenCompiledResultList::_instantiateRef();
  _compiledResultsList->insertByName(entry.get());
  return entry.get();
}

IG_IMPLEMENT_CLASS(qenCompiledResultListResult, GameModel, IG_CONCRETE)
void qenCompiledResultListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(compiledResults).def("");
}

bool qenCompiledResultListResult::postObjectsInit() {
  const char* name = _compiledResults.c_str();
  if (name == nullptr || name[0] == '\0') return false;
  igSmartPointer<qenCompiledResultsManager> manager = qenCompiledResultsManager::getInstance();
  if (!manager) return false;
  // Held: appending to the own list must not free a list that is also the compiled one.
  igSmartPointer<qenResultList> compiled(manager->computeResultList(name));
  if (!compiled) {
    NETBASE_LOG(LogSevAssert, Log::Result, "Unable to find compiled result list %s", name);
    return false;
  }
  if (!_results) _results = qenResultList::_instantiateRef();
  const int32_t count = compiled->getCount();
  for (int32_t i = 0; i < count; ++i) _results->append(compiled->get(i));
  return qenResultListResult::postObjectsInit();
}

igStringRef qenCompiledResultListResult::getDescription() {
  const char* name = _compiledResults.c_str();
  return igStringRef(static_cast<const char*>(qenString::format("Execute compiled result list %s", name ? name : "")));
}

}  // namespace Zez::Qen
