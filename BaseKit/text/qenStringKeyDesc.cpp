#include "BaseKit/text/qenStringKeyDesc.h"

#include <langinfo.h>
#include <locale.h>

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStringKeyDesc, BaseKit, IG_CONCRETE,
                   IG_DEPENDS(qenStringKeyDescArgumentList, qenMadlibParameterList))
void qenStringKeyDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(format).def("");
  IG_F(isKey).def(true);
  IG_F(isFinal).def(false);
  IG_F(role).def(LR_NONE);
  IG_F(slotCount).def(-1);
  IG_F(age).def(0);
  IG_F(gender).def(qenEnums::GENDER_UNKNOWN);
  IG_F(charType).def(qenEnums::CT_UNKNOWN);
  IG_F(honor).def(qenEnums::HONOR_UNKNOWN);
  IG_F(list);
  IG_F(madlibList);
}

IG_IMPLEMENT_CLASS(qenStringKeyDescArgument, BaseKit, IG_CONCRETE)
void qenStringKeyDescArgument::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(cache).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenStringKeyDescArgumentList, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenStringKeyDescArgumentList)
IG_IMPLEMENT_CLASS(qenStringKeyDescList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenStringKeyDesc))
IG_NO_FIELDS(qenStringKeyDescList)
IG_IMPLEMENT_CLASS(qenStringKeyDescListList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenStringKeyDescList))
IG_NO_FIELDS(qenStringKeyDescListList)

IG_IMPLEMENT_CLASS(qenMadlibParameters, BaseKit, IG_CONCRETE, IG_DEPENDS(qenStringKeyDesc))
void qenMadlibParameters::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(index).def("");
  IG_F(stringDesc).construct();
}

IG_IMPLEMENT_CLASS(qenMadlibParameterList, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMadlibParameterList)
IG_IMPLEMENT_CLASS(qenSortedMadlibParamList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenMadlibParameters))
IG_NO_FIELDS(qenSortedMadlibParamList)

namespace stringKeyDesc {

struct TimeUnit {
  const char* name;
  int64_t next;
  int64_t threshold;
  int64_t seconds;
};
constexpr TimeUnit kUnits[5] = {
    {"_SEC", 60, 120, 1},   {"_MIN", 60, 120, 60},   {"_HOUR", 24, 48, 3600},
    {"_DAY", 7, 14, 86400}, {"_WEEK", 0, 0, 604800},
};

int s_dateOrder = -1;
int s_clock12 = -1;

// Order of day, month and year in the C library's date format: 0 month first, 1 day first,
// 2 year first.
int localeDateOrder() {
  locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  const char* format = loc ? nl_langinfo_l(D_FMT, loc) : "%m/%d/%y";
  int order = 0;
  const char* d = std::strstr(format, "%d");
  const char* m = std::strstr(format, "%m");
  const char* y = std::strpbrk(format, "yY") ? std::strstr(format, "%y") : nullptr;
  if (!y) y = std::strstr(format, "%Y");
  if (d && m && d < m) order = 1;
  if (y && m && y < m && (!d || y < d)) order = 2;
  if (loc) freelocale(loc);
  return order;
}

bool localeClock12() {
  locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  const char* format = loc ? nl_langinfo_l(T_FMT, loc) : "%H:%M:%S";
  const bool twelve = std::strstr(format, "%I") || std::strstr(format, "%r") || std::strstr(format, "%l");
  if (loc) freelocale(loc);
  return twelve;
}

std::string formatted(const char* format, va_list args) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  return text;
}

}  // namespace stringKeyDesc

igMetaEnum* qenStringKeyDesc::getLocalizationRoleMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"LR_NONE", "LR_SPEAKER", "LR_LISTENER"};
    static const int32_t values[] = {0, 1, 2};
    return igMetaEnum::createMetaEnum("LocalizationRole", names, values, 3);
  }();
  return e;
}

