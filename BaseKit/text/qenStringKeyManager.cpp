#include "BaseKit/text/qenStringKeyManager.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "BaseKit/text/qenKv7Wrapper.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "ModelBase/HvxString/HvxString.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/phrasekit/Kv7Markup.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStringKeyManagerConfig, BaseKit, IG_CONCRETE)
void qenStringKeyManagerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(server).def(false);
  IG_F(markBadKeys).def(true);
  IG_F(lazyKv7Init).def(true);
  IG_F(defaultLanguage).def("en_us");
  IG_F(Kv7CacheSize).def(25000);
  IG_F(Kv7MaxStringBytes).def(6000);
  IG_F(playerCharType).def(qenEnums::CT_HUMAN);
  IG_F(playerHonor).def(qenEnums::HONOR_NORMAL);
  IG_F(playerAge).def(33);
  IG_F(defaultPlayerGender).def(qenEnums::MALE);
  IG_F(narratorCharType).def(qenEnums::CT_HUMAN);
  IG_F(narratorHonor).def(qenEnums::HONOR_NORMAL);
  IG_F(narratorAge).def(33);
  IG_F(narratorGender).def(qenEnums::MALE);
}

IG_IMPLEMENT_CLASS(qenSTKMapping, BaseKit, IG_CONCRETE)
void qenSTKMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(srcSTK).def("");
  IG_F(destSTK).def("");
}

IG_IMPLEMENT_CLASS(qenSTKMappingList, BaseKit, IG_CONCRETE, IG_DEPENDS(qenSTKMapping))
IG_NO_FIELDS(qenSTKMappingList)

IG_IMPLEMENT_CLASS(qenStringKeyManager, BaseKit, IG_CONCRETE,
                   IG_DEPENDS(qenStringKeyManagerConfig, qenKv7Wrapper, qenSTKMappingList, qenStringKeyDesc))
void qenStringKeyManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
  IG_F(badKeyLogging).def(true);
  IG_F(kv7).construct();
  IG_F(nameString1).def("");
  IG_F(nameString2).def("");
  IG_F(nameString3).def("");
  IG_F(nameFirstNameStarts).def(true);
  IG_F(stkMapping);
  IG_F(playerName).def("");
  IG_F(playerGender).def(qenEnums::MALE);
  IG_F(tempDesc).construct();
  IG_F(spareDesc).construct();
}

qenStringKeyManager* qenStringKeyManager::s_pInstance = nullptr;
qenEnums::QENLANGUAGE qenStringKeyManager::s_language = qenEnums::QENLANG_UNKNOWN;

namespace stringKeyManager {

struct LanguageRow {
  qenEnums::QENLANGUAGE language;
  int libraryLocale;
  int markupLocale;
  const char* code;
};
constexpr LanguageRow kLanguages[] = {
    {qenEnums::QENLANG_US_ENGLISH, 8, 8, "en_us"}, {qenEnums::QENLANG_FRENCH, 3, 3, "fr_fr"},
    {qenEnums::QENLANG_GERMAN, 2, 2, "de_de"},     {qenEnums::QENLANG_RUSSIAN, 12, 12, "ru_ru"},
    {qenEnums::QENLANG_SPANISH, 9, 9, "es_es"},
};

const LanguageRow& rowOf(qenEnums::QENLANGUAGE language) {
  for (const LanguageRow& row : kLanguages)
    if (row.language == language) return row;
  return kLanguages[0];
}

char s_result[qenStringKeyManager::kResultBytes];
uint16_t s_resultW[qenStringKeyManager::kResultUnits];

void setResult(const char* text) {
  const size_t n = text ? std::strlen(text) : 0;
  const size_t cut = n < sizeof s_result ? n : sizeof s_result - 1;
  if (text && text != s_result) std::memmove(s_result, text, cut);
  s_result[cut] = '\0';
}

bool isServer() {
  const qenStringKeyManagerConfig* config = qenStringKeyManager::getConfig();
  return config && config->getServer();
}

const char* serverRefusal() {
  NETBASE_LOG(LogSevAssert, Log::StringKey, "eval: Cannot localize strings on server");
  s_result[0] = '\0';
  return s_result;
}

CQenKv7* library() {
  qenStringKeyManager* manager = qenStringKeyManager::getInstance();
  return manager && manager->_kv7 ? manager->_kv7->get() : nullptr;
}

// Library output of the texts it writes back: 9000 bytes, fixed.
struct Output {
  char store[qenStringKeyManager::kResultBytes];
  HvxString text;
  Output() : text(store, sizeof store, 0, false) { store[0] = '\0'; }
  const char* get() { return text.getUnsafe(0) ? text.getUnsafe(0) : ""; }
};

// A result of 0 whose text is exactly "NYI" counts as a missing text.
int notYetWritten(int result, Output& out) {
  if (result == 0 && std::strcmp(out.get(), "NYI") == 0) {
    out.text.clear();
    return -1;
  }
  return result;
}

}  // namespace stringKeyManager

