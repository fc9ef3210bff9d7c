#pragma once
// The text of a complete ship type file, with sections added to, added or left out, for tests
// that load ship types.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace shipTypeFiles {

inline std::string arrays() {
  std::string text;
  for (const char* w : {"ZERO", "LOWBEST", "BEST", "HIGHBEST", "STORM", "HURRICANE"})
    text += std::string("shipSpeedsPerWind_") + w + " = 10\n";
  for (const char* p : {"UPWIND", "LUFFING", "CLOSE_HAUL", "BEAM_REACH", "BROAD_REACH", "RUNNING"}) {
    text += std::string("shipDirections_") + p + " = 60\n";
    text += std::string("shipSpeedDirectionMultipliers_") + p + " = 1\n";
  }
  for (const char* r : {"STOPPED", "SLOW", "FAST"}) text += std::string("angularVelocitiesForSpeed_") + r + " = 5\n";
  return text;
}

inline std::string combatArrays() {
  std::string text = "repairTime_REPAIR_OUT_OF_COMBAT = 30\nrepairTime_REPAIR_REST = 60\n";
  const char* areas[] = {"HULL_PORT",     "HULL_STARBOARD", "HULL_BOW",      "HULL_STERN",     "STRUCTURE",
                         "MAST_BOWSPRIT", "MAST_FOREMAST",  "MAST_MAINMAST", "MAST_MIZZENMAST"};
  for (int i = 0; i < 9; ++i) text += std::string("maxIntegrity_DAMAGE_AREA_") + areas[i] + " = 100\n";
  for (int i = 0; i < 4; ++i) {
    text += std::string("damageReduction_DAMAGE_AREA_") + areas[i] + " = 0.1\n";
    text += std::string("minAbsorbPercent_DAMAGE_AREA_") + areas[i] + " = 0.2\n";
  }
  return text;
}

}  // namespace shipTypeFiles

// A loadable ship type: every block with its arrays and the ship parts Foremast, Hull_Port and
// ForeSail. Each "[Section]" of `add` opens that section (adding to it when it exists) and the
// lines after it go there; the sections named in `drop` are left out.
inline std::string shipTypeFile(std::initializer_list<std::string> add, std::initializer_list<std::string> drop = {}) {
  std::vector<std::pair<std::string, std::string>> sections = {
      {"[Dynamic]", "maxRudderDrag = 0.5\n"},
      {"[DynamicArrays]", shipTypeFiles::arrays()},
      {"[Combat]", "maxCrew = 40\n"},
      {"[CombatArrays]", shipTypeFiles::combatArrays()},
      {"[Static]", ""},
      {"[ShipParts]",
       "Foremast_center = 0 10 0\nForemast_fallAnimation = mast.igb\nHull_Port_center = 1 0 0\nHull_Port_present = "
       "true\n"
       "ForeSail_center = 0 12 0\nForeSail_sailStates = FULL_SAIL\nForeSail_idealSize = SMALL\n"},
      {"[SailingMap]", ""},
      {"[SailingMapArrays]", shipTypeFiles::arrays()},
  };
  std::string* into = nullptr;
  for (const std::string& line : add) {
    if (!line.empty() && line[0] == '[') {
      into = nullptr;
      for (auto& s : sections) {
        if (s.first == line) into = &s.second;
      }
      if (into == nullptr) {
        sections.emplace_back(line, "");
        into = &sections.back().second;
      }
      continue;
    }
    if (into != nullptr) *into += line + "\n";
  }
  std::string text;
  for (const auto& s : sections) {
    bool dropped = false;
    for (const std::string& d : drop) dropped = dropped || d == s.first;
    if (!dropped) text += s.first + "\n" + s.second;
  }
  return text;
}
