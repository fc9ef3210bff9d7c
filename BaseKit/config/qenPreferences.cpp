#include "BaseKit/config/qenPreferences.h"

#include <cerrno>
#include <cfloat>
#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Path.h"
#include "platform/os/UserText.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenClientPreferenceSet, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenClientPreferenceSet)

IG_IMPLEMENT_CLASS(qenClientPreferenceSetList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenClientPreferenceSet))
void qenClientPreferenceSetList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(version).def(0);
}

IG_IMPLEMENT_CLASS(qenUIPrefDesc, BaseKit, IG_CONCRETE)
void qenUIPrefDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(showValue).def(true);
  IG_F(valueType).def(TYPE_UNDEFINED);
  IG_F(min).def(FLT_MAX);
  IG_F(max).def(FLT_MIN);
  IG_F(minLabel).def("");
  IG_F(maxLabel).def("");
  IG_F(scaleForUI).def(1.0f);
  IG_F(enumName).def("");
  IG_F(enumStart).def(0);
  IG_F(enumEnd).def(0);
}

IG_IMPLEMENT_CLASS(qenUIPrefDescList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenUIPrefDesc))
IG_NO_FIELDS(qenUIPrefDescList)

IG_IMPLEMENT_CLASS(qenUIPrefSet, BaseKit, IG_CONCRETE, IG_DEPENDS(qenUIPrefDescList))
void qenUIPrefSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(category).def("");
  IG_F(prefSetName).def("");
  IG_F(defer).def(false);
  IG_F(prefList).construct();
}

IG_IMPLEMENT_CLASS(qenUIPrefSetList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenUIPrefSet))
IG_NO_FIELDS(qenUIPrefSetList)

IG_IMPLEMENT_CLASS(qenPrefsConfig, BaseKit, IG_CONCRETE)
void qenPrefsConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(prefsSaveFile).def("prefs.xml");
  IG_F(prefsSaveDefaultFile).def("prefsDefault.xml");
  IG_F(prefsSaveDefaultLowFile).def("prefsDefaultLow.xml");
  IG_F(prefsORVESaveFile).def("prefsORVE.xml");
  IG_F(prefsORVESaveDefaultFile).def("prefsORVEDefault.xml");
  IG_F(prefsDefnFile).def("prefsUIDefn.xml");
}

IG_IMPLEMENT_CLASS(qenPreferencesManager, BaseKit, IG_CONCRETE,
                   IG_DEPENDS(qenPrefsConfig, qenClientPreferenceSetList, qenUIPrefSetList))
void qenPreferencesManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("Preferences Manager");
  IG_F(config).construct();
  IG_F(preferenceSets);
  IG_F(defaultPreferenceSets);
  IG_F(uiPrefSetList);
  IG_F(prefFilename).def("");
  IG_F(loadLowDetailPrefs).def(false);
}

IG_IMPLEMENT_CLASS(qenClientNotificationOverride, BaseKit, IG_CONCRETE)
void qenClientNotificationOverride::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hudOverride).def("");
  IG_F(chatOverride).def("");
  IG_F(bubbleOverride).def("");
  IG_F(popupOverride).def("");
  IG_F(popupCancelOverride).def("");
  IG_F(audioOverride).def("");
  IG_F(musicOverride).def("");
  IG_F(windowOpenOverride).def("");
  IG_F(windowCloseOverride).def("");
}

igSmartPointer<qenPreferencesManager> qenPreferencesManager::s_instance;

igMetaEnum* qenUIPrefDesc::getVALUE_TYPEMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"TYPE_UNDEFINED", "TYPE_INT",   "TYPE_BOOL",       "TYPE_FLOAT", "TYPE_STRING",
                                        "TYPE_SEPARATOR", "TYPE_COLOR", "TYPE_RESOLUTION", "TYPE_ENUM",  "TYPE_MAX"};
    static const int32_t values[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    return igMetaEnum::createMetaEnum("VALUE_TYPE", names, values, 10);
  }();
  return e;
}

// --- sets ---------------------------------------------------------------------------------------------------

void qenClientPreferenceSet::reset(qenClientPreferenceSet* from) {
  if (!from || from == this || from->getMeta() != getMeta()) return;
  igMetaObject* meta = getMeta();
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (field && !field->isReadOnly()) field->copyValue(this, from);
  }
  onUpdate();
}

void qenClientNotificationOverride::clear() {
  _hudOverride = "";
  _chatOverride = "";
  _popupOverride = "";
  _popupCancelOverride = "";
  _audioOverride = "";
  _musicOverride = "";
}

// --- manager ------------------------------------------------------------------------------------------------

void qenPreferencesManager::registerToInsight() { s_instance = this; }

void qenPreferencesManager::cleanup() {
  if (s_instance.get() == this) s_instance = nullptr;
}