igMetaEnum* qenStringKeyManager::getMARKUP_MATCHMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"MM_PREFERRED", "MM_PRIMARY", "MM_SECONDARY", "MM_ERROR"};
    static const int32_t values[] = {0, 1, 2, 3};
    return igMetaEnum::createMetaEnum("MARKUP_MATCH", names, values, 4);
  }();
  return e;
}

char* qenStringKeyManager::result() { return stringKeyManager::s_result; }

const uint16_t* qenStringKeyManager::toWide(const char* text) {
  using stringKeyManager::s_resultW;
  const uint16_t* wide = qenMBCSToUnicode(text ? text : "");
  int i = 0;
  for (; wide && wide[i] && i < kResultUnits - 1; ++i) s_resultW[i] = wide[i];
  s_resultW[i] = 0;
  return s_resultW;
}

// --- life cycle -------------------------------------------------------------------------------------------

bool qenStringKeyManager::initFromNugget(igRegistry* registry) {
  if (!registry) return true;
  _config->readFromRegistry(registry, "StringKeyManager", true, true);
  return init(nullptr);
}

void qenStringKeyManager::cleanup() {
  if (_kv7) _kv7->cleanup();
  if (s_pInstance == this) s_pInstance = nullptr;
}

bool qenStringKeyManager::init(qenStringKeyManagerConfig* config) {
  s_pInstance = this;
  if (config) _config = config;
  if (_config->getLazyKv7Init()) return true;
  return _kv7 && _kv7->check();
}

void qenStringKeyManager::reload() {
  if (!s_pInstance) return;
  if (s_pInstance->_kv7) s_pInstance->_kv7->cleanup();
  s_pInstance->init(nullptr);
}

qenStringKeyManagerConfig* qenStringKeyManager::getConfig() {
  return s_pInstance ? s_pInstance->_config.get() : nullptr;
}
bool qenStringKeyManager::getBadKeyLogging() { return s_pInstance && s_pInstance->_badKeyLogging; }
void qenStringKeyManager::setBadKeyLogging(bool value) {
  if (s_pInstance) s_pInstance->_badKeyLogging = value;
}
const char* qenStringKeyManager::getPlayerName() {
  return s_pInstance && s_pInstance->_playerName.c_str() ? s_pInstance->_playerName.c_str() : "";
}
qenEnums::GENDER qenStringKeyManager::getPlayerGender() {
  return s_pInstance ? s_pInstance->_playerGender : qenEnums::MALE;
}

void qenStringKeyManager::useLanguage(qenEnums::QENLANGUAGE language) { s_language = language; }

qenEnums::QENLANGUAGE qenStringKeyManager::convertStringToLanguage(const char* code) {
  for (const auto& row : stringKeyManager::kLanguages)
    if (qenStringBase::isEqualNoCase(row.code, code ? code : "")) return row.language;
  return qenEnums::QENLANG_UNKNOWN;
}

