#pragma once
// Player-visible text as it is carried around: a string key or a literal pattern with named
// arguments (each again a descriptor) and the grammatical facts the text library needs. Built
// by game code, packed into calls, evaluated on the client by the string-key manager.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {
class igMetaEnum;
}

namespace Qen {

class qenString;
class qenStringKeyDescArgument;
class qenStringKeyDescArgumentList;
class qenMadlibParameters;
class qenMadlibParameterList;

class qenStringKeyDesc : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenStringKeyDesc, qenCustomPackObject)

 public:
  enum LocalizationRole : int32_t { LR_NONE = 0, LR_SPEAKER = 1, LR_LISTENER = 2 };
  enum TimePeriod : int32_t { TIME_SEC = 0, TIME_MIN = 1, TIME_HOUR = 2, TIME_DAY = 3, TIME_WEEK = 4, TIME_MAX = 5 };
  static igMetaEnum* getLocalizationRoleMetaEnum();
  static igMetaEnum* getTimePeriodMetaEnum();
  friend igMetaEnum* igMetaEnumOf(LocalizationRole*) { return getLocalizationRoleMetaEnum(); }
  friend igMetaEnum* igMetaEnumOf(TimePeriod*) { return getTimePeriodMetaEnum(); }

  IG_FIELD(igStringRef, format);
  IG_FIELD(bool, isKey);
  IG_FIELD(bool, isFinal);
  IG_FIELD(LocalizationRole, role);
  IG_FIELD(int32_t, slotCount);
  IG_FIELD(int32_t, age);
  IG_FIELD(qenEnums::GENDER, gender);
  IG_FIELD(qenEnums::CHARACTER_TYPE, charType);
  IG_FIELD(qenEnums::HONOR, honor);
  IG_FIELD(igSmartPointer<qenStringKeyDescArgumentList>, list);
  IG_FIELD(igSmartPointer<qenMadlibParameterList>, madlibList);

  IG_GET(format, Format)
  IG_GET(isKey, IsKey)
  IG_GET(isFinal, IsFinal)
  IG_GETSET(role, Role)
  IG_GET(slotCount, SlotCount)
  IG_GET(age, Age)
  IG_GET(gender, Gender)
  IG_GET(charType, CharType)
  IG_GET(honor, Honor)
  IG_GET(list, List)
  IG_GET(madlibList, MadlibList)

  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  virtual void clear();
  void userInstantiate(bool) override;

  // --- building -------------------------------------------------------------------------------
  static igSmartPointer<qenStringKeyDesc> create(const char* format, bool isKey, bool isFinal);
  void setFormat(const char* format, bool isKey, bool isFinal);
  void setLocalization(int count, qenEnums::GENDER gender, qenEnums::CHARACTER_TYPE type, qenEnums::HONOR honor,
                       int age);
  void clearLocalizationRole() { _role = LR_NONE; }

  // An argument of the same name (any case) is removed first; the new one goes to the end.
  qenStringKeyDescArgument* addArgument(qenStringKeyDescArgument* argument);
  qenStringKeyDescArgument* addString(const char* name, const char* text, bool isKey, bool isFinal);
  qenStringKeyDescArgument* addStringLiteral(const char* name, const char* text);
  qenStringKeyDescArgument* addStringKey(const char* name, const char* key);
  qenStringKeyDescArgument* addStringFinal(const char* name, const char* text);
  qenStringKeyDescArgument* addFormattedString(const char* name, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
  qenStringKeyDescArgument* addFormattedStringKey(const char* name, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
  // An argument with desc's format and key flag that shares desc's argument and madlib lists.
  qenStringKeyDescArgument* addDesc(const char* name, qenStringKeyDesc* desc);
  void addArgumentList(qenStringKeyDesc* other);
  void addMadlib(const char* name, qenMadlibParameters* parameters);
  void addPlayerArgument(const char* name);
  void addNames(const char* first, const char* last, bool isKey);
  void addFullName(const char* first, const char* last, bool isKey);
  void addDate(const char* name, int64_t time, const char* format);
  void addDateTime(const char* name, int64_t time, const char* format);
  void addTimePeriod(const char* name, int64_t seconds, bool withSeconds);
  void addTimeInterval(const char* name, int64_t seconds, bool shortForm);
  static igSmartPointer<qenStringKeyDescArgument> createNarratorArg(const char* name);

  // --- reading ---------------------------------------------------------------------------------
  int getCount() const;
  qenStringKeyDescArgument* get(int i) const;
  qenStringKeyDescArgument* findByName(const char* name) const;
  const qenStringKeyDesc* findRole(LocalizationRole role) const;

  // --- evaluating (through the string-key manager; without one the text is the format) -------
  const char* eval() const;
  const uint16_t* evalW() const;
  void cacheBeforeEval() const;
  static const char* lookup(const char* key);
  static const uint16_t* lookupW(const char* key);
  static const char* lookupNoCreate(const char* key);
  static const uint16_t* lookupNoCreateW(const char* key);
  static const char* evalKey(const char* key);
  static const uint16_t* evalKeyW(const char* key);
  static const char* evalLiteral(const char* pattern);
  static const uint16_t* evalLiteralW(const char* pattern);
  static bool keyExists(const char* key);

  // --- time ---------------------------------------------------------------------------------------
  static int64_t roundTime(int64_t seconds, TimePeriod period);
  static int64_t truncTime(int64_t seconds, TimePeriod period);
  static int64_t roundToMinutes(int64_t seconds) { return roundTime(seconds, TIME_MIN); }

  // The user's date order (0 month-day-year, 1 day-month-year, 2 year-month-day) and clock
  // (true: 12-hour). -1 / the default: taken from the C library's time locale.
  static void setUserDateOrder(int order);
  static int getUserDateOrder();
  static void setUserClock(int twelveHour);
  static bool getUserClock12();

 protected:
  void addDateParts(qenStringKeyDesc* date, int64_t time, bool withTime, const char* format);
};

class qenStringKeyDescArgument : public qenStringKeyDesc {
  IG_DECLARE_CLASS(qenStringKeyDescArgument, qenStringKeyDesc)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, cache);
  IG_GET(name, Name)
  IG_GET(cache, Cache)
  void setCache(const char* text) { _cache = text; }
  void setName(const char* name) { _name = name; }

  void clear() override;
  void init(const char* name, const char* text, bool isKey, bool isFinal);
  void init(const char* name, qenStringKeyDesc* desc);
};

