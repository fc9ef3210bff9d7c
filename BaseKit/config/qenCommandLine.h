#pragma once
// Configuration records. A command-line record's fields are filled, in this order, from their
// registered defaults, an ini section, and "-name value" options of the command line; the
// fields are the schema: names give the keys and options, types the conversions.
#include <string>
#include <vector>

#include "BaseKit/frame/qenCacheInfo.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObject.h"

class CPackedData;

namespace Zez {
inline namespace Core {
class igRegistry;
}

namespace Qen {

class qenCommandLine : public igObject {
  IG_DECLARE_CLASS(qenCommandLine, igObject)

 public:
  // Reads the named section into this record; false when the section is missing.
  virtual bool readFromRegistry(igRegistry* registry, const char* section, bool warnMissing, bool warnUnknown);

  // The whole command line as one text, split the way the game's launcher quotes it.
  bool parse(const char* commandLine);
  // An argument vector whose first element is the program name.
  bool parse(int argc, const char* const* argv);

  // One record per entry of the enumeration (but its final count marker), each read from the
  // section "<baseName>_<entry name>".
  static void readEnumSet(qenCommandLine** records, igMetaEnum* enumeration, igRegistry* registry,
                          const char* baseName);

  // Splits a command-line text into arguments; element 0 stands for the program name.
  static std::vector<std::string> splitCommandLine(const char* text);

 protected:
  qenCommandLine() = default;

 private:
  bool applyArguments(const std::vector<std::string>& args);
};

// Shared game configurations: named after their class, read from the section of that name.
class qenConfiguration : public igNamedObject {
  IG_DECLARE_CLASS(qenConfiguration, igNamedObject)

 public:
  void userResetFields(bool) override;

  // The persistent fields in packed data, as the packed records write theirs.
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);

  // 0 when the configuration's section was read; -1 for a null argument or a missing section.
  static int readRegistryConfiguration(qenConfiguration* configuration, igRegistry* registry);

 protected:
  qenConfiguration() = default;
};

// The client's own record, filled from "CommandLine" and then the process command line.
class qenClientCommandLine : public qenCommandLine {
  IG_DECLARE_CLASS(qenClientCommandLine, qenCommandLine)

 public:
  IG_FIELD(igStringRef, prefFile);
  IG_FIELD(bool, autoLogin);
  IG_FIELD(igStringRef, loginMode);
  IG_FIELD(StartupType, loadOptions);
  IG_FIELD(igStringRef, cacheFile);
  IG_FIELD(igStringRef, nuggetList);
  IG_FIELD(igStringRef, nuggetForceXMLList);
  IG_FIELD(StartupType, loadOptionsORVEdit);
  IG_FIELD(igStringRef, cacheFileORVEdit);
  IG_FIELD(igStringRef, nuggetListORVEdit);
  IG_FIELD(igStringRef, nuggetForceXMLListORVEdit);
  IG_FIELD(bool, useMyDocuments);
  IG_FIELD(igStringRef, outputSubdir);
  IG_FIELD(igStringRef, remoteXMLDir);
  IG_FIELD(igStringRef, sessionId);
  IG_FIELD(igStringRef, initCharacter);
  IG_FIELD(igStringRef, initServer);
  IG_FIELD(bool, testLoginUI);
  IG_FIELD(igStringRef, lang);
  IG_FIELD(bool, skipVideoChecks);
  IG_FIELD(bool, handleCrash);
  IG_FIELD(bool, dumpMemoryStatsOnExit);
  IG_FIELD(bool, noDialogs);

  IG_GET(prefFile, PrefFile)
  IG_GET(autoLogin, AutoLogin)
  IG_GET(loginMode, LoginMode)
  IG_GETSET(loadOptions, LoadOptions)
  IG_GETSET(cacheFile, CacheFile)
  IG_GETSET(nuggetList, NuggetList)
  IG_GETSET(nuggetForceXMLList, NuggetForceXMLList)
  IG_GETSET(loadOptionsORVEdit, LoadOptionsORVEdit)
  IG_GETSET(cacheFileORVEdit, CacheFileORVEdit)
  IG_GETSET(nuggetListORVEdit, NuggetListORVEdit)
  IG_GETSET(nuggetForceXMLListORVEdit, NuggetForceXMLListORVEdit)
  IG_GETSET(useMyDocuments, UseMyDocuments)
  IG_GETSET(outputSubdir, OutputSubdir)
  IG_GETSET(remoteXMLDir, RemoteXMLDir)
  IG_GET(sessionId, SessionId)
  IG_GET(initCharacter, InitCharacter)
  IG_GET(initServer, InitServer)
  IG_GET(testLoginUI, TestLoginUI)
  IG_GET(lang, Lang)
  IG_GET(skipVideoChecks, SkipVideoChecks)
  IG_GET(handleCrash, HandleCrash)
  IG_GET(dumpMemoryStatsOnExit, DumpMemoryStatsOnExit)
  IG_GET(noDialogs, NoDialogs)
};

}  // namespace Qen
}  // namespace Zez