const char* qenStringKeyManager::getLanguageSuffix(qenEnums::QENLANGUAGE language) {
  return stringKeyManager::rowOf(language).code;
}

int qenStringKeyManager::determineLibraryLocale() {
  if (s_language != qenEnums::QENLANG_UNKNOWN) return stringKeyManager::rowOf(s_language).libraryLocale;
  const qenStringKeyManagerConfig* config = getConfig();
  const char* code = config ? config->getDefaultLanguage() : nullptr;
  for (const auto& row : stringKeyManager::kLanguages)
    if (code && qenStringBase::isEqualNoCase(row.code, code)) return row.libraryLocale;
  NETBASE_LOG(LogSevAssert, Log::StringKey,
              "determineLanguage: No language or bad language set (%s).  Using American English.", code ? code : "");
  return 8;
}

int qenStringKeyManager::getMaxDeclension() {
  return Kv7Markup::getMaxNameDeclensions(
      static_cast<Kv7Lang::Locale>(stringKeyManager::rowOf(s_language).markupLocale));
}

void qenStringKeyManager::setSTKMapping(qenSTKMappingList* mapping) {
  if (!s_pInstance) return;
  s_pInstance->_stkMapping = mapping;
  if (mapping) mapping->bindMappings();
}

qenSTKMappingList* qenStringKeyManager::getSTKMapping() {
  return s_pInstance ? s_pInstance->_stkMapping.get() : nullptr;
}

namespace stringKeyManager {
std::string normalKey(const char* key) {
  std::string text = key ? key : "";
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text.find('^') == std::string::npos) text = "default^" + text;
  return text;
}
}  // namespace stringKeyManager

void qenSTKMappingList::bindMappings() {
  for (int i = 0; i < getCount(); ++i) {
    qenSTKMapping* m = get(i);
    if (m) m->setSrcSTK(stringKeyManager::normalKey(m->getSrcSTK()).c_str());
  }
}

const char* qenSTKMappingList::remapKey(const char* key) const {
  const std::string normal = stringKeyManager::normalKey(key);
  for (int i = 0; i < getCount(); ++i) {
    const qenSTKMapping* m = get(i);
    if (m && m->_srcSTK == normal.c_str()) return m->getDestSTK();
  }
  return key;
}

bool qenStringKeyManager::setPlayerNameAndGender(const char* name, qenEnums::GENDER gender) {
  if (!s_pInstance) return false;
  // Making the library object resets the player: make it before storing the new one.
  stringKeyManager::library();
  s_pInstance->_playerName = name ? name : "";
  s_pInstance->_playerGender = gender;
  const qenStringKeyManagerConfig* config = getConfig();
  if (!s_pInstance->setSlot('p', name ? name : "", false, 1, gender, config->getPlayerCharType(),
                            config->getPlayerHonor(), config->getPlayerAge())) {
    NETBASE_LOG(LogSevAssert, Log::StringKey, "qenStringKeyManager::init: setSlot for player failed");
    return false;
  }
  return true;
}

void qenStringKeyManager::resetPlayer() { setPlayerNameAndGender("DEFAULT CHARACTER", qenEnums::MALE); }

// --- key paths and reports --------------------------------------------------------------------------------

void qenStringKeyManager::makeKeyPath(const char* key, qenStringBase& out) {
  const qenSTKMappingList* mapping = getSTKMapping();
  std::string text = mapping ? mapping->remapKey(key) : (key ? key : "");
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t caret = text.find('^');
  if (caret == std::string::npos) {
    out.set("default.Text.", text.c_str());
  } else {
    out.set(text.substr(0, caret).c_str(), ".Text.", text.substr(caret + 1).c_str());
  }
}