igSmartPointer<qenClientPreferenceSetList> qenPreferencesManager::loadPrefSetListFromXML(const char* file) {
  const std::string path = GetFullPath(file ? file : "");
  igSmartPointer<igObject> object = readObjectFromXML(path.c_str(), true);
  if (!object) {
    NETBASE_LOG(LogSevInfo, Log::Prefs, "Didn't find preferences XML file %s", path.c_str());
    return nullptr;
  }
  auto* read = qenClientPreferenceSetList::dynamicCast(object.get());
  if (!read) {
    NETBASE_LOG(LogSevWarning, Log::Prefs, "Object in preferences XML file %s is not a client pref list", path.c_str());
    return nullptr;
  }
  // Inserted by name, so the list is sorted whatever the file's order.
  igSmartPointer<qenClientPreferenceSetList> list = qenClientPreferenceSetList::_instantiateRef();
  for (int32_t i = 0; i < read->getCount(); ++i)
    if (read->get(i)) list->insertByName(read->get(i));
  list->setVersion(read->getVersion());
  NETBASE_LOG(LogSevInfo, Log::Prefs, "loadPrefSetListFromXML(%s)", path.c_str());
  return list;
}

void qenPreferencesManager::startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) {
  _gameMode = gameMode;
  if (registry) _config->readFromRegistry(registry, "PrefsManager", true, true);
  if (!registry && !commandLine) {
    _preferenceSets = qenClientPreferenceSetList::_instantiateRef();
    _defaultPreferenceSets = qenClientPreferenceSetList::_instantiateRef();
    return;
  }
  if (commandLine && commandLine->getPrefFile() && *commandLine->getPrefFile())
    _config->setPrefsSaveFile(commandLine->getPrefFile());

  const char* defaults =
      gameMode ? (_loadLowDetailPrefs ? _config->getPrefsSaveDefaultLowFile() : _config->getPrefsSaveDefaultFile())
               : _config->getPrefsORVESaveDefaultFile();
  _defaultPreferenceSets = loadPrefSetListFromXML(defaults);
  _withoutDefaults = !_defaultPreferenceSets;
  if (!_defaultPreferenceSets) {
    _defaultPreferenceSets = qenClientPreferenceSetList::_instantiateRef();
    NETBASE_LOG(LogSevError, Log::Prefs, "Missing default preferences XML file %s", defaults ? defaults : "");
  }

  const std::string userFile = GetOutputPath(_gameMode ? _config->getPrefsSaveFile() : _config->getPrefsORVESaveFile());
  _prefFilename = userFile.c_str();
  NETBASE_LOG(LogSevInfo, Log::Prefs, "computePrefFilename() = %s", userFile.c_str());

  // The user's file lives in the output folder: its full name is already absolute.
  _preferenceSets = loadPrefSetListFromXML(userFile.c_str());
  if (_withoutDefaults) {
    NETBASE_LOG(LogSevWarning, Log::Prefs,
                "Without default preferences the player's file %s is kept as it is and not saved", userFile.c_str());
  } else if (_preferenceSets && _preferenceSets->getVersion() != _defaultPreferenceSets->getVersion()) {
    NETBASE_LOG(LogSevWarning, Log::Prefs, "Ignoring old user preferences.  Default version=%d, user version=%d",
                _defaultPreferenceSets->getVersion(), _preferenceSets->getVersion());
    _preferenceSets = nullptr;
  }
  if (_preferenceSets) {
    mergeDefaults();
  } else {
    igSmartPointer<igObject> copy = _defaultPreferenceSets->copyDeep();
    _preferenceSets = qenClientPreferenceSetList::dynamicCast(copy.get());
  }

  const std::string definitions = GetFullPath(_config->getPrefsDefnFile());
  igSmartPointer<igObject> object = readObjectFromXML(definitions.c_str(), false);
  _uiPrefSetList = nullptr;
  if (!object) {
    NETBASE_LOG(LogSevWarning, Log::Prefs, "Unable to read UI preferences XML file %s", definitions.c_str());
  } else if (auto* ui = qenUIPrefSetList::dynamicCast(object.get())) {
    _uiPrefSetList = ui;
    NETBASE_LOG(LogSevInfo, Log::Prefs, "loadUIPrefSetListFromXML(%s)", definitions.c_str());
  } else {
    NETBASE_LOG(LogSevWarning, Log::Prefs, "Object in preferences XML file %s is not a ui pref list",
                definitions.c_str());
  }
}

void qenPreferencesManager::mergeDefaults() {
  for (int32_t i = 0; i < _defaultPreferenceSets->getCount(); ++i) {
    qenClientPreferenceSet* def = _defaultPreferenceSets->get(i);
    if (!def) continue;
    const char* name = def->getName() ? def->getName() : "";
    const int32_t at = _preferenceSets->findIndexByName(name);
    qenClientPreferenceSet* user = at >= 0 ? _preferenceSets->get(at) : nullptr;
    if (user && user->getMeta() == def->getMeta()) continue;
    igSmartPointer<igObject> copy = def->copyDeep();
    auto* fresh = qenClientPreferenceSet::dynamicCast(copy.get());
    if (!fresh) continue;
    if (user) {
      _preferenceSets->set(at, fresh);  // the class changed: the user's values of it are lost
    } else {
      registerPreferenceSet(fresh);
    }
  }
}

