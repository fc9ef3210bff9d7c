#include "BaseKit/config/qenCommandLine.h"

#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCommandLine, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenCommandLine)

IG_IMPLEMENT_CLASS(qenConfiguration, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenConfiguration)

IG_IMPLEMENT_CLASS(qenClientCommandLine, BaseKit, IG_CONCRETE)
void qenClientCommandLine::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(prefFile).def(nullptr);
  IG_F(autoLogin).def(false);
  IG_F(loginMode).def("LOGIN_MODE_INTERNAL");
  IG_F(loadOptions).def(StartupXML);
  IG_F(cacheFile).def("cache\\vexil.igb");
  IG_F(nuggetList).def("");
  IG_F(nuggetForceXMLList).def("");
  IG_F(loadOptionsORVEdit).def(StartupXML);
  IG_F(cacheFileORVEdit).def("cache\\orvedit.igb");
  IG_F(nuggetListORVEdit).def("");
  IG_F(nuggetForceXMLListORVEdit).def("");
  IG_F(useMyDocuments).def(true);
  IG_F(outputSubdir).def("");
  IG_F(remoteXMLDir).def("");
  IG_F(sessionId).def("");
  IG_F(initCharacter).def("");
  IG_F(initServer).def("");
  IG_F(testLoginUI).def(false);
  IG_F(lang).def("");
  IG_F(skipVideoChecks).def(false);
  IG_F(handleCrash).def(false);
  IG_F(dumpMemoryStatsOnExit).def(false);
  IG_F(noDialogs).def(false);
}

// ---------------------------------------------------------------------------------------------

bool qenCommandLine::readFromRegistry(igRegistry* registry, const char* section, bool warnMissing, bool warnUnknown) {
  const int index = registry ? registry->findSection(section ? section : "") : -1;
  if (index < 0) {
    if (warnMissing) {
      const char* file = getRegFileName(registry);
      NETBASE_LOG(LogSevError, Log::Generic, "qenCommandLine::readFromRegistry couldn't find the section %s in file %s",
                  section ? section : "", file ? file : "Unknown");
    }
    return false;
  }
  readObjectFromRegistry(this, registry, index, warnMissing, warnUnknown);
  return true;
}

bool qenCommandLine::parse(const char* commandLine) {
  if (commandLine == nullptr) return true;
  return applyArguments(splitCommandLine(commandLine));
}

bool qenCommandLine::parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc && argv != nullptr; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return applyArguments(args);
}

bool qenCommandLine::applyArguments(const std::vector<std::string>& args) {
  bool ok = true;
  igMetaField* waiting = nullptr;

  // A name that met the next name or the end without a value: only bools may stand alone.
  auto settleWaiting = [&]() {
    if (waiting == nullptr) return;
    if (waiting->getKind() == igFieldKind::Bool) {
      static_cast<igBoolMetaField*>(waiting)->set(this, true);
    } else {
      NETBASE_LOG(LogSevWarning, Log::Generic, "%s is not a bool argument", waiting->getName());
      ok = false;
    }
    waiting = nullptr;
  };

  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.empty() && arg[0] == '-') {
      settleWaiting();
      const std::string name = "_" + arg.substr(1);
      igMetaField* field = getMeta()->getMetaFieldNoCase(name.c_str());
      // Run-time state (reference counts and the like) is never an option.
      if (field != nullptr && !field->isPersistent()) field = nullptr;
      if (field == nullptr) {
        NETBASE_LOG(LogSevWarning, Log::Generic, "Unknown argument: %s", arg.c_str());
        ok = false;
      }
      waiting = field;
      continue;
    }
    if (waiting != nullptr) {
      waiting->fromText(this, arg.c_str());
      waiting = nullptr;
    } else {
      NETBASE_LOG(LogSevWarning, Log::Generic, "Argument value without argument name: %s", arg.c_str());
      ok = false;
    }
  }
  settleWaiting();
  return ok;
}

void qenCommandLine::readEnumSet(qenCommandLine** records, igMetaEnum* enumeration, igRegistry* registry,
                                 const char* baseName) {
  if (records == nullptr || enumeration == nullptr || registry == nullptr || baseName == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Configuration, "Invalid parameter to qenCommandLine::readEnumSet");
    return;
  }
  const int32_t entries = enumeration->getEnumCount();
  for (int32_t e = 0; e + 1 < entries; ++e) {
    const int32_t value = enumeration->getIndexedEnumValue(e);
    if (value < 0) continue;
    const std::string section = std::string(baseName) + "_" + enumeration->getIndexedEnumName(e);
    qenCommandLine* record = records[value];
    if (record == nullptr || !record->readFromRegistry(registry, section.c_str(), true, true)) {
      NETBASE_LOG(LogSevWarning, Log::Configuration, "Unable to load commandline object from section %s",
                  section.c_str());
    }
  }
}

// ---------------------------------------------------------------------------------------------

void qenConfiguration::userResetFields(bool reset) {
  igNamedObject::userResetFields(reset);
  setName(getMeta()->getName());
}

int qenConfiguration::readRegistryConfiguration(qenConfiguration* configuration, igRegistry* registry) {
  if (configuration == nullptr || registry == nullptr) return -1;
  const char* name = configuration->getName();
  return readObjectFromRegistrySection(configuration, registry, name ? name : "", true, true) ? 0 : -1;
}

void qenConfiguration::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }

void qenConfiguration::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

}  // namespace Zez::Qen