void qenStringKeyManager::markKey(const char* key, int result, qenStringBase& out) {
  const qenStringKeyManagerConfig* config = getConfig();
  if (config && !config->getMarkBadKeys()) {
    out.set(key ? key : "");
  } else if (result == -1) {
    out.set("&&", key ? key : "", "&&");
  } else {
    out.printf("&&(%d)%s&&", result, key ? key : "");
  }
}

bool qenStringKeyManager::report(const char* operation, int result, const char* format, const char* output) {
  if (result == 0) return true;
  const std::string quoted = format ? std::string(" '") + format + "'" : std::string();
  const std::string shown = output && *output ? std::string(" (") + output + ")" : std::string();
  if (result == -1) {
    if (getBadKeyLogging())
      NETBASE_LOG(LogSevInfo, Log::StringKey, "%s: Kv7 error: %s%s%s", operation ? operation : "", "String Not Found",
                  quoted.c_str(), shown.c_str());
  } else {
    char error[32];
    std::snprintf(error, sizeof error, "error %d", result);
    NETBASE_LOG(LogSevAssert, Log::StringKey, "%s: Kv7 error: %s%s%s", operation ? operation : "", error,
                quoted.c_str(), shown.c_str());
  }
  return false;
}

int qenStringKeyManager::genderCode(qenEnums::GENDER gender) {
  switch (gender) {
    case qenEnums::MALE:
      return 1;
    case qenEnums::FEMALE:
      return 2;
    case qenEnums::GENDER_NEUTER:
      return 3;
    case qenEnums::GENDER_BOTH:
      return 4;
    default:
      return 0;
  }
}

// --- looking up ----------------------------------------------------------------------------------------------

const char* qenStringKeyManager::lookup(const char* key) {
  using namespace stringKeyManager;
  if (!s_pInstance || !key) return nullptr;
  if (isServer()) return serverRefusal();
  CQenKv7* kv7 = *key ? library() : nullptr;
  if (!kv7) {
    s_result[0] = '\0';
    return s_result;
  }
  qenString path;
  makeKeyPath(key, path);
  HvxString hvxPath(path.get());
  Output out;
  const int r = notYetWritten(kv7->lookup(&out.text, &hvxPath), out);
  const qenSTKMappingList* mapping = getSTKMapping();
  report(mapping ? mapping->remapKey(key) : key, r, key, nullptr);
  if (r == 0) {
    setResult(out.get());
  } else {
    qenString marked;
    markKey(key, r, marked);
    setResult(marked.get());
  }
  return s_result;
}

const uint16_t* qenStringKeyManager::lookupW(const char* key) { return toWide(lookup(key)); }

bool qenStringKeyManager::keyExists(const char* key) {
  using namespace stringKeyManager;
  if (!s_pInstance || !key) return false;
  if (!*key) return true;
  CQenKv7* kv7 = library();
  if (!kv7) return false;
  qenString path;
  makeKeyPath(key, path);
  HvxString hvxPath(path.get());
  Output out;
  return notYetWritten(kv7->lookup(&out.text, &hvxPath), out) == 0;
}

const char* qenStringKeyManager::lookupNoCreate(const char* key) { return keyExists(key) ? lookup(key) : nullptr; }

const uint16_t* qenStringKeyManager::lookupNoCreateW(const char* key) {
  const char* text = lookupNoCreate(key);
  return text ? toWide(text) : nullptr;
}

bool qenStringKeyManager::checkKeyForOverride(const char* key, const char* base) {
  if (!s_pInstance || !key) return false;
  if (keyExists(key)) return true;
  const std::string k = key, b = base ? base : "";
  const size_t kc = k.find('^'), bc = b.find('^');
  const std::string table = kc == std::string::npos ? "default" : k.substr(0, kc);
  const std::string baseName = bc == std::string::npos ? b : b.substr(bc + 1);
  return !keyExists((table + "^" + baseName).c_str());
}

// --- evaluating -------------------------------------------------------------------------------------------------

