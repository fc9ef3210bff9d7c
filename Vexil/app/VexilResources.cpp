#include "Vexil/app/VexilResources.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Vexil/app/VexilFailures.h"
#include "platform/os/ModuleResources.h"

namespace Zez::Qen {

namespace vexilResources {

// String resource 110.
const char* const kVexilInitErrorHead =
    "The game failed to initialize. Further details can be found in the log:\n"
    "El juego ha fallado al ser iniciado. Se podrán conocer más detalles en el log:\n"
    "Le jeu n’a pas démarré. Vous trouverez plus de détails dans le journal:\n"
    "Das Spiel konnte nicht initialisiert werden. Weitere Details sind im Log zu finden:\n"
    "Ошибка инициализации игры. Детали вы найдете в лог-файле:\n"
    "\n";

// String resource 111.
std::string vexilInitErrorTail() {
  // Appended rather than concatenated: g++ 12 misreports the temporaries of a + chain.
  std::string text =
      "\n\n"
      "Please contact Vexil Support for help.\n"
      "Por favor, contacte con el soporte de Vexil para obtener ayuda.\n"
      "Veuillez contacter l'assistance de Vexil pour obtenir de l'aide.\n"
      "Bitte wenden Sie sich an den Vexil-Support, um Hilfe zu erhalten.\n"
      "Пожалуйста, обратитесь в службу поддержки Vexil за помощью.\n"
      "\n(";
  text += kSupportAddress;
  text += ")";
  return text;
}

// The pictures, one character per pixel: '.' is transparent.
const qplat::PixelColour kVexilArtPalette[] = {
    {'.', 0x00000000}, {'#', 0x000000FF}, {'o', 0xFFFFFFFF}, {'-', 0xB0B0B0FF}, {'=', 0x606060FF}, {'r', 0xD02020FF},
    {'g', 0x20A040FF}, {'y', 0xF0C030FF}, {'b', 0x3060C0FF}, {'w', 0x8B5A2BFF}, {'s', 0xE8D080FF}, {'c', 0x80C8F0FF},
};

struct VexilCursorArt {
  const char* name;
  std::span<const char* const> rows;
  int32_t hotX;
  int32_t hotY;
};

// Arrow cursors point with the arrow's tip; the badge beside it says what a click does.
// Cursors for moving, resizing, looking and waiting take the picture's centre.

// CURSOR_JOYSTICK: hot spot (5, 3).
const char* const kVexilArtCursorJoystick[] = {
    "....####....", "...#rrrr#...", "..#rroorr#..", "..#rorrrr#..", "..#rrrrrr#..", "...#rrrr#...",
    "....####....", ".....##.....", ".....##.....", ".....##.....", ".....##.....", ".....##.....",
    "..########..", ".#========#.", "#==========#", "#==#====r==#", "#==========#", "############",
};

// CURSOR_MOUSELOOK: hot spot (9, 5).
const char* const kVexilArtCursorMouselook[] = {
    "......#######......", "....##ooooooo##....", "..##ooo#####ooo##..", ".#ooo##bbbbb##ooo#.",
    "#ooo#bbb###bbb#ooo#", "#ooo#bb#####bb#ooo#", "#ooo#bbb###bbb#ooo#", ".#ooo##bbbbb##ooo#.",
    "..##ooo#####ooo##..", "....##ooooooo##....", "......#######......",
};

// CURSOR_MOUSELOOK2: hot spot (13, 5).
const char* const kVexilArtCursorMouselook2[] = {
    "..........#######..........", "........##ooooooo##........", "...#..##ooo#####ooo##..#...",
    "..##.#ooo##bbbbb##ooo#.##..", ".#o##ooo#bbb###bbb#ooo##o#.", "#oo##ooo#bb#####bb#ooo##oo#",
    ".#o##ooo#bbb###bbb#ooo##o#.", "..##.#ooo##bbbbb##ooo#.##..", "...#..##ooo#####ooo##..#...",
    "........##ooooooo##........", "..........#######..........",
};

// The arrow of every pointing cursor (CURSOR_NORMAL on its own): tip at (0, 0), where the
// hot spot is. Its white fill is the letter 'o'.
const char* const kVexilArtArrow[] = {
    "##..........", "#o##........", "#ooo##......", "#ooooo##....", "#ooooooo##..",
    "#ooooooooo#.", "#ooooooo##..", "#oooooo#....", "#ooooooo#...", "#ooo#oooo#..",
    "#oo#.#oooo#.", "#o#...#oooo#", "##.....#ooo#", "........#o#.", ".........#..",
};

// Badges laid over the arrow, beside its tip, by the pointing cursors: what a click does there.
// The arrow stays visible wherever a badge has '.'.

// Gear: a click acts on what is under the pointer (grey while it cannot, gold while it can).
const char* const kVexilArtBadgeActionOff[] = {
    "....#..#....", "...#-##-#...", "..#------##.", "#----------#", ".#---##---#.", "#---#..#---#",
    "#---#..#---#", ".#---##---#.", "#----------#", ".##------##.", "...#-##-#...", "....#..#....",
};
const char* const kVexilArtBadgeActionOn[] = {
    "....#..#....", "...#y##y#...", "..#yyyyyy##.", "#yyyyyyyyyy#", ".#yyy##yyy#.", "#yyy#..#yyy#",
    "#yyy#..#yyy#", ".#yyy##yyy#.", "#yyyyyyyyyy#", ".##yyyyyy##.", "...#y##y#...", "....#..#....",
};

// Door: a click leaves through it (closed and grey, or open with the way out).
const char* const kVexilArtBadgeExitOff[] = {
    "#########", "#-------#", "#-#####-#", "#-#---#-#", "#-#---#-#", "#-#####-#", "#-----=-#",
    "#-#####-#", "#-#---#-#", "#-#---#-#", "#-#####-#", "#-------#", "#########",
};
const char* const kVexilArtBadgeExitOn[] = {
    "#########.....", "#wwwwwww#.....", "#w#####w#.....", "#w#www#w##....", "#w#www#w###...",
    "#w########g#..", "#wwww#ggggggg#", "#w########g#..", "#w#www#w###...", "#w#www#w##....",
    "#w#####w#.....", "#wwwwwww#.....", "#########.....",
};

// Speech bubble: a click talks to whom is under the pointer (empty, or with words in it).
const char* const kVexilArtBadgeTalkOff[] = {
    ".##########..", ".#---------#.", "#-----------#", "#-----------#", "#-----------#", "#-----------#",
    ".#---------#.", "..###--####..", "....#-#......", "....##.......", "....#........",
};
const char* const kVexilArtBadgeTalkOn[] = {
    ".##########..", ".#ooooooooo#.", "#ooooooooooo#", "#oobbobbobbo#", "#oobbobbobbo#", "#ooooooooooo#",
    ".#ooooooooo#.", "..###oo####..", "....#o#......", "....##.......", "....#........",
};

// A pointing cursor: the arrow with its fill colour, on a canvas of the given size, with an
// optional badge whose top left corner sits at (badgeX, badgeY).
struct VexilArrowCursor {
  const char* name;
  char fill;
  int32_t size;  // square canvas; 0 keeps the arrow's own size
  std::span<const char* const> badge;
  int32_t badgeX;
  int32_t badgeY;
};

// CURSOR_RESIZE_LL_UR: hot spot (7, 7).
const char* const kVexilArtCursorResizeLlUr[] = {
    "........######", "........#oooo#", "..........#oo#", ".........#o#o#", "........#o#.##",
    ".......#o#...#", "......#o#.....", ".....#o#......", "....#o#.......", "#..#o#........",
    "##.#o#........", "#o#o#.........", "#oo#..........", "#oooo#........", "######........",
};

// CURSOR_RESIZE_UL_LR: hot spot (6, 7).
const char* const kVexilArtCursorResizeUlLr[] = {
    "######........", "#oooo#........", "#oo#..........", "#o#o#.........", "##.#o#........",
    "#...#o#.......", ".....#o#......", "......#o#.....", ".......#o#....", "........#o#..#",
    "........#o#.##", ".........#o#o#", "..........#oo#", "........#oooo#", "........######",
};

// CURSOR_ROLLOVER: hot spot (4, 0).
const char* const kVexilArtCursorRollover[] = {
    "....##.........", "...#oo#........", "...#oo#........", "...#oo#........", "...#oo#........", "...#oo###......",
    "...#oo#oo##....", "...#oo#oo#o##..", ".#.#oo#oo#o#o#.", "#o##oo#oo#o#o#.", "#oo#oooooooooo#", "#ooooooooooooo#",
    ".#oooooooooooo#", ".#ooooooooooo#.", "..#oooooooooo#.", "...#ooooooooo#.", "...#oooooooo#..", "...##########..",
};

// CURSOR_SCROLL_ARROWS: hot spot (9, 10).
const char* const kVexilArtCursorScrollArrows[] = {
    ".........#.........", "........#o#........", ".......#ooo#.......", "......#ooooo#......", ".....#ooooooo#.....",
    "........#o#........", "....#...#o#...#....", "...##...#o#...##...", "..#o#...#o#...#o#..", ".#oo#####o#####oo#.",
    "#ooooooooooooooooo#", ".#oo#####o#####oo#.", "..#o#...#o#...#o#..", "...##...#o#...##...", "....#...#o#...#....",
    "........#o#........", ".....#ooooooo#.....", "......#ooooo#......", ".......#ooo#.......", "........#o#........",
    ".........#.........",
};

// CURSOR_WAIT: hot spot (6, 9).
const char* const kVexilArtCursorWait[] = {
    "##############", "#wwwwwwwwwwww#", "##############", ".#ssssssssss#.", ".#ssssssssss#.",
    "..#ssssssss#..", "...#ssssss#...", "....#ssss#....", ".....#ss#.....", "......##......",
    ".....#os#.....", "....#oso#.....", "...#oosoo#....", "..#ooosooo#...", ".#ooossssoo#..",
    ".#ossssssso#..", "##############", "#wwwwwwwwwwww#", "##############",
};

// Icon 107: a flagged sailing ship at sea.
const char* const kVexilArtIcon[] = {
    "...........#....................", "..........#y#rrrrrrrrr..........", "..........#w#rrrrrrr............",
    "..........#w#rrrrrrrrr..........", "..........#w##############......", "..........#w#oooooooooooo#......",
    "..........#w#oooooooooooo#......", "..........#w#oooooooooooo#......", "..........#w#oooooooooooo#......",
    "..........#w#yyyyyyyyyyyy#......", "..........#w#yyyyyyyyyyyy#......", "..........#w#yyyyyyyyyyyy#......",
    "..........#w#oooooooooooo#......", "..........#w#oooooooooooo#......", "..........#w#oooooooooooo#......",
    "..........#w#ooooooooooo#.......", "..........#w#oooooooooo#........", "..........#w#ooooooooo#.........",
    "..........#w###########.........", "..........#w#...................", "...##########################...",
    "....#wwwwwwwwwwwwwwwwwwwwww#....", ".....#wwwwwwwwwwwwwwwwwwww#.....", "......#wwwwwwwwwwwwwwwwww#......",
    ".......#wwwwwwwwwwwwwwww#.......", "bcccbbbbbcccbbbbbcccbbbbbcccbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    "bbbbbccbbbbbbccbbbbbbccbbbbbbccb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
};

const VexilCursorArt kVexilCursorArt[] = {
    {"CURSOR_JOYSTICK", kVexilArtCursorJoystick, 5, 3},
    {"CURSOR_MOUSELOOK", kVexilArtCursorMouselook, 9, 5},
    {"CURSOR_MOUSELOOK2", kVexilArtCursorMouselook2, 13, 5},
    {"CURSOR_RESIZE_LL_UR", kVexilArtCursorResizeLlUr, 7, 7},
    {"CURSOR_RESIZE_UL_LR", kVexilArtCursorResizeUlLr, 6, 7},
    {"CURSOR_ROLLOVER", kVexilArtCursorRollover, 4, 0},
    {"CURSOR_SCROLL_ARROWS", kVexilArtCursorScrollArrows, 9, 10},
    {"CURSOR_WAIT", kVexilArtCursorWait, 6, 9},
};

const VexilArrowCursor kVexilArrowCursors[] = {
    {"CURSOR_ACTION_OFF", 'o', 24, kVexilArtBadgeActionOff, 10, 10},
    {"CURSOR_ACTION_ON", 'o', 24, kVexilArtBadgeActionOn, 10, 10},
    {"CURSOR_EXIT_OFF", 'o', 24, kVexilArtBadgeExitOff, 11, 10},
    {"CURSOR_EXIT_ON", 'o', 24, kVexilArtBadgeExitOn, 10, 10},
    {"CURSOR_NORMAL", 'o', 0, {}, 0, 0},
    {"CURSOR_NORMAL_DEBUG", 'r', 0, {}, 0, 0},
    {"CURSOR_TALK_OFF", 'o', 24, kVexilArtBadgeTalkOff, 10, 11},
    {"CURSOR_TALK_ON", 'o', 24, kVexilArtBadgeTalkOn, 10, 11},
};

// The rows of a pointing cursor: the arrow first, then the badge's drawn pixels over it.
std::vector<std::string> vexilDrawArrowCursor(const VexilArrowCursor& cursor) {
  const std::span<const char* const> arrow = kVexilArtArrow;
  const size_t arrowWidth = std::string_view(arrow.front()).size();
  const size_t width = cursor.size > 0 ? static_cast<size_t>(cursor.size) : arrowWidth;
  const size_t height = cursor.size > 0 ? static_cast<size_t>(cursor.size) : arrow.size();
  std::vector<std::string> rows(height, std::string(width, '.'));
  for (size_t y = 0; y < arrow.size() && y < height; ++y) {
    const std::string_view line = arrow[y];
    for (size_t x = 0; x < line.size() && x < width; ++x) rows[y][x] = line[x] == 'o' ? cursor.fill : line[x];
  }
  for (size_t y = 0; y < cursor.badge.size(); ++y) {
    const std::string_view line = cursor.badge[y];
    for (size_t x = 0; x < line.size(); ++x) {
      const size_t cx = static_cast<size_t>(cursor.badgeX) + x;
      const size_t cy = static_cast<size_t>(cursor.badgeY) + y;
      if (line[x] != '.' && cy < height && cx < width) rows[cy][cx] = line[x];
    }
  }
  return rows;
}

const char* const kVexilCursorNames[] = {
    "CURSOR_ACTION_OFF",    "CURSOR_ACTION_ON",    "CURSOR_EXIT_OFF",     "CURSOR_EXIT_ON",
    "CURSOR_JOYSTICK",      "CURSOR_MOUSELOOK",    "CURSOR_MOUSELOOK2",   "CURSOR_NORMAL",
    "CURSOR_NORMAL_DEBUG",  "CURSOR_RESIZE_LL_UR", "CURSOR_RESIZE_UL_LR", "CURSOR_ROLLOVER",
    "CURSOR_SCROLL_ARROWS", "CURSOR_TALK_OFF",     "CURSOR_TALK_ON",      "CURSOR_WAIT",
};

// Carried with the image: in the table before any of the program's code runs.
struct VexilResourcesAtLoad {
  VexilResourcesAtLoad() { registerProgramResources(); }
} g_vexilResourcesAtLoad;

}  // namespace vexilResources

std::span<const char* const> programCursorNames() { return vexilResources::kVexilCursorNames; }

void registerProgramResources() {
  qplat::addStringResource(kResourceInitErrorHead, vexilResources::kVexilInitErrorHead);
  qplat::addStringResource(kResourceInitErrorTail, vexilResources::vexilInitErrorTail());
  qplat::addImageResource(qplat::ResourceKind::Icon, kResourceWindowIcon,
                          {vexilResources::kVexilArtIcon, vexilResources::kVexilArtPalette, 0, 0});
  for (const vexilResources::VexilCursorArt& art : vexilResources::kVexilCursorArt)
    qplat::addImageResource(qplat::ResourceKind::Cursor, art.name,
                            {art.rows, vexilResources::kVexilArtPalette, art.hotX, art.hotY});
  for (const vexilResources::VexilArrowCursor& cursor : vexilResources::kVexilArrowCursors) {
    const std::vector<std::string> rows = vexilResources::vexilDrawArrowCursor(cursor);
    std::vector<const char*> lines;
    for (const std::string& row : rows) lines.push_back(row.c_str());
    qplat::addImageResource(qplat::ResourceKind::Cursor, cursor.name, {lines, vexilResources::kVexilArtPalette, 0, 0});
  }
}

}  // namespace Zez::Qen
