#pragma once
// Small text helpers the rule kinds share: interned or plain texts read as "" when unset, and a
// formatted line as an interned string.
#include "BaseKit/text/qenString.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen::ruleText {

inline const char* textOf(const igStringRef& text) { return text.c_str() ? text.c_str() : ""; }
inline const char* textOf(const char* text) { return text ? text : ""; }
inline bool isSet(const igStringRef& text) { return textOf(text)[0] != '\0'; }
inline igStringRef text(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }

}  // namespace Zez::Qen::ruleText
