#include "BaseKit/text/qenSoftEnum.h"

#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/NetUtil.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFile.h"

namespace Zez::Qen {

namespace softEnum {
constexpr const char* kFolder = "data\\shared\\soft_enums";
}

IG_IMPLEMENT_CLASS(qenSoftEnumValue, BaseKit, IG_CONCRETE)

void qenSoftEnumValue::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nameHash).def(0u);
  IG_F(index).def(0u);
}

IG_IMPLEMENT_CLASS(qenSoftEnumValueByName, BaseKit, IG_CONCRETE | IG_ELEMENT(qenSoftEnumValue))
IG_NO_FIELDS(qenSoftEnumValueByName)
IG_IMPLEMENT_CLASS(qenSoftEnumValueByUnsignedInt, BaseKit, IG_CONCRETE | IG_ELEMENT(qenSoftEnumValue))
IG_NO_FIELDS(qenSoftEnumValueByUnsignedInt)
IG_IMPLEMENT_CLASS(qenSoftEnumValueList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenSoftEnumValue))
IG_NO_FIELDS(qenSoftEnumValueList)
IG_IMPLEMENT_CLASS(qenSoftEnumList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenSoftEnum))
IG_NO_FIELDS(qenSoftEnumList)

IG_IMPLEMENT_CLASS(qenSoftEnum, BaseKit, IG_CONCRETE)

void qenSoftEnum::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(byName).construct();
  IG_F(byHash).construct();
  IG_F(byIndex).construct();
}

void qenSoftEnum::init(bool loadFiles) {
  s_list = igSmartPointer<qenSoftEnumList>::adopt(qenSoftEnumList::_instantiate());
  if (!loadFiles) return;
  const std::string folder = GetFullPath(softEnum::kFolder);
  igSmartPointer<igStringRefList> files = getFileList(folder.c_str(), "");
  if (!files) {
    NETBASE_LOG(LogSevError, Log::SoftEnum, "Unable to init automatic soft enums. No files");
    return;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    qenString name(files->get(i));
    name.removeFileExtension();
    const std::string path = MakeFullPath(softEnum::kFolder, files->get(i));
    createFromFile(name.get(), path.c_str());
  }
}

qenSoftEnum* qenSoftEnum::findEnum(const char* name) { return s_list ? s_list->findByName(name) : nullptr; }

qenSoftEnumList* qenSoftEnum::getSoftEnumList() { return s_list.get(); }
void qenSoftEnum::setSoftEnumList(qenSoftEnumList* list) { s_list = list; }
void qenSoftEnum::cleanup() { s_list = nullptr; }

qenSoftEnum* qenSoftEnum::createFromStrings(const char* name, igStringRefList* values) {
  if (!values || values->getCount() == 0) {
    NETBASE_LOG(LogSevError, Log::SoftEnum, "Unable to create empty soft enum %s", name ? name : "");
    return nullptr;
  }
  // Enumerations live only in the global list; before it exists there is nowhere to put one.
  if (!s_list) {
    NETBASE_LOG(LogSevError, Log::SoftEnum, "Unable to create soft enum %s before the soft enum list exists",
                name ? name : "");
    return nullptr;
  }
  if (findEnum(name)) {
    NETBASE_LOG(LogSevError, Log::SoftEnum, "Attempt to create duplicate of enum %s", name ? name : "");
    return nullptr;
  }
  auto created = igSmartPointer<qenSoftEnum>::adopt(qenSoftEnum::_instantiate());
  created->populate(name, values);
  s_list->insertByName(created.get());
  return created.get();
}

qenSoftEnum* qenSoftEnum::createFromFile(const char* name, const char* path) {
  igSmartPointer<igStringRefList> values = readFileOfStrings(path);
  return createFromStrings(name, values.get());
}

void qenSoftEnum::populate(const char* name, igStringRefList* values) {
  setName(name);
  const int32_t count = values->getCount();
  _byName->setCapacity(count);
  _byHash->setCapacity(count);
  _byIndex->setCapacity(count);
  for (int32_t i = 0; i < count; ++i) {
    const char* value = values->get(i);
    if (_byName->findByName(value)) {
      NETBASE_LOG(LogSevError, Log::SoftEnum, "Duplicate value %s found in enum %s.  Skipping duplicate", value,
                  name ? name : "");
      continue;
    }
    append(value);
  }
}

int qenSoftEnum::append(const char* name) {
  auto value = igSmartPointer<qenSoftEnumValue>::adopt(qenSoftEnumValue::_instantiate());
  value->setName(name);
  value->_nameHash = name && *name ? makeStringID(name) : 0;
  value->_index = static_cast<uint32_t>(_byIndex->getCount());
  _byIndex->append(value.get());
  _byName->insertByName(value.get());
  qenSoftEnumValue::getClassTypeSafe();
  _byHash->insertByKey(qenSoftEnumValue::getk_nameHash(), value.get());
  return static_cast<int>(value->_index);
}

int qenSoftEnum::getEnumValue(const char* name) const {
  if (!name || !*name) return -1;
  return getEnumValueByHash(makeStringID(name));
}

int qenSoftEnum::getEnumValueByHash(unsigned int id) const {
  const qenSoftEnumValue* value = _byHash->findByKey(qenSoftEnumValue::getk_nameHash(), id);
  return value ? static_cast<int>(value->_index) : -1;
}

const char* qenSoftEnum::getEnumName(int number) const {
  if (number < 0) return "UNKNOWN";
  const qenSoftEnumValue* value = _byIndex->get(number);
  if (!value) return nullptr;
  const char* name = value->getName();
  return name ? name : "";
}

bool qenSoftEnum::writeToFile() const {
  qenString fileName(getName());
  fileName.appendFileExtension("txt");
  const std::string path = MakeFullPath(softEnum::kFolder, fileName.get());
  PerforceCheckoutFile(path.c_str());
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || !file->fopen(path.c_str(), "wt")) return false;
  for (int32_t i = 0; i < _byIndex->getCount(); ++i) {
    const char* name = _byIndex->get(i)->getName();
    file->fputs(name ? name : "");
    file->fputs("\n");
  }
  file->fclose();
  PerforceAddFile(path.c_str());
  return true;
}

IG_IMPLEMENT_CLASS(qenSoftEnumNugget, BaseKit, IG_CONCRETE)

void qenSoftEnumNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(softEnumList);
}

bool qenSoftEnumNugget::buildNuggetFromXML(igRegistry*) {
  qenSoftEnum::init(true);
  _softEnumList = qenSoftEnum::getSoftEnumList();
  return _softEnumList != nullptr;
}

bool qenSoftEnumNugget::initFromNugget(igRegistry*) {
  qenSoftEnum::setSoftEnumList(_softEnumList.get());
  return true;
}

void qenSoftEnumNugget::cleanup() { qenSoftEnum::cleanup(); }

}  // namespace Zez::Qen