void qenPreferencesManager::registerPreferenceSet(qenClientPreferenceSet* set) {
  if (_preferenceSets && set) _preferenceSets->insertByName(set);
}

bool qenPreferencesManager::savePrefsToXML() {
  if (_withoutDefaults) {
    NETBASE_LOG(LogSevInfo, Log::Prefs, "Preferences not saved to %s: no default preferences were read",
                _prefFilename.c_str());
    return false;
  }
  if (_preferenceSets && writeObjectToXML(_preferenceSets, _prefFilename.c_str())) {
    NETBASE_LOG(LogSevInfo, Log::Prefs, "savePrefsToXML() = %s", _prefFilename.c_str());
    return true;
  }
  const std::string reason = _preferenceSets ? std::strerror(errno) : "nothing to save";
  NETBASE_LOG(LogSevWarning, Log::Prefs, "Unable to write preferences XML file %s",
              _config->getPrefsSaveFile() ? _config->getPrefsSaveFile() : "");
  // The player's settings are at stake: say so where the player looks, too.
  qplat::reportToStandardError("cannot save the preferences to %s: %s",
                               qplat::printableText(qplat::toForwardSlashes(_prefFilename.c_str())).c_str(),
                               reason.c_str());
  return false;
}

qenClientPreferenceSet* qenPreferencesManager::findPreferenceSetByName(const char* name) const {
  return _preferenceSets ? _preferenceSets->findByName(name ? name : "") : nullptr;
}

qenClientPreferenceSet* qenPreferencesManager::findDefPreferenceSetByName(const char* name) const {
  return _defaultPreferenceSets ? _defaultPreferenceSets->findByName(name ? name : "") : nullptr;
}

igMetaField* qenPreferencesManager::findUserPreference(const char* setName, const char* fieldName,
                                                       qenClientPreferenceSet** outSet, igMetaObject* fieldType) {
  qenPreferencesManager* manager = getInstance();
  if (!manager) {
    NETBASE_LOG(LogSevAssert, Log::Prefs, "Preference manager is not initialized yet");
    return nullptr;
  }
  qenClientPreferenceSet* set = manager->findPreferenceSetByName(setName);
  if (!set) {
    NETBASE_LOG(LogSevError, Log::Prefs, "findUserPreference set \"%s\" not found", setName ? setName : "");
    return nullptr;
  }
  if (outSet) *outSet = set;
  igMetaField* field = set->getMeta()->getMetaField(fieldName ? fieldName : "");
  if (!field) {
    NETBASE_LOG(LogSevError, Log::Prefs, "findUserPreference item \"%s\" not found", fieldName ? fieldName : "");
    return nullptr;
  }
  if (fieldType && field->getMeta() != fieldType) {
    NETBASE_LOG(LogSevError, Log::Prefs, "findUserPreference item \"%s\" is not of type %s", fieldName,
                fieldType->getName());
    return nullptr;
  }
  return field;
}

namespace preferences {

template <class Field, class Value>
bool modify(const char* setName, const char* fieldName, const Value& value, bool notify) {
  qenClientPreferenceSet* set = nullptr;
  auto* field = static_cast<Field*>(
      qenPreferencesManager::findUserPreference(setName, fieldName, &set, Field::getClassTypeSafe()));
  if (!field || !set) return false;
  field->set(set, value);
  if (notify) set->onUpdate();
  return true;
}

}  // namespace preferences

bool qenPreferencesManager::modifyUserPreference(const char* setName, const char* fieldName, const char* value,
                                                 bool notify) {
  return preferences::modify<igStringMetaField>(setName, fieldName, value, notify);
}
bool qenPreferencesManager::modifyUserPreference(const char* setName, const char* fieldName, float value, bool notify) {
  return preferences::modify<igFloatMetaField>(setName, fieldName, value, notify);
}
bool qenPreferencesManager::modifyUserPreference(const char* setName, const char* fieldName, int value, bool notify) {
  return preferences::modify<igIntMetaField>(setName, fieldName, static_cast<int32_t>(value), notify);
}
bool qenPreferencesManager::modifyUserPreference(const char* setName, const char* fieldName, bool value, bool notify) {
  return preferences::modify<igBoolMetaField>(setName, fieldName, value, notify);
}

void qenPreferencesManager::resetPreferences() {
  if (!_preferenceSets || !_defaultPreferenceSets) return;
  for (int32_t i = 0; i < _preferenceSets->getCount(); ++i) {
    qenClientPreferenceSet* user = _preferenceSets->get(i);
    qenClientPreferenceSet* def = user ? findDefPreferenceSetByName(user->getName()) : nullptr;
    if (def) user->reset(def);
  }
}

}  // namespace Zez::Qen
