#include "BaseKit/data/qenPackedObject.h"

#include <cstring>
#include <string>
#include <string_view>

#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

namespace packedObject {

// How a field travels. Decided from the field's kind, which every field class fixes in its
// constructor: a per-field class test would cost more than the packing itself.
enum class FieldForm { Skip, String, StringArray, StringList, Value };

FieldForm formOf(const igMetaField* field) {
  if (!field || !field->isPersistent()) return FieldForm::Skip;
  switch (field->getKind()) {
    case igFieldKind::String:
      return FieldForm::String;
    case igFieldKind::ObjectRef:
      return static_cast<const igObjectRefMetaField*>(field)->getMetaObject() == igStringRefList::getClassTypeSafe()
                 ? FieldForm::StringList
                 : FieldForm::Skip;
    case igFieldKind::RawRef:
    case igFieldKind::MemoryRef:
      return FieldForm::Skip;
    case igFieldKind::Array:
      return static_cast<const igArrayMetaField*>(field)->getElementKind() == igFieldKind::String
                 ? FieldForm::StringArray
                 : FieldForm::Value;
    default:
      return FieldForm::Value;
  }
}

void storeText(igObject* obj, const igStringMetaField* field, const std::string& text) {
  // The same text again needs no new pool entry.
  if (field->getRef(obj) == text.c_str()) return;
  field->set(obj, text.c_str());
}

// The same for a text still in the message: copied only when it differs from the field's.
void storeText(igObject* obj, const igStringMetaField* field, std::string_view text) {
  const igStringRef& held = field->getRef(obj);
  if (!held.isNull() && held.view() == text) return;
  field->set(obj, std::string(text).c_str());
}

void packStringArray(const igObject* obj, const igStringArrayMetaField* field, CPackedData* data) {
  for (int32_t i = 0; i < field->getElementCount(); ++i) data->PutString(field->get(obj, i));
}

void parseStringArray(igObject* obj, const igStringArrayMetaField* field, CPackedData* data) {
  for (int32_t i = 0; i < field->getElementCount(); ++i) {
    const std::string text = data->GetString();
    field->setRef(obj, i, igStringRef(text.c_str()));
  }
}

}  // namespace packedObject

bool packedCountFits(int32_t count, const char* what) {
  if (count <= kQenMaxPackedListCount) return true;
  NETBASE_LOG(LogSevAssert, Log::Generic, "Too many items in %s (have %d, max %d)", what, count,
              kQenMaxPackedListCount);
  return false;
}

void packOdlObject(const igObject* obj, CPackedData* data, igMetaObject* meta) {
  if (!obj || !data) return;
  if (!meta) meta = obj->getMeta();
  if (!meta) return;
  const int32_t count = meta->getMetaFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    switch (packedObject::formOf(field)) {
      case packedObject::FieldForm::Skip:
        break;
      case packedObject::FieldForm::String:
        data->PutString(static_cast<igStringMetaField*>(field)->get(obj));
        break;
      case packedObject::FieldForm::StringArray:
        packedObject::packStringArray(obj, static_cast<igStringArrayMetaField*>(field), data);
        break;
      case packedObject::FieldForm::StringList: {
        auto* ref = static_cast<igObjectRefMetaField*>(field);
        const igStringRefList* list = igStringRefList::dynamicCast(ref->get(obj));
        if (list) {
          packOdlStringRefList(list, data);
        } else {
          igSmartPointer<igStringRefList> none = igStringRefList::_instantiateRef();
          packOdlStringRefList(none.get(), data);
        }
        break;
      }
      case packedObject::FieldForm::Value:
        packOdlField(obj, field, data);
        break;
    }
  }
}

void parseOdlObject(igObject* obj, CPackedData* data, igMetaObject* meta) {
  if (!obj || !data) return;
  if (!meta) meta = obj->getMeta();
  if (!meta) return;
  const int32_t count = meta->getMetaFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    switch (packedObject::formOf(field)) {
      case packedObject::FieldForm::Skip:
        break;
      case packedObject::FieldForm::String:
        packedObject::storeText(obj, static_cast<igStringMetaField*>(field), data->GetString());
        break;
      case packedObject::FieldForm::StringArray:
        packedObject::parseStringArray(obj, static_cast<igStringArrayMetaField*>(field), data);
        break;
      case packedObject::FieldForm::StringList: {
        auto* ref = static_cast<igObjectRefMetaField*>(field);
        igStringRefList* list = igStringRefList::dynamicCast(ref->get(obj));
        if (!list) {
          list = igStringRefList::_instantiate();
          ref->set(obj, list);
          // A borrowed reference keeps the new list alive through our count.
          if (ref->getRefCounted()) list->release();
        }
        parseOdlStringRefList(list, data);
        break;
      }
      case packedObject::FieldForm::Value:
        parseOdlField(obj, field, field->getSize(), data, true);
        break;
    }
  }
}

