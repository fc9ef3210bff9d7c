#include "GameModel/encounters/stations/qenServerAnimationDatabase.h"

#include <cstring>
#include <string>

#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/character/appearance/qenAvatarDatabase.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenServerAnimation, GameModel, IG_CONCRETE)
void qenServerAnimation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(duration).def(0.0f);
  IG_F(looping).def(false);
}

IG_IMPLEMENT_CLASS(qenServerAnimationList, GameModel, IG_CONCRETE | IG_ELEMENT(qenServerAnimation),
                   IG_DEPENDS(qenServerAnimation))
IG_NO_FIELDS(qenServerAnimationList)

IG_IMPLEMENT_CLASS(qenServerAnimationDatabase, GameModel, IG_CONCRETE, IG_DEPENDS(qenServerAnimationList))
void qenServerAnimationDatabase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(animations).construct();
}

IG_IMPLEMENT_CLASS(qenServerAnimationDatabaseMgr, GameModel, IG_CONCRETE | IG_ELEMENT(qenServerAnimationDatabase),
                   IG_DEPENDS(qenServerAnimationDatabase))
IG_NO_FIELDS(qenServerAnimationDatabaseMgr)

namespace serverAnimationDatabase {

constexpr const char* kFolder = "data\\server\\ServerAnimations\\";
// Names are composed in a buffer of this size: longer ones are cut to one less.
constexpr size_t kNameBuffer = 128;

std::string cut(std::string name) {
  if (name.size() > kNameBuffer - 1) name.resize(kNameBuffer - 1);
  return name;
}

bool isSet(const char* text) { return text != nullptr && *text != '\0'; }

bool endsWithIgnoringCase(const char* name, const char* suffix) {
  const size_t n = std::strlen(name);
  const size_t s = std::strlen(suffix);
  return n >= s && qplat::_stricmp(name + n - s, suffix) == 0;
}

// A database name becomes part of a path: only a plain file name is accepted.
bool isPlainName(const char* name) {
  if (!isSet(name) || std::strstr(name, "..") != nullptr) return false;
  for (const char* c = name; *c; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                    u == '-' || u == ' ' || u == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace serverAnimationDatabase

void qenServerAnimationDatabase::append(qenServerAnimation* animation) {
  if (_animations) _animations->insertByName(animation);
}

int qenServerAnimationDatabase::getCount() const { return _animations ? _animations->getCount() : 0; }

const qenServerAnimation* qenServerAnimationDatabase::get(int index) const {
  return _animations ? _animations->get(index) : nullptr;
}

const qenServerAnimation* qenServerAnimationDatabase::find(const char* name, const char* suffix,
                                                           qenEnums::GENDER gender) const {
  namespace sad = serverAnimationDatabase;
  if (!sad::isSet(name) || !_animations) return nullptr;
  if (sad::isSet(suffix)) {
    const std::string candidate = sad::cut(sad::endsWithIgnoringCase(name, suffix) ? name : std::string(name) + suffix);
    if (const qenServerAnimation* found = _animations->findByName(candidate.c_str())) return found;
  }
  const char* genderSuffix = gender == qenEnums::MALE ? "_male" : gender == qenEnums::FEMALE ? "_female" : nullptr;
  if (genderSuffix != nullptr) {
    const std::string candidate = sad::cut(std::string(name) + genderSuffix);
    if (const qenServerAnimation* found = _animations->findByName(candidate.c_str())) return found;
  }
  return _animations->findByName(sad::cut(name).c_str());
}

float qenServerAnimationDatabase::getAnimationLength(const char* name, const char* suffix,
                                                     qenEnums::GENDER gender) const {
  const qenServerAnimation* animation = find(name, suffix, gender);
  return animation ? animation->getDuration() : 0.0f;
}

qenServerAnimationDatabase* qenServerAnimationDatabaseMgr::getDatabase(const char* name) {
  if (!serverAnimationDatabase::isPlainName(name)) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Refusing animation database name %s: not a plain file name",
                name ? name : "(null)");
    return nullptr;
  }
  if (qenServerAnimationDatabase* held = findByName(name)) return held;
  const std::string path = GetFullPath((std::string(serverAnimationDatabase::kFolder) + name + ".igb").c_str());
  igSmartPointer<igInfo> info = loadInfoFromFile(path.c_str(), nullptr);
  qenServerAnimationDatabase* database = qenServerAnimationDatabase::dynamicCast(info.get());
  if (database == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::Avatar, "Unable to load animation database %s", path.c_str());
    return nullptr;
  }
  insertByName(database);
  return database;
}

qenServerAnimationDatabase* qenServerAnimationDatabaseMgr::getDatabase(qenAvatarDesc* desc) {
  const char* skeleton = getSkeletonName(desc);
  return skeleton ? getDatabase(skeleton) : nullptr;
}

const char* qenServerAnimationDatabaseMgr::getSkeletonName(qenAvatarDesc* desc) const {
  qenAvatarDatabaseManager* manager = qenAvatarDatabaseManager::getInstance();
  if (desc == nullptr || manager == nullptr) return nullptr;
  const qenAvatarDatabase* database = manager->findDatabase(desc->getDatabaseName());
  const qenAvatarDatabaseConfig* config = database ? database->getConfig() : nullptr;
  return config ? config->getSkeleton() : nullptr;
}

}  // namespace Zez::Qen
