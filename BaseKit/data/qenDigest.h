#pragma once
// Digests of data files kept beside them, to tell whether a product cached from a data file
// must be rebuilt: the file's MD5 is stored in a folder "VARA" next to it, as <name>.md5.
#include <cstdint>

#include "BaseKit/text/qenString.h"

namespace Zez::Qen {

void md5_hash(const char* text, unsigned char digest[16]);
// The game file's MD5; false (logged) when it cannot be opened.
bool md5_hashFile(const char* path, unsigned char digest[16]);
qenString md5_string(const unsigned char digest[16]);
bool loadDigest(const char* path, unsigned char digest[16]);
bool saveDigest(const char* path, const unsigned char digest[16]);
qenString getDigestDirectoryPath(const char* path);
qenString getDigestPath(const char* path);
bool createDigestDirectory(const char* path);

class qenDigest {
 public:
  explicit qenDigest(const char* dataFilePath);
  qenDigest(const qenDigest&) = default;
  qenDigest& operator=(const qenDigest&) = default;

  bool fileHasChanged();
  // Records the data file's current MD5 in its digest file.
  bool save();

  struct Attributes {
    uint32_t flags = 0;
    int64_t creationTime = 0;  // nanoseconds since the epoch (status change on this system)
    int64_t lastAccessTime = 0;
    int64_t lastWriteTime = 0;
    uint64_t size = 0;
  };
  struct Entry {
    qenString path;
    bool attributesRead = false;
    Attributes attributes;
    bool digestValid = false;
    unsigned char digest[16] = {};
  };
  const Entry& dataFile() const { return _file; }
  const Entry& digestFile() const { return _digestFile; }

 private:
  Entry _file;
  Entry _digestFile;
};

}  // namespace Zez::Qen
