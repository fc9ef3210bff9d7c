#pragma once
// Filling engine objects from ini registries: a file with its "_local" override, one section
// copied into an object's persistent fields by field name (the key is the name without its
// leading underscore), number lists and arrays as text, arrays indexed by an enumeration, and
// the logger's own section.
#include <cstdint>
#include <string>

#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igSmartPointer.h"

class Logger;

namespace Zez {
inline namespace Core {
class igRegistry;
}

namespace Qen {

// A new empty registry whose section and key look-ups ignore case.
igSmartPointer<igRegistry> createInsensitiveRegistry();
// The file and its local override ("corsa.ini" + "corsa_local.ini") in one case-insensitive
// registry; null when the main file cannot be loaded.
igSmartPointer<igRegistry> readRegistryWithLocal(const char* path);
// The local override's name: "_local" before the extension of the last path component.
std::string makeLocalRegistryName(const char* path);
// The name of the file the registry came from, or null.
const char* getRegFileName(const igRegistry* registry);

void readObjectFromRegistry(igObject* object, igRegistry* registry, int section, bool warnMissing, bool warnUnknown);
bool readObjectFromRegistrySection(igObject* object, igRegistry* registry, const char* section, bool warnMissing,
                                   bool warnUnknown);
// Names the object after the section, then reads the section when it exists. True when read.
bool readNamedObjectFromRegistry(igNamedObject* object, igRegistry* registry, const char* section, bool warnMissing,
                                 bool warnUnknown);

// Arrays indexed by an enumeration: one key per entry, "<field key>_<entry name>"; the last
// entry is the count marker and never read.
bool readEnumStringArrayFromRegistry(igObject* object, igMetaField* field, igMetaEnum* enumeration,
                                     igRegistry* registry, int section, bool required, const char* defaultText);
bool readEnumNumberArrayFromRegistry(igObject* object, igMetaField* field, igMetaEnum* enumeration,
                                     igRegistry* registry, int section, bool required, float defaultValue);
bool readEnumEnumArrayFromRegistry(igObject* object, igMetaField* field, igMetaEnum* indexEnum, igMetaEnum* valueEnum,
                                   igRegistry* registry, int section, bool required, int defaultValue);

// Applies the section "Logger" and sends engine reports and output to the logger.
void configureLoggerFromRegistry(Logger* logger, igRegistry* registry);

// Field kinds as the readers sort them.
bool isNumberField(const igMetaField* field);
bool isNumberArray(const igMetaField* field);
bool isNumberList(const igMetaField* field);
// Element count of a number array; -1 for any other field.
int getArraySize(const igMetaField* field);

void setVal(igMetaField* field, igObject* object, int index, double value);
std::string getVal(igMetaField* field, igObject* object, int index);
double getFloatVal(igMetaField* field, igObject* object, int index);

std::string getArrayAsString(igObject* object, igMetaField* field);
bool setArrayFromString(igObject* object, igMetaField* field, const char* text);
std::string getNumberListAsString(igObject* list);
std::string getNumberListAsString(igObject* object, igMetaField* field);
bool setNumberListFromString(igObject* list, const char* text);
bool setNumberListFromString(igObject* object, const char* text, igMetaField* field);
bool setEnumArrayFromString(igObject* object, const char* text, igMetaField* field);

}  // namespace Qen
}  // namespace Zez