const char* qenStringKeyManager::eval(const qenStringKeyDesc* desc) {
  using namespace stringKeyManager;
  if (!desc || desc->getFormat() == nullptr || !*desc->getFormat()) {
    s_result[0] = '\0';
    return s_result;
  }
  desc->cacheBeforeEval();
  s_result[0] = '\0';
  if (desc->getIsKey() && qenStringBase::isEqualNoCase(desc->getFormat(), "NameFormat")) return evalNameFormat(desc);
  if (!s_pInstance) return s_result;
  if (isServer()) return serverRefusal();
  CQenKv7* kv7 = library();
  if (!kv7) return s_result;
  if (kv7->getCurrentDesc()) {
    NETBASE_LOG(LogSevAssert, Log::StringKey, "eval: Cannot be called recursively.");
    return s_result;
  }
  kv7->setCurrentDesc(desc);
  s_pInstance->makeStringInternal(desc);
  // The object may have been replaced meanwhile; release through the current one.
  if (CQenKv7* now = library()) now->setCurrentDesc(nullptr);
  return s_result;
}

const uint16_t* qenStringKeyManager::evalW(const qenStringKeyDesc* desc) { return toWide(eval(desc)); }

const char* qenStringKeyManager::evalKey(const char* key) {
  if (!s_pInstance) return key;
  igSmartPointer<qenStringKeyDesc> desc = s_pInstance->_tempDesc;
  desc->clear();
  desc->setFormat(key, true, false);
  return eval(desc);
}

const uint16_t* qenStringKeyManager::evalKeyW(const char* key) { return toWide(evalKey(key)); }

const char* qenStringKeyManager::evalLiteral(const char* pattern) {
  if (!s_pInstance) return pattern;
  igSmartPointer<qenStringKeyDesc> desc = s_pInstance->_tempDesc;
  desc->clear();
  desc->setFormat(pattern, false, false);
  return eval(desc);
}

const uint16_t* qenStringKeyManager::evalLiteralW(const char* pattern) { return toWide(evalLiteral(pattern)); }

bool qenStringKeyManager::makeStringInternal(const qenStringKeyDesc* desc) {
  using namespace stringKeyManager;
  const char* format = desc->getFormat();
  if (desc->getIsFinal()) {
    if (desc->getIsKey()) {
      lookup(format);
    } else {
      setResult(format);
    }
    return true;
  }
  CQenKv7* kv7 = library();
  if (!kv7) return false;
  if (desc->getIsKey()) {
    qenString path;
    makeKeyPath(format, path);
    HvxString hvxPath(path.get());
    const int r = kv7->setPattern(&hvxPath);
    if (!report(format, r, format, nullptr)) {
      qenString marked;
      markKey(format, r, marked);
      setResult(marked.get());
      return false;
    }
  } else {
    HvxString pattern(format);
    if (!report("eval usePattern", kv7->usePattern(&pattern), format, nullptr)) {
      setResult(format);
      return false;
    }
  }
  setLocalizationRoles(desc);
  Output out;
  const int r = notYetWritten(kv7->expand(&out.text, 0.5f), out);
  report("eval expand", r, format, out.get());
  if (r == 0 || *out.get()) {
    setResult(out.get());
  } else {
    setResult(format);
  }
  return r == 0;
}

bool qenStringKeyManager::setLocalizationRoles(const qenStringKeyDesc* desc) {
  CQenKv7* kv7 = stringKeyManager::library();
  if (!kv7) return false;
  char speaker = 'n', listener = 'p';
  if (const qenStringKeyDesc* s = desc->findRole(qenStringKeyDesc::LR_SPEAKER)) {
    setSlotFromDesc('s', s);
    speaker = 's';
  }
  if (const qenStringKeyDesc* l = desc->findRole(qenStringKeyDesc::LR_LISTENER)) {
    setSlotFromDesc('l', l);
    listener = 'l';
  }
  if (!report("setSpeaker", kv7->setSpeaker(speaker), nullptr, nullptr)) return false;
  if (!report("setListener", kv7->setListener(listener), nullptr, nullptr)) return false;
  return report("setPlayer", kv7->setPlayer('p'), nullptr, nullptr);
}

