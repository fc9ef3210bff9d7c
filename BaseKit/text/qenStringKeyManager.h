#pragma once
// The one object between the game and the text-markup library: configuration, display
// language, key paths with the server's key mappings, look-ups, evaluation of descriptors,
// marked missing keys, character names. Every text it returns lives in one shared buffer and
// stays valid only until the next look-up or evaluation: copy what you keep.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/frame/qenNugget.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}

namespace Qen {

class qenStringBase;
class qenStringKeyDesc;
class qenKv7Wrapper;

class qenStringKeyManagerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenStringKeyManagerConfig, qenCommandLine)

 public:
  IG_FIELD(bool, server);
  IG_FIELD(bool, markBadKeys);
  IG_FIELD(bool, lazyKv7Init);
  IG_FIELD(igStringRef, defaultLanguage);
  IG_FIELD(int32_t, Kv7CacheSize);
  IG_FIELD(int32_t, Kv7MaxStringBytes);
  IG_FIELD(qenEnums::CHARACTER_TYPE, playerCharType);
  IG_FIELD(qenEnums::HONOR, playerHonor);
  IG_FIELD(int32_t, playerAge);
  IG_FIELD(qenEnums::GENDER, defaultPlayerGender);
  IG_FIELD(qenEnums::CHARACTER_TYPE, narratorCharType);
  IG_FIELD(qenEnums::HONOR, narratorHonor);
  IG_FIELD(int32_t, narratorAge);
  IG_FIELD(qenEnums::GENDER, narratorGender);

  IG_GETSET(server, Server)
  IG_GETSET(markBadKeys, MarkBadKeys)
  IG_GETSET(lazyKv7Init, LazyKv7Init)
  IG_GETSET(defaultLanguage, DefaultLanguage)
  IG_GET(Kv7CacheSize, Kv7CacheSize)
  IG_GET(Kv7MaxStringBytes, Kv7MaxStringBytes)
  IG_GET(playerCharType, PlayerCharType)
  IG_GET(playerHonor, PlayerHonor)
  IG_GET(playerAge, PlayerAge)
  IG_GET(defaultPlayerGender, DefaultPlayerGender)
  IG_GET(narratorCharType, NarratorCharType)
  IG_GET(narratorHonor, NarratorHonor)
  IG_GET(narratorAge, NarratorAge)
  IG_GET(narratorGender, NarratorGender)
};

class qenSTKMapping : public igObject {
  IG_DECLARE_CLASS(qenSTKMapping, igObject)

 public:
  IG_FIELD(igStringRef, srcSTK);
  IG_FIELD(igStringRef, destSTK);
  IG_GETSET(srcSTK, SrcSTK)
  IG_GETSET(destSTK, DestSTK)
};

class qenSTKMappingList : public qenTPacketObjectList<qenSTKMapping> {
  IG_DECLARE_CLASS(qenSTKMappingList, qenTPacketObjectList<qenSTKMapping>)

 public:
  // Brings every source key into its normal form: lower case, "default^" when it has no table.
  void bindMappings();
  // The destination of the first mapping whose source is the key's normal form; else the key.
  const char* remapKey(const char* key) const;
};

class qenStringKeyManager : public qenNugget {
  IG_DECLARE_CLASS(qenStringKeyManager, qenNugget)

 public:
  enum MARKUP_MATCH : int32_t { MM_PREFERRED = 0, MM_PRIMARY = 1, MM_SECONDARY = 2, MM_ERROR = 3 };
  static igMetaEnum* getMARKUP_MATCHMetaEnum();
  friend igMetaEnum* igMetaEnumOf(MARKUP_MATCH*) { return getMARKUP_MATCHMetaEnum(); }

  static constexpr int kResultBytes = 9000;
  static constexpr int kResultUnits = 3000;