igMetaEnum* qenStringKeyDesc::getTimePeriodMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"TIME_SEC", "TIME_MIN", "TIME_HOUR", "TIME_DAY", "TIME_WEEK", "TIME_MAX"};
    static const int32_t values[] = {0, 1, 2, 3, 4, 5};
    return igMetaEnum::createMetaEnum("TimePeriod", names, values, 6);
  }();
  return e;
}

// --- packing ----------------------------------------------------------------------------------------------

void qenStringKeyDesc::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  data->PutBool(_list != nullptr);
  if (_list) _list->pack(data);
  data->PutBool(_madlibList != nullptr);
  if (_madlibList) _madlibList->pack(data);
}

void qenStringKeyDesc::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  if (data->GetBool()) {
    _list = qenStringKeyDescArgumentList::_instantiateRef();
    _list->unpack(data);
  } else {
    _list = nullptr;
  }
  if (data->GetBool()) {
    _madlibList = qenMadlibParameterList::_instantiateRef();
    _madlibList->unpack(data);
  } else {
    _madlibList = nullptr;
  }
}

void qenStringKeyDesc::clear() {
  _format = "";
  _isKey = true;
  _isFinal = false;
  _role = LR_NONE;
  _slotCount = -1;
  _age = 0;
  _gender = qenEnums::GENDER_UNKNOWN;
  _charType = qenEnums::CT_UNKNOWN;
  _honor = qenEnums::HONOR_UNKNOWN;
  _list = nullptr;
  _madlibList = nullptr;
}

void qenStringKeyDesc::userInstantiate(bool value) {
  qenCustomPackObject::userInstantiate(value);
  clear();
}

void qenStringKeyDescArgument::clear() {
  qenStringKeyDesc::clear();
  _name = "";
  _cache = nullptr;
}

// --- building --------------------------------------------------------------------------------------------

igSmartPointer<qenStringKeyDesc> qenStringKeyDesc::create(const char* format, bool isKey, bool isFinal) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->setFormat(format, isKey, isFinal);
  return desc;
}

void qenStringKeyDesc::setFormat(const char* format, bool isKey, bool isFinal) {
  _format = format ? format : "";
  _isKey = isKey;
  _isFinal = isFinal;
}

void qenStringKeyDesc::setLocalization(int count, qenEnums::GENDER gender, qenEnums::CHARACTER_TYPE type,
                                       qenEnums::HONOR honor, int age) {
  _slotCount = count;
  _gender = gender;
  _charType = type;
  _honor = honor;
  _age = age;
}

qenStringKeyDescArgument* qenStringKeyDesc::addArgument(qenStringKeyDescArgument* argument) {
  if (!argument) return nullptr;
  if (!_list) _list = qenStringKeyDescArgumentList::_instantiateRef();
  for (int i = 0; i < _list->getCount(); ++i) {
    if (qenStringBase::isEqualNoCase(_list->get(i)->getName(), argument->getName())) {
      _list->remove(i);
      break;
    }
  }
  _list->append(argument);
  return argument;
}

qenStringKeyDescArgument* qenStringKeyDesc::addString(const char* name, const char* text, bool isKey, bool isFinal) {
  igSmartPointer<qenStringKeyDescArgument> argument = qenStringKeyDescArgument::_instantiateRef();
  argument->init(name, text, isKey, isFinal);
  return addArgument(argument);
}

qenStringKeyDescArgument* qenStringKeyDesc::addStringLiteral(const char* name, const char* text) {
  return addString(name, text, false, false);
}
qenStringKeyDescArgument* qenStringKeyDesc::addStringKey(const char* name, const char* key) {
  return addString(name, key, true, false);
}
qenStringKeyDescArgument* qenStringKeyDesc::addStringFinal(const char* name, const char* text) {
  return addString(name, text, false, true);
}

qenStringKeyDescArgument* qenStringKeyDesc::addFormattedString(const char* name, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = stringKeyDesc::formatted(format, args);
  va_end(args);
  return addStringLiteral(name, text.c_str());
}