class qenStringKeyDescArgumentList : public qenTCustomPackObjectList<qenStringKeyDescArgument> {
  IG_DECLARE_CLASS(qenStringKeyDescArgumentList, qenTCustomPackObjectList<qenStringKeyDescArgument>)
};

class qenStringKeyDescList : public igTObjectList<qenStringKeyDesc> {
  IG_DECLARE_CLASS(qenStringKeyDescList, igTObjectList<qenStringKeyDesc>)
};

class qenStringKeyDescListList : public igTObjectList<qenStringKeyDescList> {
  IG_DECLARE_CLASS(qenStringKeyDescListList, igTObjectList<qenStringKeyDescList>)
};

// A named bundle of arguments that a pattern reaches with a token name(argument).rest.
class qenMadlibParameters : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenMadlibParameters, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, index);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, stringDesc);
  IG_GETSET(index, Index)
  IG_GET(stringDesc, StringDesc)

  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  virtual qenStringKeyDesc* findMatch(const char* argument, const char* name);
  virtual qenStringKeyDesc* findMatch(const char* name);
  virtual qenStringKeyDesc* getBaseArgument() { return nullptr; }
  virtual void cleanup() {}
};

class qenMadlibParameterList : public qenTPolyPackObjectList<qenMadlibParameters> {
  IG_DECLARE_CLASS(qenMadlibParameterList, qenTPolyPackObjectList<qenMadlibParameters>)

 public:
  qenMadlibParameters* findMadlib(const char* name) const;
  void set(qenMadlibParameters* parameters);
  void set(const char* name, qenMadlibParameters* parameters);
  // name(argument).rest; false when an argument does not end in ')'.
  static bool parseMadlib(const qenString& token, qenString* name, qenString* argument, qenString* rest);
  qenStringKeyDesc* findMatch(const char* token);
  qenStringKeyDesc* findMatch(const char* name, const char* argument, const char* rest);
};

class qenSortedMadlibParamList : public qenTStringKeyObjectList<qenMadlibParameters> {
  IG_DECLARE_CLASS(qenSortedMadlibParamList, qenTStringKeyObjectList<qenMadlibParameters>)

 public:
  qenMadlibParameters* getByName(const char* name) const;
};

}  // namespace Qen
}  // namespace Zez
