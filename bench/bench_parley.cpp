// The chat's per-line ignore test and the organisation's member look-up by name, on lists at
// their configured sizes: ignore and session-ignore lists of 50 entries each (the configured
// ignore limit) and a member list of 30 (the configured society size). Each is measured for
// the last entry (a scan to the end, then the folded-name confirmation) and for a name that is
// on no list (every entry compared). Target: each under 1 µs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ModelBase/accounts/qenAccount.h"
#include "Parley/ParleyLibrary.h"
#include "Parley/chat/qenChatCharacter.h"
#include "Parley/chat/qenGroup.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchParley {

// "Sailor 0" ... with a marked-up copy, as the servers write them.
std::string sailor(const char* list, int i) { return std::string(list) + " Sailor " + std::to_string(i); }

igSmartPointer<qenBuddy> buddy(const std::string& name) {
  igSmartPointer<qenBuddy> entry = qenBuddy::_instantiateRef();
  entry->setFullName(name.c_str(), name.c_str());
  return entry;
}

struct IgnoringCharacter {
  IgnoringCharacter() {
    libParley_arkRegister();
    character = qenChatCharacter::_instantiateRef();
    for (int i = 0; i < 50; ++i) {
      character->getIgnoreList()->append(buddy(sailor("Ignored", i)).get(), true);
      character->getSessionIgnoreList()->append(buddy(sailor("Muted", i)).get(), true);
    }
  }
  igSmartPointer<qenChatCharacter> character;
};

void BM_IsIgnoredLastOfFullLists(benchmark::State& state) {
  IgnoringCharacter fixture;
  const std::string name = sailor("Muted", 49);
  for (auto _ : state) benchmark::DoNotOptimize(fixture.character->isIgnored(name.c_str()));
  if (!fixture.character->isIgnored(name.c_str())) state.SkipWithError("the last entry was not found");
}
BENCHMARK(BM_IsIgnoredLastOfFullLists);

void BM_IsIgnoredNameOnNoList(benchmark::State& state) {
  IgnoringCharacter fixture;
  const std::string name = sailor("Friendly", 7);
  for (auto _ : state) benchmark::DoNotOptimize(fixture.character->isIgnored(name.c_str()));
  if (fixture.character->isIgnored(name.c_str())) state.SkipWithError("a stranger was found");
}
BENCHMARK(BM_IsIgnoredNameOnNoList);

struct FullCrew {
  FullCrew() {
    libParley_arkRegister();
    group = qenGroup::_instantiateRef();
    for (int i = 0; i < 30; ++i) {
      igSmartPointer<qenOrgMember> member = qenOrgMember::_instantiateRef();
      const std::string name = sailor("Crew", i);
      member->setFullName(name.c_str(), name.c_str());
      member->setRank(i == 0 ? 0 : 1);
      group->getMembers()->append(member.get(), true);
    }
  }
  igSmartPointer<qenGroup> group;
};

void BM_FindMemberLastOfThirty(benchmark::State& state) {
  FullCrew crew;
  const std::string name = sailor("Crew", 29);
  for (auto _ : state) benchmark::DoNotOptimize(crew.group->findMember(name.c_str()));
  if (crew.group->findMember(name.c_str()) == nullptr) state.SkipWithError("the last member was not found");
}
BENCHMARK(BM_FindMemberLastOfThirty);

void BM_FindMemberNotInThirty(benchmark::State& state) {
  FullCrew crew;
  const std::string name = sailor("Stowaway", 3);
  for (auto _ : state) benchmark::DoNotOptimize(crew.group->findMember(name.c_str()));
  if (crew.group->findMember(name.c_str()) != nullptr) state.SkipWithError("a stranger was found");
}
BENCHMARK(BM_FindMemberNotInThirty);

// The part of every look-up that does not depend on the list: the id of the name asked for.
void BM_CharacterNameId(benchmark::State& state) {
  const std::string name = sailor("Muted", 49);
  for (auto _ : state) benchmark::DoNotOptimize(getCharacterLocalIdFromName(name.c_str()));
}
BENCHMARK(BM_CharacterNameId);

}  // namespace benchParley