qenStringKeyDescArgument* qenStringKeyDesc::addFormattedStringKey(const char* name, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = stringKeyDesc::formatted(format, args);
  va_end(args);
  return addStringKey(name, text.c_str());
}

qenStringKeyDescArgument* qenStringKeyDesc::addDesc(const char* name, qenStringKeyDesc* desc) {
  igSmartPointer<qenStringKeyDescArgument> argument = qenStringKeyDescArgument::_instantiateRef();
  argument->init(name, desc);
  return addArgument(argument);
}

void qenStringKeyDesc::addArgumentList(qenStringKeyDesc* other) {
  if (!other || other == this || !other->_list) return;
  // Hold the other list: replacing entries may release arguments it shares with ours.
  igSmartPointer<qenStringKeyDescArgumentList> theirs = other->_list;
  for (int i = 0; i < theirs->getCount(); ++i) addArgument(theirs->get(i));
}

void qenStringKeyDesc::addMadlib(const char* name, qenMadlibParameters* parameters) {
  if (!parameters) return;
  if (!_madlibList) _madlibList = qenMadlibParameterList::_instantiateRef();
  _madlibList->set(name, parameters);
}

void qenStringKeyDesc::addPlayerArgument(const char* name) {
  qenStringKeyManager* manager = qenStringKeyManager::getInstance();
  if (!manager) {
    addStringLiteral(name, "SKEYMGR_ERROR");
    return;
  }
  qenStringKeyDescArgument* argument = addStringLiteral(name, qenStringKeyManager::getPlayerName());
  qenStringKeyManagerConfig* config = qenStringKeyManager::getConfig();
  argument->setLocalization(
      1, qenStringKeyManager::getPlayerGender(), config ? config->getPlayerCharType() : qenEnums::CT_HUMAN,
      config ? config->getPlayerHonor() : qenEnums::HONOR_NORMAL, config ? config->getPlayerAge() : 33);
}

igSmartPointer<qenStringKeyDescArgument> qenStringKeyDesc::createNarratorArg(const char* name) {
  igSmartPointer<qenStringKeyDescArgument> argument = qenStringKeyDescArgument::_instantiateRef();
  argument->init(name, "", false, true);
  if (qenStringKeyManager::getInstance()) {
    qenStringKeyManagerConfig* config = qenStringKeyManager::getConfig();
    if (config)
      argument->setLocalization(1, config->getNarratorGender(), config->getNarratorCharType(),
                                config->getNarratorHonor(), config->getNarratorAge());
  }
  return argument;
}

void qenStringKeyDesc::addFullName(const char* first, const char* last, bool isKey) {
  igSmartPointer<qenStringKeyDesc> name = create("NameFormat", true, false);
  name->addString("FIRSTNAME", first, isKey, false);
  name->addString("LASTNAME", last, isKey, false);
  addDesc("FULLNAME", name);
}

void qenStringKeyDesc::addNames(const char* first, const char* last, bool isKey) {
  addString("FIRSTNAME", first, isKey, false);
  addString("LASTNAME", last, isKey, false);
  addFullName(first, last, isKey);
}

void qenStringKeyDesc::setUserDateOrder(int order) { stringKeyDesc::s_dateOrder = order; }
int qenStringKeyDesc::getUserDateOrder() {
  const int order = stringKeyDesc::s_dateOrder;
  return order >= 0 ? order : stringKeyDesc::localeDateOrder();
}
void qenStringKeyDesc::setUserClock(int twelveHour) { stringKeyDesc::s_clock12 = twelveHour; }
bool qenStringKeyDesc::getUserClock12() {
  const int clock = stringKeyDesc::s_clock12;
  return clock >= 0 ? clock != 0 : stringKeyDesc::localeClock12();
}

