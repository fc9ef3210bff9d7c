#pragma once
// One registered field described in a line, for tables of class shapes that check every
// property a file reader depends on:
//   "_name:igStringMetaField =unnamed"
//   "_appearance:igObjectRefMetaField ->qenUIAppearance construct counted"
//   "_messageHandler:igObjectRefMetaField ->qenUIMsgHandler counted transient"
//   "_colors:igEnumArrayMetaField[38] =HOVER_COLOR_DEFAULT"
// (kind, with an array's length; "=text" when the field has a default, an array's given once
// when every element has the same; referenced class; constructed with the owner;
// reference-counted; "copyN" for a reference's copy and reset code N; "transient" when not
// persistent).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

inline std::string describeField(const Zez::igMetaField* field) {
  std::string out = std::string(field->getName()) + ":" + field->getMeta()->getName();
  const auto* array = dynamic_cast<const Zez::igArrayMetaField*>(field);
  if (array) out += "[" + std::to_string(array->getElementCount()) + "]";
  const Zez::igStringRef def = field->getDefaultText();
  if (field->hasDefault() && def.c_str() != nullptr) {
    std::string text = def.c_str();
    if (array) {
      // "a a a" reads "a"; a mixed default stays whole.
      std::istringstream words(text);
      std::string first, word;
      words >> first;
      bool same = true;
      while (words >> word) same = same && word == first;
      if (same) text = first;
    }
    out += " =" + text;
  }
  if (const auto* ref = dynamic_cast<const Zez::igObjectRefMetaField*>(field)) {
    const Zez::igMetaObject* target = ref->getMetaObjectLazy();
    out += std::string(" ->") + (target ? target->getName() : "any");
    if (ref->getConstruct()) out += " construct";
    if (ref->getRefCounted()) out += " counted";
    if (ref->getCopyMethod() != 0) out += " copy" + std::to_string(ref->getCopyMethod());
  }
  if (const auto* refs = dynamic_cast<const Zez::igObjectRefArrayMetaField*>(field)) {
    const Zez::igMetaObject* target = refs->getMetaObjectLazy();
    out += std::string(" ->") + (target ? target->getName() : "any");
    if (refs->getConstruct()) out += " construct";
    if (refs->getRefCounted()) out += " counted";
  }
  if (!field->isPersistent()) out += " transient";
  return out;
}

// A class's own fields (after its base's), described.
inline std::vector<std::string> describeOwnFields(const Zez::igMetaObject* meta) {
  std::vector<std::string> out;
  for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
    out.push_back(describeField(meta->getIndexedMetaField(i)));
  }
  return out;
}

// The inherited fields the class redeclares (a field object of its own in the base's place),
// described, in field order.
inline std::vector<std::string> describeRedeclaredFields(const Zez::igMetaObject* meta) {
  std::vector<std::string> out;
  const Zez::igMetaObject* base = meta->getParent();
  for (int32_t i = 0; i < meta->getInheritedFieldCount(); ++i) {
    if (meta->getIndexedMetaField(i) != base->getIndexedMetaField(i)) {
      out.push_back(describeField(meta->getIndexedMetaField(i)));
    }
  }
  return out;
}

// The description of an object reference: "name:igObjectRefMetaField ->target flags".
inline std::string refField(const char* name, const char* target, const char* flags = "") {
  std::string out = std::string(name) + ":igObjectRefMetaField ->" + target;
  if (*flags) out += std::string(" ") + flags;
  return out;
}

struct FieldShape {
  Zez::igMetaGetterFn meta;
  const char* name;
  const char* base;
  bool abstract;
  std::vector<std::string> fields;      // own fields, described, in order
  std::vector<std::string> redeclared;  // redeclared inherited fields, described
};

inline void expectFieldShape(const FieldShape& shape) {
  SCOPED_TRACE(shape.name);
  Zez::igMetaObject* meta = shape.meta();
  ASSERT_NE(meta, nullptr);
  EXPECT_TRUE(meta->isRegistered());
  EXPECT_STREQ(meta->getName(), shape.name);
  ASSERT_NE(meta->getParent(), nullptr);
  EXPECT_STREQ(meta->getParent()->getName(), shape.base);
  EXPECT_EQ(meta->isAbstract(), shape.abstract);
  EXPECT_EQ(describeOwnFields(meta), shape.fields);
  EXPECT_EQ(describeRedeclaredFields(meta), shape.redeclared);
}
