#pragma once
// Classes that the packed-object fuzz targets read into: one field of every packed form, and
// a polymorphic list whose elements may be of two classes. Included by one source per target.
#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenFuzzRecord : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenFuzzRecord, qenCustomPackObject)
 public:
  IG_FIELD(bool, flag);
  IG_FIELD(int8_t, tiny);
  IG_FIELD(int16_t, small);
  IG_FIELD(int64_t, big);
  IG_FIELD(double, ratio);
  IG_FIELD(igVec3f, position);
  IG_FIELD(igStringRef, name);
  IG_FIELD(igSmartPointer<igStringRefList>, tags);
  IG_FIELD_ARRAY(igStringRef, labels, 3);
  IG_FIELD_ARRAY(int32_t, counts, 4);
};
IG_IMPLEMENT_CLASS(qenFuzzRecord, BaseKit, IG_CONCRETE)
void qenFuzzRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flag).def(false);
  IG_F(tiny).def(0);
  IG_F(small).def(0);
  IG_F(big).def(0);
  IG_F(ratio).def(0.0);
  IG_F(position);
  IG_F(name).def("");
  IG_F(tags);
  IG_F(labels);
  IG_F(counts);
}

class qenFuzzSpecial : public qenFuzzRecord {
  IG_DECLARE_CLASS(qenFuzzSpecial, qenFuzzRecord)
 public:
  IG_FIELD(igSmartPointer<qenBuffer>, payload);
  void pack(CPackedData* data) const override {
    qenFuzzRecord::pack(data);
    _payload->pack(data);
  }
  void unpack(CPackedData* data) override {
    qenFuzzRecord::unpack(data);
    _payload->unpack(data);
  }
};
IG_IMPLEMENT_CLASS(qenFuzzSpecial, BaseKit, IG_CONCRETE)
void qenFuzzSpecial::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(payload).construct();
}

// Packable, but not an element of the list below.
class qenFuzzStranger : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenFuzzStranger, qenCustomPackObject)
};
IG_IMPLEMENT_CLASS(qenFuzzStranger, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenFuzzStranger)

class qenFuzzPolyList : public qenTPolyPackObjectList<qenFuzzRecord> {
  IG_DECLARE_CLASS(qenFuzzPolyList, qenTPolyPackObjectList<qenFuzzRecord>)
 public:
  IG_FIELD(int32_t, page);
};
IG_IMPLEMENT_CLASS(qenFuzzPolyList, BaseKit, IG_CONCRETE)
void qenFuzzPolyList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(page).def(0);
}

}  // namespace Zez::Qen