void qenStringKeyDesc::addDateParts(qenStringKeyDesc* date, int64_t time, bool withTime, const char* format) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&t, &local);
  date->addFormattedString("_MONTH", "%d", local.tm_mon + 1);
  date->addFormattedString("_DAY", "%d", local.tm_mday);
  date->addFormattedString("_YEAR", "%d", local.tm_year + 1900);
  if (format && *format) {
    date->setFormat(format, false, false);
  } else {
    const int order = getUserDateOrder();
    const char* key = order == 1 ? "date_ddmmyyyy" : order == 2 ? "date_yyyymmdd" : "date_mmddyyyy";
    std::string full = key;
    if (withTime) full += getUserClock12() ? "_time12" : "_time24";
    date->setFormat(full.c_str(), true, false);
  }
  if (!withTime) return;
  if (getUserClock12()) {
    date->addStringKey("_AMPM", local.tm_hour >= 12 ? "time_PM" : "time_AM");
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    date->addFormattedString("_HOUR", "%2d", hour);
  } else {
    date->addFormattedString("_HOUR", "%02d", local.tm_hour);
  }
  date->addFormattedString("_MIN", "%02d", local.tm_min);
  date->addFormattedString("_SEC", "%02d", local.tm_sec);
}

void qenStringKeyDesc::addDate(const char* name, int64_t time, const char* format) {
  igSmartPointer<qenStringKeyDesc> date = qenStringKeyDesc::_instantiateRef();
  addDateParts(date, time, false, format);
  addDesc(name, date);
}

void qenStringKeyDesc::addDateTime(const char* name, int64_t time, const char* format) {
  igSmartPointer<qenStringKeyDesc> date = qenStringKeyDesc::_instantiateRef();
  addDateParts(date, time, true, format);
  addDesc(name, date);
}

void qenStringKeyDesc::addTimePeriod(const char* name, int64_t seconds, bool withSeconds) {
  using stringKeyDesc::kUnits;
  igSmartPointer<qenStringKeyDesc> period = qenStringKeyDesc::_instantiateRef();
  int64_t value = seconds;
  bool exact = true;
  int row = 0;
  bool stopped = false;
  for (; row < 4; ++row) {
    if (row == 3) period->addFormattedString("_TOTALDAYS", "%" PRId64, value);
    const int64_t remainder = value % kUnits[row].next;
    period->addFormattedString(kUnits[row].name, "%" PRId64, remainder);
    value /= kUnits[row].next;
    if (value == 0) {
      stopped = true;
      value = remainder;
      break;
    }
    if (remainder != 0 && (row != 0 || withSeconds)) exact = false;
  }
  if (!stopped) {
    row = 4;
    period->addFormattedString("_WEEK", "%" PRId64, value);
  }
  char key[128];
  std::snprintf(key, sizeof key, "dhm%s_format%s%s", !exact && withSeconds ? "s" : "", kUnits[row].name,
                exact ? (value == 1 ? "_exact1" : "_exact") : "");
  period->setFormat(key, true, false);
  addDesc(name, period);
}

void qenStringKeyDesc::addTimeInterval(const char* name, int64_t seconds, bool shortForm) {
  using stringKeyDesc::kUnits;
  int row = 0;
  int64_t value = seconds;
  while (value / kUnits[row].threshold >= 1 && kUnits[row + 1].threshold != 0) {
    const int64_t next = kUnits[row].next;
    value = (value + next / 2) / next;
    ++row;
  }
  const char* singular = value <= 1 ? "_1" : "";
  const char* shortMark = shortForm ? "_short" : "";
  igSmartPointer<qenStringKeyDesc> interval = qenStringKeyDesc::_instantiateRef();
  std::string key = std::string("time_format") + shortMark;
  interval->setFormat(key.c_str(), true, false);
  interval->addFormattedString("_COUNT", "%" PRId64, value);
  interval->addFormattedStringKey("_UNITS", "time%s%s%s", kUnits[row].name, shortMark, singular);
  addDesc(name, interval);
}

// --- reading -------------------------------------------------------------------------------------------------

int qenStringKeyDesc::getCount() const { return _list ? _list->getCount() : 0; }

qenStringKeyDescArgument* qenStringKeyDesc::get(int i) const {
  return _list && i >= 0 && i < _list->getCount() ? _list->get(i) : nullptr;
}

