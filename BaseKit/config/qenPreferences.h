#pragma once
// The user's settings as named preference sets: a default file shipped with the data defines
// every set, the user's file in the output folder holds the user's values, and the manager
// merges the two at start-up and writes the user's file back. Also the per-notification
// presentation overrides that travel with client events.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenClientPreferenceSet : public igNamedObject {
  IG_DECLARE_CLASS(qenClientPreferenceSet, igNamedObject)

 public:
  // The set's values changed.
  virtual void onUpdate() {}
  // From a set of exactly this class: every field copied (shallow), then onUpdate.
  virtual void reset(qenClientPreferenceSet* from);
  static void callUpdate(qenClientPreferenceSet* set) {
    if (set) set->onUpdate();
  }
};

// Sorted by name, ignoring case.
class qenClientPreferenceSetList : public qenTNamedObjectList<qenClientPreferenceSet> {
  IG_DECLARE_CLASS(qenClientPreferenceSetList, qenTNamedObjectList<qenClientPreferenceSet>)

 public:
  IG_FIELD(int32_t, version);
  IG_GETSET(version, Version)
};

class qenUIPrefDesc : public igObject {
  IG_DECLARE_CLASS(qenUIPrefDesc, igObject)

 public:
  enum VALUE_TYPE : int32_t {
    TYPE_UNDEFINED = -1,
    TYPE_INT = 0,
    TYPE_BOOL = 1,
    TYPE_FLOAT = 2,
    TYPE_STRING = 3,
    TYPE_SEPARATOR = 4,
    TYPE_COLOR = 5,
    TYPE_RESOLUTION = 6,
    TYPE_ENUM = 7,
    TYPE_MAX = 8
  };
  static igMetaEnum* getVALUE_TYPEMetaEnum();
  friend igMetaEnum* igMetaEnumOf(VALUE_TYPE*) { return getVALUE_TYPEMetaEnum(); }

  IG_FIELD(igStringRef, name);
  IG_FIELD(bool, showValue);
  IG_FIELD(VALUE_TYPE, valueType);
  IG_FIELD(float, min);
  IG_FIELD(float, max);
  IG_FIELD(igStringRef, minLabel);
  IG_FIELD(igStringRef, maxLabel);
  IG_FIELD(float, scaleForUI);
  IG_FIELD(igStringRef, enumName);
  IG_FIELD(int32_t, enumStart);
  IG_FIELD(int32_t, enumEnd);
  IG_GET(name, Name)
  IG_GET(showValue, ShowValue)
  IG_GET(valueType, ValueType)
  IG_GET(min, Min)
  IG_GET(max, Max)
  IG_GET(minLabel, MinLabel)
  IG_GET(maxLabel, MaxLabel)
  IG_GET(scaleForUI, ScaleForUI)
  IG_GET(enumName, EnumName)
  IG_GET(enumStart, EnumStart)
  IG_GET(enumEnd, EnumEnd)
};

class qenUIPrefDescList : public igTObjectList<qenUIPrefDesc> {
  IG_DECLARE_CLASS(qenUIPrefDescList, igTObjectList<qenUIPrefDesc>)
};

class qenUIPrefSet : public igObject {
  IG_DECLARE_CLASS(qenUIPrefSet, igObject)

 public:
  IG_FIELD(igStringRef, category);
  IG_FIELD(igStringRef, prefSetName);
  IG_FIELD(bool, defer);
  IG_FIELD(igSmartPointer<qenUIPrefDescList>, prefList);
  IG_GET(category, Category)
  IG_GET(prefSetName, PrefSetName)
  IG_GET(defer, Defer)
  IG_GET(prefList, PrefList)
};

class qenUIPrefSetList : public igTObjectList<qenUIPrefSet> {
  IG_DECLARE_CLASS(qenUIPrefSetList, igTObjectList<qenUIPrefSet>)
};

class qenPrefsConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenPrefsConfig, qenCommandLine)

 public:
  IG_FIELD(igStringRef, prefsSaveFile);
  IG_FIELD(igStringRef, prefsSaveDefaultFile);
  IG_FIELD(igStringRef, prefsSaveDefaultLowFile);
  IG_FIELD(igStringRef, prefsORVESaveFile);
  IG_FIELD(igStringRef, prefsORVESaveDefaultFile);
  IG_FIELD(igStringRef, prefsDefnFile);
  IG_GETSET(prefsSaveFile, PrefsSaveFile)
  IG_GETSET(prefsSaveDefaultFile, PrefsSaveDefaultFile)
  IG_GETSET(prefsSaveDefaultLowFile, PrefsSaveDefaultLowFile)
  IG_GETSET(prefsORVESaveFile, PrefsORVESaveFile)
  IG_GETSET(prefsORVESaveDefaultFile, PrefsORVESaveDefaultFile)
  IG_GETSET(prefsDefnFile, PrefsDefnFile)
};

class qenPreferencesManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenPreferencesManager, qenMsgInfoManager)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD(igSmartPointer<qenPrefsConfig>, config);
  IG_FIELD(igSmartPointer<qenClientPreferenceSetList>, preferenceSets);
  IG_FIELD(igSmartPointer<qenClientPreferenceSetList>, defaultPreferenceSets);
  IG_FIELD(igSmartPointer<qenUIPrefSetList>, uiPrefSetList);
  IG_FIELD(igStringRef, prefFilename);
  IG_FIELD(bool, loadLowDetailPrefs);
  IG_GET(config, Config)
  IG_GET(preferenceSets, PreferenceSets)
  IG_GET(uiPrefSetList, UiPrefSetList)
  IG_GET(prefFilename, PrefFilename)
  IG_GETSET(loadLowDetailPrefs, LoadLowDetailPrefs)

  static qenPreferencesManager* getInstance() { return s_instance.get(); }

  void registerToInsight() override;
  void cleanup() override;
  void startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) override;

  bool savePrefsToXML();
  qenClientPreferenceSet* findPreferenceSetByName(const char* name) const;
  qenClientPreferenceSet* findDefPreferenceSetByName(const char* name) const;
  // The field named with its underscore ("_volume") of the user's set; with a field type, the
  // field's class must be exactly that one.
  static igMetaField* findUserPreference(const char* setName, const char* fieldName, qenClientPreferenceSet** outSet,
                                         igMetaObject* fieldType = nullptr);
  static bool modifyUserPreference(const char* setName, const char* fieldName, const char* value, bool notify);
  static bool modifyUserPreference(const char* setName, const char* fieldName, float value, bool notify);
  static bool modifyUserPreference(const char* setName, const char* fieldName, int value, bool notify);
  static bool modifyUserPreference(const char* setName, const char* fieldName, bool value, bool notify);
  void resetPreferences();

 private:
  void registerPreferenceSet(qenClientPreferenceSet* set);
  static igSmartPointer<qenClientPreferenceSetList> loadPrefSetListFromXML(const char* file);
  void mergeDefaults();

  // The default file could not be read: the player's file is then neither checked against it
  // nor written back, so that a broken installation cannot cost the player's settings.
  bool _withoutDefaults = false;

  static igSmartPointer<qenPreferencesManager> s_instance;
};

// Presentation overrides of one client notification.
class qenClientNotificationOverride : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenClientNotificationOverride, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, hudOverride);
  IG_FIELD(igStringRef, chatOverride);
  IG_FIELD(igStringRef, bubbleOverride);
  IG_FIELD(igStringRef, popupOverride);
  IG_FIELD(igStringRef, popupCancelOverride);
  IG_FIELD(igStringRef, audioOverride);
  IG_FIELD(igStringRef, musicOverride);
  IG_FIELD(igStringRef, windowOpenOverride);
  IG_FIELD(igStringRef, windowCloseOverride);
  IG_GETSET(hudOverride, HudOverride)
  IG_GETSET(chatOverride, ChatOverride)
  IG_GETSET(bubbleOverride, BubbleOverride)
  IG_GETSET(popupOverride, PopupOverride)
  IG_GETSET(popupCancelOverride, PopupCancelOverride)
  IG_GETSET(audioOverride, AudioOverride)
  IG_GETSET(musicOverride, MusicOverride)
  IG_GETSET(windowOpenOverride, WindowOpenOverride)
  IG_GETSET(windowCloseOverride, WindowCloseOverride)

  // Empties the hud, chat, popup, popup-cancel, audio and music overrides; the bubble and
  // window overrides stay.
  void clear();
};

}  // namespace Zez::Qen
