#include "GameModel/character/qenZoneProperty.h"

#include "BaseKit/config/qenStringID.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenProperty, GameModel, IG_CONCRETE)
void qenProperty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(propertyName).def("");
  IG_F(propertyID).def(0u);
  IG_F(propertyValue).def(-1);
  IG_F(date).def(int64_t{0});
}

void qenProperty::setPropertyName(const char* name) {
  _propertyName = name != nullptr ? name : "";
  fixPropertyID();
}

void qenProperty::setPropertyValue(int32_t value) {
  _date = GetSecondsSinceEpoch();
  _propertyValue = value;
  markDirty();
}

void qenProperty::fixPropertyID() { _propertyID = makeStringID(_propertyName.c_str()); }

void qenProperty::postCreate() {
  qenSharedObject::postCreate();
  fixPropertyID();
}

void qenProperty::preAddToDatabase() {
  qenSharedObject::preAddToDatabase();
  fixPropertyID();
}

void qenProperty::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  fixPropertyID();
}

void qenProperty::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  qenSharedObject::fillFieldList(classData);
  classData->removeField(k_propertyID);
}

IG_IMPLEMENT_CLASS(qenPropertyRegistry, GameModel, IG_CONCRETE, IG_DEPENDS(qenProperty))
IG_NO_FIELDS(qenPropertyRegistry)

qenProperty* qenPropertyRegistry::findEntry(uint32_t id) {
  for (int i = 0; i < getCount(); ++i) {
    qenProperty* entry = get(i);
    if (entry != nullptr && entry->getPropertyID() == id) return entry;
  }
  return nullptr;
}

const qenProperty* qenPropertyRegistry::findEntry(uint32_t id) const {
  return const_cast<qenPropertyRegistry*>(this)->findEntry(id);
}

qenProperty* qenPropertyRegistry::lookup(const char* name, bool* collided) const {
  *collided = false;
  const uint32_t id = makeStringID(name);
  const qenProperty* other = nullptr;
  for (int i = 0; i < getCount(); ++i) {
    qenProperty* entry = get(i);
    if (entry == nullptr || entry->getPropertyID() != id) continue;
    if (isSameFoldedName(entry->getPropertyName(), name)) return entry;
    if (other == nullptr) other = entry;
  }
  if (other != nullptr) {
    // Merging the two would let one name read and overwrite the other's value.
    *collided = true;
    NETBASE_LOG(LogSevError, Log::Generic, "qenPropertyRegistry: property %s shares the string id %u with property %s",
                name != nullptr ? name : "", id, other->getPropertyName());
  }
  return nullptr;
}

qenProperty* qenPropertyRegistry::findEntry(const char* name) {
  bool collided = false;
  return lookup(name, &collided);
}

const qenProperty* qenPropertyRegistry::findEntry(const char* name) const {
  bool collided = false;
  return lookup(name, &collided);
}

int32_t qenPropertyRegistry::getEntryValue(const char* name) const {
  const qenProperty* entry = findEntry(name);
  return entry != nullptr ? entry->getPropertyValue() : 0;
}

int64_t qenPropertyRegistry::getEntryDate(const char* name) const {
  const qenProperty* entry = findEntry(name);
  return entry != nullptr ? entry->getDate() : 0;
}

void qenPropertyRegistry::appendNewEntry(const char* name, int32_t value) {
  igSmartPointer<qenProperty> entry = qenProperty::_instantiateRef();
  if (!entry) return;
  entry->setPropertyName(name);
  entry->setPropertyValue(value);
  entry->addToDatabase(-1);
  append(entry.get(), false);
  markDirty();
}

bool qenPropertyRegistry::setEntry(const char* name, int32_t value) {
  bool collided = false;
  if (qenProperty* entry = lookup(name, &collided)) {
    entry->setPropertyValue(value);
    return true;
  }
  if (collided) return false;
  appendNewEntry(name, value);
  return true;
}

bool qenPropertyRegistry::addToEntry(const char* name, int32_t delta) {
  bool collided = false;
  if (qenProperty* entry = lookup(name, &collided)) {
    // Wraps like the 32-bit counter it is, without signed overflow.
    entry->setPropertyValue(
        static_cast<int32_t>(static_cast<uint32_t>(entry->getPropertyValue()) + static_cast<uint32_t>(delta)));
    return true;
  }
  if (collided) return false;
  appendNewEntry(name, delta);
  return true;
}

bool qenPropertyRegistry::removeEntry(const char* name) {
  qenProperty* entry = findEntry(name);
  if (entry == nullptr) return false;
  remove(find(entry), true);
  markDirty();
  return true;
}

bool qenPropertyRegistry::removeIfOlderThan(const char* name, int64_t time) {
  qenProperty* entry = findEntry(name);
  if (entry == nullptr || entry->getDate() > time) return false;
  remove(find(entry), true);
  markDirty();
  return true;
}

void qenPropertyRegistry::copy(const qenPropertyRegistry* other) {
  for (int i = getCount() - 1; i >= 0; --i) {
    if (i < getCount()) remove(i, false);
  }
  if (other != nullptr && other != this) {
    for (int i = 0; i < other->getCount(); ++i) {
      const qenProperty* entry = other->get(i);
      if (entry != nullptr) appendNewEntry(entry->getPropertyName(), entry->getPropertyValue());
    }
  }
  fixupEntryIds();
}

void qenPropertyRegistry::fixupEntryIds() {
  for (int i = 0; i < getCount(); ++i)
    if (qenProperty* entry = get(i)) entry->fixPropertyID();
}

IG_IMPLEMENT_CLASS(qenZonePropertyRegistry, GameModel, IG_CONCRETE, IG_DEPENDS(qenProperty))
IG_NO_FIELDS(qenZonePropertyRegistry)

}  // namespace Zez::Qen
