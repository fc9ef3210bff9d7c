#pragma once
// A four-part version record (major.minor.minor2.build), ordered part by part. Its wire form is
// the four parts as unsigned 16-bit values.
#include <cstdint>

class CPackedData;

namespace Zez::Qen {

class Version {
 public:
  Version() = default;
  Version(uint16_t major, uint16_t minor, uint16_t minor2, uint16_t build)
      : m_major(major), m_minor(minor), m_minor2(minor2), m_build(build) {}

  void set(uint16_t major, uint16_t minor, uint16_t minor2, uint16_t build) {
    m_major = major;
    m_minor = minor;
    m_minor2 = minor2;
    m_build = build;
  }
  uint16_t getMajor() const { return m_major; }
  uint16_t getMinor() const { return m_minor; }
  uint16_t getMinor2() const { return m_minor2; }
  uint16_t getBuild() const { return m_build; }

  // 0.0.0.0 is the invalid version.
  bool isValid() const { return m_major || m_minor || m_minor2 || m_build; }

  bool operator==(Version other) const { return compare(other) == 0; }
  bool operator!=(Version other) const { return compare(other) != 0; }
  bool operator<(Version other) const { return compare(other) < 0; }
  bool operator<=(Version other) const { return compare(other) <= 0; }
  bool operator>(Version other) const { return compare(other) > 0; }
  bool operator>=(Version other) const { return compare(other) >= 0; }

  // The four parts' low bytes, each read as a signed byte, as one number.
  int32_t toInt() const;

  void pack(CPackedData& data) const;
  void unpack(CPackedData& data);

  // The version of an executable file. Our binaries carry no version resource, so this logs
  // why and answers 0.0.0.0.
  static Version find(const char* file);

  // This build's own version, user, machine and build type ("" in a release build).
  static const Version& current() { return s_current; }
  static const char* currentUser();
  static const char* currentMachine();
  static const char* getDebug();

 protected:
  // This part minus the other's for the first part that differs; 0 when all are equal.
  int compare(Version other) const;

 private:
  uint16_t m_major = 0;
  uint16_t m_minor = 0;
  uint16_t m_minor2 = 0;
  uint16_t m_build = 0;

  static const Version s_current;
};

}  // namespace Zez::Qen