void packOdlField(const igObject* obj, igMetaField* field, CPackedData* data) {
  if (!obj || !field || !data) return;
  unsigned char scratch[kIgRawScratchSize];
  const int32_t length = field->copyOut(obj, scratch, kIgRawScratchSize);
  data->PutData(scratch, length);
}

void parseOdlField(igObject* obj, igMetaField* field, int size, CPackedData* data, bool apply) {
  if (!data) return;
  NETBASE_LOG(LogSevDetail, Log::Database, "\tParsing field %s.  Size %d.", field ? field->getName() : "NULL", size);
  // Only the block's tag and length (debug bodies), which is never trusted: the meta data says
  // how many bytes follow, and they are taken below once they are known to fit.
  data->SkipData(0);
  // The writer's scratch holds at most this much; a larger field went out as an empty block.
  if (size <= 0 || size > kIgRawScratchSize || !data->checkBounds(size)) return;
  unsigned char scratch[kIgRawScratchSize];
  data->GetDataNoDebug(scratch, size);
  if (apply && obj && field) field->copyIn(obj, scratch, size);
}

void packOdlStringField(const igObject* obj, igStringMetaField* field, CPackedData* data) {
  if (!obj || !data || !igStringMetaField::dynamicCast(field)) return;
  data->PutString(field->get(obj));
}

void parseOdlStringField(igObject* obj, igStringMetaField* field, CPackedData* data, bool apply) {
  if (!data) return;
  const std::string_view text = data->GetStringView();
  if (!apply || !obj) return;
  if (!igStringMetaField::dynamicCast(field)) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "qenStringSharedMetaField is not actually a string meta field: %s",
                field ? field->getName() : "NULL");
    return;
  }
  packedObject::storeText(obj, field, text);
}

void packOdlStringRefList(const igStringRefList* list, CPackedData* data) {
  if (!list || !data) return;
  const int32_t count = list->getCount();
  if (!packedCountFits(count, "igStringRefList")) return;
  data->PutUint16(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) data->PutString(list->get(i));
}

void parseOdlStringRefList(igStringRefList* list, CPackedData* data) {
  if (!list || !data) return;
  const int32_t count = data->GetUint16();
  // A count larger than the body holds ends where the body does.
  for (int32_t i = 0; i < count && data->GetGetIndex() < data->size(); ++i) {
    const std::string text = data->GetString();
    list->append(igStringRef(text.c_str()));
  }
}

void packDataList(const igDataList* list, CPackedData* data) {
  if (!list || !data) return;
  const int32_t count = list->getCount();
  if (!packedCountFits(count, "igDataList")) return;
  // References have no meaning in another process: such lists travel empty.
  if (!list->isRawElements()) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "Cannot pack the references of %s as raw data",
                list->getMeta() ? list->getMeta()->getName() : "a data list");
    data->PutUint16(0);
    return;
  }
  data->PutUint16(static_cast<uint16_t>(count));
  if (count == 0) return;
  data->PutData(list->getData(), count * static_cast<int32_t>(list->elementSize()));
}

void parseDataList(igDataList* list, CPackedData* data) {
  if (!list || !data) return;
  const int32_t count = data->GetUint16();
  if (!list->isRawElements()) {
    // Bytes from outside never become references: consume the block, keep the list.
    if (count > 0) data->SkipData(count * static_cast<int32_t>(list->elementSize()));
    return;
  }
  if (!list->setCapacity(count) || !list->setCount(count) || count == 0) return;
  const int32_t bytes = count * static_cast<int32_t>(list->elementSize());
  // A body that ends early leaves zeros rather than what the list held before.
  std::memset(list->getData(), 0, static_cast<size_t>(bytes));
  data->GetData(list->getData(), bytes);
}

}  // namespace Zez::Qen