qenStringKeyDescArgument* qenStringKeyDesc::findByName(const char* name) const {
  for (int i = 0; i < getCount(); ++i)
    if (qenStringBase::isEqualNoCase(get(i)->getName(), name ? name : "")) return get(i);
  return nullptr;
}

const qenStringKeyDesc* qenStringKeyDesc::findRole(LocalizationRole role) const {
  if (_role == role) return this;
  for (int i = 0; i < getCount(); ++i)
    if (get(i)->_role == role) return get(i);
  return nullptr;
}

void qenStringKeyDescArgument::init(const char* name, const char* text, bool isKey, bool isFinal) {
  _name = name ? name : "";
  setFormat(text, isKey, isFinal);
}

void qenStringKeyDescArgument::init(const char* name, qenStringKeyDesc* desc) {
  _name = name ? name : "";
  if (!desc) return;
  setFormat(desc->getFormat(), desc->getIsKey(), false);
  _list = desc->_list;
  _madlibList = desc->_madlibList;
}

// --- evaluating ---------------------------------------------------------------------------------------------

const char* qenStringKeyDesc::eval() const {
  if (!qenStringKeyManager::getInstance()) return _format.c_str() ? _format.c_str() : "";
  return qenStringKeyManager::eval(this);
}

const uint16_t* qenStringKeyDesc::evalW() const {
  if (!qenStringKeyManager::getInstance()) return qenMBCSToUnicode(_format.c_str() ? _format.c_str() : "");
  return qenStringKeyManager::evalW(this);
}

void qenStringKeyDesc::cacheBeforeEval() const {
  qenStringKeyManagerConfig* config = qenStringKeyManager::getConfig();
  if (!qenStringKeyManager::getInstance() || (config && config->getServer())) return;
  for (int i = 0; i < getCount(); ++i) {
    qenStringKeyDescArgument* argument = get(i);
    // An empty cache is none: a packed null string arrives as the empty one.
    if ((argument->getCache() && *argument->getCache()) || argument->_isFinal) continue;
    const bool nested = argument->getCount() > 0 || (argument->_madlibList && argument->_madlibList->getCount() > 0);
    if (!nested) continue;
    argument->setCache(qenStringKeyManager::eval(argument));
  }
}

const char* qenStringKeyDesc::lookup(const char* key) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::lookup(key) : key;
}
const uint16_t* qenStringKeyDesc::lookupW(const char* key) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::lookupW(key) : qenMBCSToUnicode(key);
}
const char* qenStringKeyDesc::lookupNoCreate(const char* key) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::lookupNoCreate(key) : key;
}
const uint16_t* qenStringKeyDesc::lookupNoCreateW(const char* key) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::lookupNoCreateW(key) : qenMBCSToUnicode(key);
}
const char* qenStringKeyDesc::evalKey(const char* key) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::evalKey(key) : key;
}
const uint16_t* qenStringKeyDesc::evalKeyW(const char* key) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::evalKeyW(key) : qenMBCSToUnicode(key);
}
const char* qenStringKeyDesc::evalLiteral(const char* pattern) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::evalLiteral(pattern) : pattern;
}
const uint16_t* qenStringKeyDesc::evalLiteralW(const char* pattern) {
  return qenStringKeyManager::getInstance() ? qenStringKeyManager::evalLiteralW(pattern) : qenMBCSToUnicode(pattern);
}
bool qenStringKeyDesc::keyExists(const char* key) {
  return qenStringKeyManager::getInstance() && qenStringKeyManager::keyExists(key);
}

// --- time -------------------------------------------------------------------------------------------------------

int64_t qenStringKeyDesc::roundTime(int64_t seconds, TimePeriod period) {
  if (period < TIME_SEC || period > TIME_WEEK) return seconds;
  const int64_t unit = stringKeyDesc::kUnits[period].seconds;
  const int64_t down = seconds >= 0 ? seconds / unit : -((-seconds) / unit);
  const int64_t rest = seconds - down * unit;
  return (rest * 2 >= unit ? down + 1 : down) * unit;
}

