// Locus texts on arbitrary bytes: the input up to a line feed and the rest are two loci. Each
// parses into at most three parts without a bar, keeps its whole text, builds back into a text
// that parses to the same parts, and compares with itself and the other the same both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/world/qenLocus.h"

namespace fuzzLocusText {

using Zez::igSmartPointer;
using Zez::Qen::qenLocus;
using Zez::Qen::qenString;

void check(bool condition) {
  if (!condition) std::abort();
}

bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

igSmartPointer<qenLocus> parsed(const std::string& text) {
  qenString zone, room, placer;
  bool hasZone = false, hasRoom = false, hasPlacer = false;
  qenLocus::parseLocus(text.c_str(), zone, room, placer, &hasZone, &hasRoom, &hasPlacer);
  const size_t length = std::strlen(text.c_str());
  const std::string parts[] = {zone.get(), room.get(), placer.get()};
  for (const std::string& part : parts) check(part.find('|') == std::string::npos);
  check(hasZone == !parts[0].empty() && hasRoom == !parts[1].empty() && hasPlacer == !parts[2].empty());
  check(parts[0].size() + parts[1].size() + parts[2].size() <= length);
  if (length == 0 || length > qenLocus::kMaxLength) check(parts[0].empty() && parts[1].empty() && parts[2].empty());

  igSmartPointer<qenLocus> locus = qenLocus::_instantiateRef();
  locus->set(text.c_str());
  check(same(locus->getLocus(), text.c_str()));
  check(same(locus->getZone(), parts[0].c_str()) && same(locus->getRoom(), parts[1].c_str()) &&
        same(locus->getPlacer(), parts[2].c_str()));

  // Built back, the text loses only a placer that has no room.
  igSmartPointer<qenLocus> rebuilt = qenLocus::_instantiateRef();
  rebuilt->set(qenLocus::buildLocus(parts[0].c_str(), parts[1].c_str(), parts[2].c_str()).c_str());
  if (!parts[0].empty() || !parts[1].empty()) {
    check(same(rebuilt->getZone(), parts[0].c_str()));
    check(same(rebuilt->getRoom(), parts[1].c_str()));
    check(same(rebuilt->getPlacer(), parts[1].empty() ? "" : parts[2].c_str()));
  }

  qenLocus::MatchType self = qenLocus::MatchNone;
  if (!parts[0].empty()) {
    self = parts[1].empty() ? qenLocus::MatchZone : parts[2].empty() ? qenLocus::MatchRoom : qenLocus::MatchPlacer;
  }
  check(locus->compareTo(locus.get()) == self);
  return locus;
}

}  // namespace fuzzLocusText

using namespace fuzzLocusText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Zez::Qen::libGameModel_arkRegister();
    return true;
  }();
  (void)ready;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  const std::string first = input.substr(0, split);
  const std::string second = split == std::string::npos ? std::string() : input.substr(split + 1);
  igSmartPointer<qenLocus> a = parsed(first);
  igSmartPointer<qenLocus> b = parsed(second);
  check(a->compareTo(b.get()) == b->compareTo(a.get()));
  qenString zone;
  qenLocus::parseLocusZone(first.c_str(), zone);
  check(std::strchr(zone.get(), '|') == nullptr);
  return 0;
}
