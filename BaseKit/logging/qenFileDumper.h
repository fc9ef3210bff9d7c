#pragma once
// Collects text lines (SQL statements of the server-side logs) into named streams and writes
// each stream's lines in batches to numbered files under the output folder, when a batch has
// reached a line count or an age. A server-side facility: it needs the process id ("puid").
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igFile.h"

namespace Zez::Qen {

class qenFileDumperConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenFileDumperConfig, qenCommandLine)

 public:
  IG_FIELD(float, interval);
  IG_GETSET(interval, Interval)
};

class qenFileDumperStreamConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenFileDumperStreamConfig, qenCommandLine)

 public:
  IG_FIELD(bool, enabled);
  IG_FIELD(int32_t, maxLines);
  IG_FIELD(float, maxTime);
  IG_FIELD(igStringRef, folder);
  IG_FIELD(igStringRef, fileExtension);
  IG_FIELD(igStringRef, lineSuffix);

  IG_GETSET(enabled, Enabled)
  IG_GETSET(maxLines, MaxLines)
  IG_GETSET(maxTime, MaxTime)
  IG_GETSET(folder, Folder)
  IG_GETSET(fileExtension, FileExtension)
  IG_GETSET(lineSuffix, LineSuffix)
};

class qenFileDumperStream : public qenPulseObject {
  IG_DECLARE_CLASS(qenFileDumperStream, qenPulseObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igSmartPointer<qenFileDumperStreamConfig>, config);
  IG_FIELD(float, elapsed);
  IG_FIELD(igSmartPointer<igStringRefList>, lines);
  IG_FIELD(int32_t, fileIndex);
  IG_FIELD(igStringRef, baseFilename);
  IG_FIELD(igStringRef, path);
  IG_FIELD(igSmartPointer<igFile>, file);

  // Reads the stream's section "FileDumper_<name>" and, unless disabled, prepares its folder.
  bool fullInit(const char* name, const char* baseFilename, igRegistry* registry);
  bool init(const char* name, const char* path, const char* baseFilename);
  bool dumpString(const char* text);
  bool flush();
  bool isFlushed() const { return _lines == nullptr || _lines->getCount() == 0; }
  bool cleanup();

  const char* getBaseFilename() const { return _baseFilename.c_str(); }
  qenFileDumperStreamConfig* getConfig() const { return _config; }
  void setFile(igFile* file) { _file = file; }
  const char* getName() const { return _name.c_str(); }
  int32_t getFileIndex() const { return _fileIndex; }

  void pulse(float elapsedSeconds, unsigned char intervalId) override;

 protected:
  bool flushToFile(const char* fileName);

 private:
  // The next number not yet used by a batch file of this stream, so that a restarted process
  // never writes over batches that were not loaded yet.
  int32_t firstFreeFileIndex() const;
  bool isEnabled() const { return _config == nullptr || _config->getEnabled(); }
};

class qenFileDumperStreamList : public igTObjectList<qenFileDumperStream> {
  IG_DECLARE_CLASS(qenFileDumperStreamList, igTObjectList<qenFileDumperStream>)
};

class qenFileDumper : public qenNugget {
  IG_DECLARE_CLASS(qenFileDumper, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenFileDumperStreamList>, streams);
  IG_FIELD(igSmartPointer<qenFileDumperConfig>, config);

  static qenFileDumper* getInstance();

  // Index of the first enabled stream of that name (ignoring case), or -1.
  static int getStreamId(const char* name);
  static bool dumpString(int streamId, const char* text);
  static bool dumpString(const char* streamName, const char* text);

  bool buildNuggetFromXML(igRegistry*) override { return true; }
  bool initFromNugget(igRegistry* registry) override;
  bool finalInit(igRegistry* registry) override;
  void cleanup() override;

  qenFileDumperStream* getStream(int streamId) const;
};

}  // namespace Zez::Qen