  IG_FIELD(igSmartPointer<qenStringKeyManagerConfig>, config);
  IG_FIELD(bool, badKeyLogging);
  IG_FIELD(igSmartPointer<qenKv7Wrapper>, kv7);
  IG_FIELD(igStringRef, nameString1);
  IG_FIELD(igStringRef, nameString2);
  IG_FIELD(igStringRef, nameString3);
  IG_FIELD(bool, nameFirstNameStarts);
  IG_FIELD(igSmartPointer<qenSTKMappingList>, stkMapping);
  IG_FIELD(igStringRef, playerName);
  IG_FIELD(qenEnums::GENDER, playerGender);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, tempDesc);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, spareDesc);

  // --- life cycle of the static data set ------------------------------------------------------
  bool buildNuggetFromXML(igRegistry*) override { return true; }
  bool initFromNugget(igRegistry* registry) override;
  bool postBuildInitFromNugget(igRegistry* registry) override { return initFromNugget(registry); }
  bool finalInit(igRegistry*) override { return true; }
  void cleanup() override;
  bool isOptional() override { return false; }

  // --- set-up and state ---------------------------------------------------------------------------
  bool init(qenStringKeyManagerConfig* config);
  static void reload();
  static qenStringKeyManager* getInstance() { return s_pInstance; }
  static qenStringKeyManagerConfig* getConfig();
  static bool getBadKeyLogging();
  static void setBadKeyLogging(bool value);
  static const char* getPlayerName();
  static qenEnums::GENDER getPlayerGender();
  static void useLanguage(qenEnums::QENLANGUAGE language);
  static qenEnums::QENLANGUAGE getLanguage() { return s_language; }
  static qenEnums::QENLANGUAGE convertStringToLanguage(const char* code);
  static const char* getLanguageSuffix(qenEnums::QENLANGUAGE language);
  static const char* getCurrentLanguageSuffix() { return getLanguageSuffix(s_language); }
  static int getMaxDeclension();
  static void setSTKMapping(qenSTKMappingList* mapping);
  static qenSTKMappingList* getSTKMapping();
  static bool setPlayerNameAndGender(const char* name, qenEnums::GENDER gender);
  static void resetPlayer();

  // --- looking up --------------------------------------------------------------------------------
  static const char* lookup(const char* key);
  static const uint16_t* lookupW(const char* key);
  static const uint16_t* getString(const char* key) { return lookupW(key); }
  static bool keyExists(const char* key);
  static const char* lookupNoCreate(const char* key);
  static const uint16_t* lookupNoCreateW(const char* key);
  static const uint16_t* getStringNoCreate(const char* key) { return lookupNoCreateW(key); }
  static bool checkKeyForOverride(const char* key, const char* base);

  // --- evaluating ---------------------------------------------------------------------------------
  static const char* eval(const qenStringKeyDesc* desc);
  static const uint16_t* evalW(const qenStringKeyDesc* desc);
  static const char* evalKey(const char* key);
  static const uint16_t* evalKeyW(const char* key);
  static const char* evalLiteral(const char* pattern);
  static const uint16_t* evalLiteralW(const char* pattern);
  static const char* getNameString(const char* first, bool firstIsKey, const char* last, bool lastIsKey);

  // --- names --------------------------------------------------------------------------------------
  static MARKUP_MATCH markupCharacterName(qenStringBase& out, const char* name, qenEnums::GENDER gender, int declension,
                                          qenEnums::HONOR honor, int age);
  static const char* markupCharacterNameField(igStringRef& field, const char* name, qenEnums::GENDER gender,
                                              int declension, qenEnums::HONOR honor, int age);
  static void constructMarkedUpFullName(qenStringBase& out, const char* markedUpFirst, const char* last);
  static const char* constructMarkedUpFullName(igStringRef& field, const char* markedUpFirst, const char* last);

  // --- for the library wrapper ------------------------------------------------------------------
  // The key path of a key: mappings applied, lower case, "table.Text.name".
  static void makeKeyPath(const char* key, qenStringBase& out);
  // The marked form of a missing key ("&&key&&", "&&(n)key&&", or the key itself).
  static void markKey(const char* key, int result, qenStringBase& out);
  // Logs a library result under the operation's name; true for success.
  static bool report(const char* operation, int result, const char* format, const char* output);
  // Library gender code of a GENDER.
  static int genderCode(qenEnums::GENDER gender);
  bool initKv7();
  // The library locale for the display language, else the default language's, else 8.
  static int determineLibraryLocale();

 protected:
  static const char* evalNameFormat(const qenStringKeyDesc* desc);
  bool makeStringInternal(const qenStringKeyDesc* desc);
  bool setLocalizationRoles(const qenStringKeyDesc* desc);
  bool setSlot(char slot, const char* text, bool isKey, int count, qenEnums::GENDER gender,
               qenEnums::CHARACTER_TYPE type, qenEnums::HONOR honor, int age);
  bool setSlotFromDesc(char slot, const qenStringKeyDesc* desc);
  bool parseNameFormat();

 private:
  static char* result();
  static const uint16_t* toWide(const char* text);

  static qenStringKeyManager* s_pInstance;
  static qenEnums::QENLANGUAGE s_language;
};

}  // namespace Qen
}  // namespace Zez