bool qenStringKeyManager::setSlot(char slot, const char* text, bool isKey, int count, qenEnums::GENDER gender,
                                  qenEnums::CHARACTER_TYPE type, qenEnums::HONOR honor, int age) {
  CQenKv7* kv7 = stringKeyManager::library();
  if (!kv7) return false;
  const auto code = static_cast<Kv7Defs::Gender>(genderCode(gender));
  int r;
  if (isKey && text && *text) {
    qenString path;
    makeKeyPath(text, path);
    HvxString hvxPath(path.get());
    r = kv7->setContext(slot, &hvxPath, count, code, type, honor, age);
  } else {
    HvxString literal(text ? text : "");
    r = kv7->useContext(slot, &literal, count, code, type, honor, age);
  }
  return report("setSlot", r, text, nullptr);
}

bool qenStringKeyManager::setSlotFromDesc(char slot, const qenStringKeyDesc* desc) {
  return setSlot(slot, desc->getFormat(), desc->getIsKey(), desc->getSlotCount(), desc->getGender(),
                 desc->getCharType(), desc->getHonor(), desc->getAge());
}

bool qenStringKeyManager::initKv7() {
  const qenStringKeyManagerConfig* config = _config.get();
  if (!setSlot('n', "NARRATOR", false, 1, config->getNarratorGender(), config->getNarratorCharType(),
               config->getNarratorHonor(), config->getNarratorAge())) {
    NETBASE_LOG(LogSevAssert, Log::StringKey, "qenStringKeyManager::init: setSlot for narrator failed");
    return false;
  }
  resetPlayer();
  parseNameFormat();
  return true;
}

bool qenStringKeyManager::parseNameFormat() {
  if (_config->getServer()) return true;
  const char* looked = lookup("NameFormat");
  const std::string format = looked ? looked : "";
  const size_t first = format.find("[!FIRSTNAME!]");
  const size_t last = format.find("[!LASTNAME!]");
  if (first == std::string::npos || last == std::string::npos) {
    NETBASE_LOG(LogSevAssert, Log::StringKey, "NameFormat key does not contain FIRSTNAME and LASTNAME arguments");
    return false;
  }
  const bool firstStarts = first < last;
  const size_t a = firstStarts ? first : last;
  const size_t aEnd = a + (firstStarts ? 13 : 12);
  const size_t b = firstStarts ? last : first;
  const size_t bEnd = b + (firstStarts ? 12 : 13);
  _nameString1 = format.substr(0, a).c_str();
  _nameString2 = format.substr(aEnd, b - aEnd).c_str();
  _nameString3 = format.substr(bEnd).c_str();
  _nameFirstNameStarts = firstStarts;
  return true;
}

const char* qenStringKeyManager::getNameString(const char* first, bool firstIsKey, const char* last, bool lastIsKey) {
  using namespace stringKeyManager;
  if (!s_pInstance) return nullptr;
  // The name texts are read from the library's data when its object is made.
  if (!isServer()) library();
  auto part = [](const char* text, bool isKey) {
    return isKey ? std::string("[!KEY.") + (text ? text : "") + "!]" : std::string(text ? text : "");
  };
  const std::string f = part(first, firstIsKey), l = part(last, lastIsKey);
  qenString name;
  name.set(s_pInstance->_nameString1.c_str() ? s_pInstance->_nameString1.c_str() : "");
  name.append(s_pInstance->_nameFirstNameStarts ? f.c_str() : l.c_str());
  name.append(s_pInstance->_nameString2.c_str() ? s_pInstance->_nameString2.c_str() : "");
  name.append(s_pInstance->_nameFirstNameStarts ? l.c_str() : f.c_str());
  name.append(s_pInstance->_nameString3.c_str() ? s_pInstance->_nameString3.c_str() : "");
  setResult(name.get());
  return s_result;
}

