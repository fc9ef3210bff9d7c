#include "platform/engine/opt/igMacroOpt.h"

#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igIniTable.h"
#include "platform/engine/opt/igOptManager.h"
#include "platform/os/UserText.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igMacroOpt, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igObjectList))
void igMacroOpt::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileName);
  IG_F(optList).construct();
}

namespace macroOpt {

// Sets one field of a pass from settings text; false when the field is unknown or refuses it.
bool setField(igObject* opt, const std::string& key, const std::string& value, const char** why) {
  const igMetaObject* meta = opt->getMeta();
  igMetaField* field = meta->getMetaFieldNoCase(("_" + key).c_str());
  if (!field) field = meta->getMetaFieldNoCase(key.c_str());
  if (!field || field->isReadOnly() || field->getKind() == igFieldKind::RawRef ||
      field->getKind() == igFieldKind::MemoryRef) {
    *why = "unknown field";
    return false;
  }
  if (field->fromText(opt, value.c_str())) return true;
  // A reference to a class is written as the class's name.
  if (igObjectRefMetaField* ref = igObjectRefMetaField::dynamicCast(field)) {
    igMetaObject* declared = ref->getMetaObject();
    if (declared && declared->isOfType(igMetaObject::getClassMetaSafe())) {
      igMetaObject* named = igMetaObject::findByName(value.c_str());
      if (named && ref->set(opt, named)) return true;
    }
  }
  *why = "value refused";
  return false;
}

bool readFile(const char* name, std::string& text) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  bool open = file->fopen(name, "rb") != nullptr;
  for (int32_t i = 0; !open && i < igFile::getSearchPathCount(); ++i) {
    const std::string path = igFile::getSearchPath(i) + "/" + name;
    open = file->fopen(path.c_str(), "rb") != nullptr;
  }
  if (!open) return false;
  text = file->readToEnd();
  file->fclose();
  return true;
}

}  // namespace macroOpt

igOptBase* igMacroOpt::getOpt(int32_t index) const {
  return _optList ? igOptBase::dynamicCast(_optList->get(index)) : nullptr;
}

bool igMacroOpt::configure(int32_t which) {
  if (which >= 0) {
    igOptBase* opt = getOpt(which);
    return opt && opt->configure(-1);
  }
  if (_optList) _optList->setCount(0);
  const std::string shownName = qplat::printableText(_fileName.c_str() ? _fileName.c_str() : "", 200);
  std::string text;
  if (_fileName.isEmpty() || !macroOpt::readFile(_fileName.c_str(), text)) {
    printf("ERROR: cannot read optimization settings file \"%s\"\n", shownName.c_str());
    return false;
  }
  return configureFromText(text, shownName.c_str());
}

bool igMacroOpt::configureFromText(std::string_view text, const char* source) {
  if (!_optList) _optList = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  _optList->setCount(0);
  if (!source) source = "";
  igIniTable table;
  table.setCaseInsensitive(true);
  table.parse(text, [this, source](int line, std::string_view content, const char* reason) {
    printf("WARNING: %s(%d): %s: %s\n", source, line, reason, qplat::printableText(content, 120).c_str());
  });

  // Passes are made through this pass's interface, so they print where it prints.
  igSmartPointer<igOptInterface> creator(getOptInterface());
  if (!creator) {
    creator = igSmartPointer<igOptInterface>::adopt(igOptInterface::_instantiate());
    creator->setLogInterface(getLogInterface());
  }
  bool anyMade = table.getSectionCount() == 0;
  for (const igIniTable::Section& section : table.sections()) {
    const std::string shownClass = qplat::printableText(section.name, 120);
    igSmartPointer<igOptBase> opt = creator->createOptBase(igStringRef(section.name));
    if (!opt) {
      printf("WARNING: %s: optimization \"%s\" skipped\n", source, shownClass.c_str());
      continue;
    }
    if (opt->isOfType(igMacroOpt::getClassMetaSafe())) {
      // A settings file naming a macro optimisation could name itself and never end.
      printf("WARNING: %s: optimization \"%s\" cannot be nested; skipped\n", source, shownClass.c_str());
      continue;
    }
    anyMade = true;
    for (const igIniTable::Entry& entry : section.entries) {
      const char* why = nullptr;
      if (!macroOpt::setField(opt.get(), entry.key, entry.value, &why))
        printf("WARNING: %s: %s.%s = %s: %s\n", source, shownClass.c_str(), qplat::printableText(entry.key, 80).c_str(),
               qplat::printableText(entry.value, 80).c_str(), why);
    }
    if (!opt->configure(-1)) {
      printf("WARNING: %s: optimization \"%s\" cannot run with its settings; skipped\n", source, shownClass.c_str());
      continue;
    }
    _optList->append(opt.get());
  }
  return anyMade;
}

void igMacroOpt::printProgress(const igOptBase* opt, int32_t index, int32_t count) {
  printf(kProgressFormat, opt->getMeta()->getName(), index, count);
}

bool igMacroOpt::apply(igSmartPointer<igNode>& root) {
  const int32_t count = getOptCount();
  bool all = true;
  for (int32_t i = 0; i < count; ++i) {
    igSmartPointer<igOptBase> opt(getOpt(i));
    if (!opt) continue;
    printProgress(opt.get(), i + 1, count);
    all = opt->apply(root) && all;
  }
  return all;
}

bool igMacroOpt::applyInfo(igInfo* info) {
  const int32_t count = getOptCount();
  bool all = true;
  for (int32_t i = 0; i < count; ++i) {
    igSmartPointer<igOptBase> opt(getOpt(i));
    if (!opt) continue;
    printProgress(opt.get(), i + 1, count);
    all = opt->applyInfo(info) && all;
  }
  return all;
}

}  // namespace Core
}  // namespace Zez