int64_t qenStringKeyDesc::truncTime(int64_t seconds, TimePeriod period) {
  if (period < TIME_SEC || period > TIME_WEEK) return seconds;
  const int64_t unit = stringKeyDesc::kUnits[period].seconds;
  return seconds / unit * unit;
}

// --- madlib parameters ----------------------------------------------------------------------------------------

void qenMadlibParameters::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  if (_stringDesc) {
    _stringDesc->pack(data);
  } else {
    igSmartPointer<qenStringKeyDesc> none = qenStringKeyDesc::_instantiateRef();
    none->pack(data);
  }
}

void qenMadlibParameters::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  if (!_stringDesc) _stringDesc = qenStringKeyDesc::_instantiateRef();
  _stringDesc->unpack(data);
  _stringDesc->cacheBeforeEval();
}

qenStringKeyDesc* qenMadlibParameters::findMatch(const char* name) {
  return _stringDesc ? _stringDesc->findByName(name) : nullptr;
}

qenStringKeyDesc* qenMadlibParameters::findMatch(const char* argument, const char* name) {
  if ((argument && *argument) || (name && *name)) return findMatch(name);
  return getBaseArgument();
}

qenMadlibParameters* qenMadlibParameterList::findMadlib(const char* name) const {
  for (int i = 0; i < getCount(); ++i) {
    qenMadlibParameters* p = get(i);
    if (p && qenStringBase::isEqualNoCase(p->getIndex(), name ? name : "")) return p;
  }
  return nullptr;
}

void qenMadlibParameterList::set(qenMadlibParameters* parameters) {
  if (!parameters) return;
  igSmartPointer<qenMadlibParameters> keep = parameters;
  for (int i = 0; i < getCount(); ++i) {
    qenMadlibParameters* p = get(i);
    if (p && qenStringBase::isEqualNoCase(p->getIndex(), parameters->getIndex())) {
      remove(i);
      break;
    }
  }
  append(parameters);
}

void qenMadlibParameterList::set(const char* name, qenMadlibParameters* parameters) {
  if (!parameters) return;
  parameters->setIndex(name);
  set(parameters);
}

bool qenMadlibParameterList::parseMadlib(const qenString& token, qenString* name, qenString* argument,
                                         qenString* rest) {
  std::string n = token.get() ? token.get() : "";
  std::string r, a;
  const size_t dot = n.find('.');
  if (dot != std::string::npos) {
    r = n.substr(dot + 1);
    n.resize(dot);
  }
  const size_t open = n.find('(');
  bool ok = true;
  if (open != std::string::npos) {
    a = n.substr(open + 1);
    n.resize(open);
    if (a.empty() || a.back() != ')')
      ok = false;
    else
      a.pop_back();
  }
  if (name) name->set(n.c_str());
  if (argument) argument->set(a.c_str());
  if (rest) rest->set(r.c_str());
  return ok;
}

qenStringKeyDesc* qenMadlibParameterList::findMatch(const char* token) {
  qenString name, argument, rest;
  qenString text;
  text.set(token ? token : "");
  if (!parseMadlib(text, &name, &argument, &rest)) {
    NETBASE_LOG(LogSevWarning, Log::Madlib, "Unable to parse madlib %s", token ? token : "");
    return nullptr;
  }
  return findMatch(name.get(), argument.get(), rest.get());
}

qenStringKeyDesc* qenMadlibParameterList::findMatch(const char* name, const char* argument, const char* rest) {
  qenMadlibParameters* p = findMadlib(name);
  if (!p) {
    NETBASE_LOG(LogSevInfo, Log::Madlib, "Unknown madlib %s. Skipping...", name ? name : "");
    return nullptr;
  }
  return p->findMatch(argument, rest);
}

qenMadlibParameters* qenSortedMadlibParamList::getByName(const char* name) const {
  return findByKey(qenMadlibParameters::getk_index(), name);
}

}  // namespace Zez::Qen