const char* qenStringKeyManager::evalNameFormat(const qenStringKeyDesc* desc) {
  const qenStringKeyDesc* first = desc->findByName("FIRSTNAME");
  const qenStringKeyDesc* last = desc->findByName("LASTNAME");
  // The arguments' texts are copied: the result buffer is written again below.
  const std::string f = first ? first->getFormat() : "!!FIRSTNAME!!";
  const std::string l = last ? last->getFormat() : "!!LASTNAME!!";
  const char* text = getNameString(f.c_str(), first && first->getIsKey(), l.c_str(), last && last->getIsKey());
  return text ? text : stringKeyManager::s_result;
}

// --- names -------------------------------------------------------------------------------------------------------

qenStringKeyManager::MARKUP_MATCH qenStringKeyManager::markupCharacterName(qenStringBase& out, const char* name,
                                                                           qenEnums::GENDER gender, int declension,
                                                                           qenEnums::HONOR honor, int age) {
  using namespace stringKeyManager;
  if (!library()) return MM_ERROR;
  // The text goes through the shared result buffer: never offer more room than it has.
  int size = static_cast<int>(out.getMaxBytes()) - 1;
  if (size < 1 || size > kResultBytes) size = kResultBytes;
  const auto locale = static_cast<Kv7Lang::Locale>(rowOf(s_language).markupLocale);
  const int r = Kv7Markup::nounPlayerCharacter(s_result, size, name ? name : "", locale, declension,
                                               static_cast<Kv7Defs::Gender>(genderCode(gender)), 1, 1, honor, age);
  if (r >= 0) {
    out.set(s_result);
    return r == 0 ? MM_PREFERRED : r == 1 ? MM_PRIMARY : MM_SECONDARY;
  }
  if (r != -1)
    NETBASE_LOG(LogSevAssert, Log::StringKey, "markupCharacterName: Kv7 error %d on name '%s'", r, name ? name : "");
  return MM_ERROR;
}

const char* qenStringKeyManager::markupCharacterNameField(igStringRef& field, const char* name, qenEnums::GENDER gender,
                                                          int declension, qenEnums::HONOR honor, int age) {
  if (!field.isEmpty()) return field.c_str();
  qenString marked;
  if (markupCharacterName(marked, name, gender, declension, honor, age) == MM_ERROR) marked.set(name ? name : "");
  field = marked.get();
  return field.c_str();
}

void qenStringKeyManager::constructMarkedUpFullName(qenStringBase& out, const char* markedUpFirst, const char* last) {
  const std::string first = markedUpFirst ? markedUpFirst : "";
  const std::string tail = std::string(" ") + (last ? last : "");
  out.removeAll();
  if (first.find('=') == std::string::npos) {
    out.set(first.c_str(), tail.c_str());
    return;
  }
  const size_t open = first.rfind('{');
  if (open == std::string::npos) {
    out.set(first.c_str());
    return;
  }
  std::string text = first.substr(0, open) + tail;
  size_t a = open;
  for (size_t eq = first.find('=', a); eq != std::string::npos; eq = first.find('=', eq + 1)) {
    const size_t q1 = first.find('"', eq);
    if (q1 == std::string::npos) break;
    const size_t q2 = first.find('"', q1 + 1);
    if (q2 == std::string::npos) break;
    text += first.substr(a, q2 - a) + tail;
    a = q2;
    eq = q2;
  }
  text += first.substr(a);
  out.set(text.c_str());
}

const char* qenStringKeyManager::constructMarkedUpFullName(igStringRef& field, const char* markedUpFirst,
                                                           const char* last) {
  qenString full;
  constructMarkedUpFullName(full, markedUpFirst, last);
  field = full.get();
  return field.c_str();
}

}  // namespace Zez::Qen
