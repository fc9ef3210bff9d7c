#pragma once
// Named counters and flags that game rules read and write: a property is a 32-bit value with the
// time it was last set; a registry is a replicated list of them looked up by the name's string id.
#include <cstdint>

#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenProperty : public qenSharedObject {
  IG_DECLARE_CLASS(qenProperty, qenSharedObject)

 public:
  IG_FIELD(igStringRef, propertyName);
  // The name's string id; never sent or stored, every copy computes its own.
  IG_FIELD(uint32_t, propertyID);
  IG_FIELD(int32_t, propertyValue);
  IG_FIELD(int64_t, date);

  // Stores the name and recomputes the id.
  void setPropertyName(const char* name);
  // Stamps the time (seconds since the epoch), stores the value and marks the property dirty.
  void setPropertyValue(int32_t value);
  void fixPropertyID();

  const char* getPropertyName() const { return _propertyName.c_str(); }
  uint32_t getPropertyID() const { return _propertyID; }
  int32_t getPropertyValue() const { return _propertyValue; }
  int64_t getDate() const { return _date; }

  void postCreate() override;
  void preAddToDatabase() override;
  void postReadFromDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenPropertyRegistry : public qenSharedObjectList<qenProperty> {
  IG_DECLARE_CLASS(qenPropertyRegistry, qenSharedObjectList<qenProperty>)

 public:
  // The first entry in list order whose id is `id`, or null.
  qenProperty* findEntry(uint32_t id);
  const qenProperty* findEntry(uint32_t id) const;
  // The entry of that name, or null. An entry whose different name happens to share the string
  // id is not this name's: the collision is logged and nothing is answered.
  qenProperty* findEntry(const char* name);
  const qenProperty* findEntry(const char* name) const;

  // 0 when there is no entry.
  int32_t getEntryValue(const char* name) const;
  int64_t getEntryDate(const char* name) const;
  // False only when the name collides with another entry's string id (nothing changes).
  bool setEntry(const char* name, int32_t value);
  bool addToEntry(const char* name, int32_t delta);
  // False when there is no entry; else removed with its database record.
  bool removeEntry(const char* name);
  // Removes the entry when its date is not later than `time`.
  bool removeIfOlderThan(const char* name, int64_t time);
  // Replaces the whole content with new entries of `other`'s names and values (dated now).
  void copy(const qenPropertyRegistry* other);
  void fixupEntryIds();

 private:
  // The entry of `name`; `collided` tells whether an entry of another name holds its id.
  qenProperty* lookup(const char* name, bool* collided) const;
  void appendNewEntry(const char* name, int32_t value);
};

// The registry class of characters and encounter sides.
class qenZonePropertyRegistry : public qenPropertyRegistry {
  IG_DECLARE_CLASS(qenZonePropertyRegistry, qenPropertyRegistry)
};

}  // namespace Zez::Qen
