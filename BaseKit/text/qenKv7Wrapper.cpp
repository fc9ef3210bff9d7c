#include "BaseKit/text/qenKv7Wrapper.h"

#include <string>

#include "BaseKit/text/qenMadlibManager.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "ModelBase/HvxString/HvxString.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenKv7Wrapper, BaseKit, IG_CONCRETE)
void qenKv7Wrapper::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(kv7Obj);
}

namespace kv7Wrapper {

// Values for a slot that carries no grammatical information.
constexpr int kNeutralCount = -1;
constexpr Kv7Defs::Gender kNeutralGender = Kv7Defs::GENDER_NONE;
constexpr int kNeutralType = 0;
constexpr int kNeutralHonor = -3;
constexpr int kNeutralAge = 0;

}  // namespace kv7Wrapper

CQenKv7::CQenKv7(Kv7Defs::Locale locale, int cacheSize, int maxStringBytes) : Kv7(locale, cacheSize, maxStringBytes) {}

CQenKv7::~CQenKv7() { setCurrentDesc(nullptr); }

void CQenKv7::setCurrentDesc(const qenStringKeyDesc* desc) {
  if (desc) desc->addRef();
  if (_current) _current->release();
  _current = desc;
}

char CQenKv7::callback(HvxString* token) {
  using namespace kv7Wrapper;
  const char* name = token && token->getUnsafe(0) ? token->getUnsafe(0) : "";
  const qenStringKeyDesc* desc = _current;
  const char* descFormat = desc && desc->getFormat() ? desc->getFormat() : "";
  const qenStringKeyDesc* argument = desc ? desc->findByName(name) : nullptr;
  if (!argument && desc) {
    if (qenMadlibManagerBase* madlibs = qenMadlibManagerBase::getInstance()) {
      argument = madlibs->findMatch(name, desc->getMadlibList());
    } else {
      NETBASE_LOG(LogSevError, Log::StringKey, "callback: Madlib manager is not initialized");
    }
  }
  const char slot = getVirtualSlot();
  if (!argument) {
    NETBASE_LOG(LogSevInfo, Log::StringKey, "Strings: Unknown token '%s' in '%s'", name, descFormat);
    const std::string unknown = std::string("!!") + name + "!!";
    HvxString text(unknown.c_str());
    useContext(slot, &text, kNeutralCount, kNeutralGender, kNeutralType, kNeutralHonor, kNeutralAge);
    return slot;
  }
  const auto* withCache = qenStringKeyDescArgument::dynamicCast(argument);
  const char* format = argument->getFormat() ? argument->getFormat() : "";
  const auto gender = static_cast<Kv7Defs::Gender>(qenStringKeyManager::genderCode(argument->getGender()));
  const int count = argument->getSlotCount();
  const int type = argument->getCharType();
  const int honor = argument->getHonor();
  const int age = argument->getAge();
  int r;
  if (withCache && withCache->getCache() && *withCache->getCache()) {
    HvxString text(withCache->getCache());
    r = useContext(slot, &text, kNeutralCount, kNeutralGender, kNeutralType, kNeutralHonor, kNeutralAge);
  } else if (!*format) {
    HvxString text(format);
    r = useFinal(slot, &text, count, gender, type, honor, age);
  } else if (argument->getIsKey()) {
    qenString path;
    qenStringKeyManager::makeKeyPath(format, path);
    HvxString text(path.get());
    r = argument->getIsFinal() ? setFinal(slot, &text, count, gender, type, honor, age)
                               : setContext(slot, &text, count, gender, type, honor, age);
  } else {
    HvxString text(format);
    r = argument->getIsFinal() ? useFinal(slot, &text, count, gender, type, honor, age)
                               : useContext(slot, &text, count, gender, type, honor, age);
  }
  if (r == -1) {
    const qenSTKMappingList* mapping = qenStringKeyManager::getSTKMapping();
    NETBASE_LOG(LogSevInfo, Log::StringKey, "Strings: Unknown string key '%s' from '%s'",
                mapping ? mapping->remapKey(format) : format, descFormat);
    clearErrors();
    qenString marked;
    qenStringKeyManager::markKey(format, -1, marked);
    HvxString text(marked.get());
    r = useFinal(slot, &text, kNeutralCount, kNeutralGender, kNeutralType, kNeutralHonor, kNeutralAge);
  }
  if (r != 0)
    NETBASE_LOG(LogSevAssert, Log::StringKey, "CQenKv7::callback: Error %d slot %d; token '%s' in '%s'", r, slot, name,
                descFormat);
  return slot;
}

// --- wrapper --------------------------------------------------------------------------------------------------

CQenKv7* qenKv7Wrapper::get() {
  if (_kv7Obj) return _kv7Obj;
  qenStringKeyManager* manager = qenStringKeyManager::getInstance();
  const qenStringKeyManagerConfig* config = qenStringKeyManager::getConfig();
  if (!manager || !config) return nullptr;
  const auto locale = static_cast<Kv7Defs::Locale>(qenStringKeyManager::determineLibraryLocale());
  auto* kv7 = new CQenKv7(locale, config->getKv7CacheSize(), config->getKv7MaxStringBytes());
  NETBASE_LOG(LogSevInfo, Log::StringKey, "qenKv7Wrapper: qenStringKeyManager initialized");
  qenString path;
  qenStringKeyManager::makeKeyPath("NameFormat", path);
  HvxString hvxPath(path.get());
  if (kv7->setPattern(&hvxPath) != 0) {
    NETBASE_LOG(LogSevAssert, Log::StringKey, "qenKv7Wrapper: Bad Kv7 data file");
    delete kv7;
    return nullptr;
  }
  // Set-up calls back into the manager, which reaches the object through this wrapper.
  _kv7Obj = kv7;
  if (!manager->initKv7()) {
    _kv7Obj = nullptr;
    delete kv7;
    return nullptr;
  }
  return _kv7Obj;
}

void qenKv7Wrapper::cleanup() {
  CQenKv7* kv7 = _kv7Obj;
  _kv7Obj = nullptr;
  delete kv7;
}

void qenKv7Wrapper::userInstantiate(bool value) {
  igObject::userInstantiate(value);
  _kv7Obj = nullptr;
}

void qenKv7Wrapper::userRelease() {
  cleanup();
  igObject::userRelease();
}

}  // namespace Zez::Qen
