#include "Vexil/app/VexilResources.h"

#include <string>

#include "Vexil/app/VexilFailures.h"
#include "platform/os/ModuleResources.h"

namespace Zez::Qen {

namespace {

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
    {'.', 0x00000000}, {'#', 0x000000FF}, {'o', 0xFFFFFFFF}, {'-', 0xB0B0B0FF},
    {'=', 0x606060FF}, {'r', 0xD02020FF}, {'g', 0x20A040FF}, {'y', 0xF0C030FF},
    {'b', 0x3060C0FF}, {'w', 0x8B5A2BFF}, {'s', 0xE8D080FF}, {'c', 0x80C8F0FF},
};

struct VexilCursorArt {
  const char* name;
  std::span<const char* const> rows;
  int32_t hotX;
  int32_t hotY;
};

// Arrow cursors point with the arrow's tip; the badge beside it says what a click does.
// Cursors for moving, resizing, looking and waiting take the picture's centre.

// CURSOR_ACTION_OFF: hot spot (0, 0).
const char* const kVexilArtCursorActionOff[] = {
    "##......................",
    "#o##....................",
    "#ooo##..................",
    "#ooooo##................",
    "#ooooooo##..............",
    "#ooooooooo#.............",
    "#ooooooo##..............",
    "#oooooo#................",
    "#ooooooo#...............",
    "#ooo#oooo#..............",
    "#oo#.#oooo#...#..#......",
    "#o#...#oooo#.#-##-#.....",
    "##.....#ooo##------##...",
    "........#o#----------#..",
    ".........#.#---##---#...",
    "..........#---#..#---#..",
    "..........#---#..#---#..",
    "...........#---##---#...",
    "..........#----------#..",
    "...........##------##...",
    ".............#-##-#.....",
    "..............#..#......",
    "........................",
    "........................",
};

// CURSOR_ACTION_ON: hot spot (0, 0).
const char* const kVexilArtCursorActionOn[] = {
    "##......................",
    "#o##....................",
    "#ooo##..................",
    "#ooooo##................",
    "#ooooooo##..............",
    "#ooooooooo#.............",
    "#ooooooo##..............",
    "#oooooo#................",
    "#ooooooo#...............",
    "#ooo#oooo#..............",
    "#oo#.#oooo#...#..#......",
    "#o#...#oooo#.#y##y#.....",
    "##.....#ooo##yyyyyy##...",
    "........#o#yyyyyyyyyy#..",
    ".........#.#yyy##yyy#...",
    "..........#yyy#..#yyy#..",
    "..........#yyy#..#yyy#..",
    "...........#yyy##yyy#...",
    "..........#yyyyyyyyyy#..",
    "...........##yyyyyy##...",
    ".............#y##y#.....",
    "..............#..#......",
    "........................",
    "........................",
};

// CURSOR_EXIT_OFF: hot spot (0, 0).
const char* const kVexilArtCursorExitOff[] = {
    "##......................",
    "#o##....................",
    "#ooo##..................",
    "#ooooo##................",
    "#ooooooo##..............",
    "#ooooooooo#.............",
    "#ooooooo##..............",
    "#oooooo#................",
    "#ooooooo#...............",
    "#ooo#oooo#..............",
    "#oo#.#oooo##########....",
    "#o#...#oooo#-------#....",
    "##.....#ooo#-#####-#....",
    "........#o##-#---#-#....",
    ".........#.#-#---#-#....",
    "...........#-#####-#....",
    "...........#-----=-#....",
    "...........#-#####-#....",
    "...........#-#---#-#....",
    "...........#-#---#-#....",
    "...........#-#####-#....",
    "...........#-------#....",
    "...........#########....",
    "........................",
};

// CURSOR_EXIT_ON: hot spot (0, 0).
const char* const kVexilArtCursorExitOn[] = {
    "##......................",
    "#o##....................",
    "#ooo##..................",
    "#ooooo##................",
    "#ooooooo##..............",
    "#ooooooooo#.............",
    "#ooooooo##..............",
    "#oooooo#................",
    "#ooooooo#...............",
    "#ooo#oooo#..............",
    "#oo#.#oooo#########.....",
    "#o#...#ooo#wwwwwww#.....",
    "##.....#oo#w#####w#.....",
    "........#o#w#www#w##....",
    ".........##w#www#w###...",
    "..........#w########g#..",
    "..........#wwww#ggggggg#",
    "..........#w########g#..",
    "..........#w#www#w###...",
    "..........#w#www#w##....",
    "..........#w#####w#.....",
    "..........#wwwwwww#.....",
    "..........#########.....",
    "........................",
};

// CURSOR_JOYSTICK: hot spot (5, 3).
const char* const kVexilArtCursorJoystick[] = {
    "....####....",
    "...#rrrr#...",
    "..#rroorr#..",
    "..#rorrrr#..",
    "..#rrrrrr#..",
    "...#rrrr#...",
    "....####....",
    ".....##.....",
    ".....##.....",
    ".....##.....",
    ".....##.....",
    ".....##.....",
    "..########..",
    ".#========#.",
    "#==========#",
    "#==#====r==#",
    "#==========#",
    "############",
};

// CURSOR_MOUSELOOK: hot spot (9, 5).
const char* const kVexilArtCursorMouselook[] = {
    "......#######......",
    "....##ooooooo##....",
    "..##ooo#####ooo##..",
    ".#ooo##bbbbb##ooo#.",
    "#ooo#bbb###bbb#ooo#",
    "#ooo#bb#####bb#ooo#",
    "#ooo#bbb###bbb#ooo#",
    ".#ooo##bbbbb##ooo#.",
    "..##ooo#####ooo##..",
    "....##ooooooo##....",
    "......#######......",
};

// CURSOR_MOUSELOOK2: hot spot (13, 5).
const char* const kVexilArtCursorMouselook2[] = {
    "..........#######..........",
    "........##ooooooo##........",
    "...#..##ooo#####ooo##..#...",
    "..##.#ooo##bbbbb##ooo#.##..",
    ".#o##ooo#bbb###bbb#ooo##o#.",
    "#oo##ooo#bb#####bb#ooo##oo#",
    ".#o##ooo#bbb###bbb#ooo##o#.",
    "..##.#ooo##bbbbb##ooo#.##..",
    "...#..##ooo#####ooo##..#...",
    "........##ooooooo##........",
    "..........#######..........",
};

// CURSOR_NORMAL: hot spot (0, 0).
const char* const kVexilArtCursorNormal[] = {
    "##..........",
    "#o##........",
    "#ooo##......",
    "#ooooo##....",
    "#ooooooo##..",
    "#ooooooooo#.",
    "#ooooooo##..",
    "#oooooo#....",
    "#ooooooo#...",
    "#ooo#oooo#..",
    "#oo#.#oooo#.",
    "#o#...#oooo#",
    "##.....#ooo#",
    "........#o#.",
    ".........#..",
};

// CURSOR_NORMAL_DEBUG: hot spot (0, 0).
const char* const kVexilArtCursorNormalDebug[] = {
    "##..........",
    "#r##........",
    "#rrr##......",
    "#rrrrr##....",
    "#rrrrrrr##..",
    "#rrrrrrrrr#.",
    "#rrrrrrr##..",
    "#rrrrrr#....",
    "#rrrrrrr#...",
    "#rrr#rrrr#..",
    "#rr#.#rrrr#.",
    "#r#...#rrrr#",
    "##.....#rrr#",
    "........#r#.",
    ".........#..",
};

// CURSOR_RESIZE_LL_UR: hot spot (7, 7).
const char* const kVexilArtCursorResizeLlUr[] = {
    "........######",
    "........#oooo#",
    "..........#oo#",
    ".........#o#o#",
    "........#o#.##",
    ".......#o#...#",
    "......#o#.....",
    ".....#o#......",
    "....#o#.......",
    "#..#o#........",
    "##.#o#........",
    "#o#o#.........",
    "#oo#..........",
    "#oooo#........",
    "######........",
};

// CURSOR_RESIZE_UL_LR: hot spot (6, 7).
const char* const kVexilArtCursorResizeUlLr[] = {
    "######........",
    "#oooo#........",
    "#oo#..........",
    "#o#o#.........",
    "##.#o#........",
    "#...#o#.......",
    ".....#o#......",
    "......#o#.....",
    ".......#o#....",
    "........#o#..#",
    "........#o#.##",
    ".........#o#o#",
    "..........#oo#",
    "........#oooo#",
    "........######",
};

// CURSOR_ROLLOVER: hot spot (4, 0).
const char* const kVexilArtCursorRollover[] = {
    "....##.........",
    "...#oo#........",
    "...#oo#........",
    "...#oo#........",
    "...#oo#........",
    "...#oo###......",
    "...#oo#oo##....",
    "...#oo#oo#o##..",
    ".#.#oo#oo#o#o#.",
    "#o##oo#oo#o#o#.",
    "#oo#oooooooooo#",
    "#ooooooooooooo#",
    ".#oooooooooooo#",
    ".#ooooooooooo#.",
    "..#oooooooooo#.",
    "...#ooooooooo#.",
    "...#oooooooo#..",
    "...##########..",
};

// CURSOR_SCROLL_ARROWS: hot spot (9, 10).
const char* const kVexilArtCursorScrollArrows[] = {
    ".........#.........",
    "........#o#........",
    ".......#ooo#.......",
    "......#ooooo#......",
    ".....#ooooooo#.....",
    "........#o#........",
    "....#...#o#...#....",
    "...##...#o#...##...",
    "..#o#...#o#...#o#..",
    ".#oo#####o#####oo#.",
    "#ooooooooooooooooo#",
    ".#oo#####o#####oo#.",
    "..#o#...#o#...#o#..",
    "...##...#o#...##...",
    "....#...#o#...#....",
    "........#o#........",
    ".....#ooooooo#.....",
    "......#ooooo#......",
    ".......#ooo#.......",
    "........#o#........",
    ".........#.........",
};

// CURSOR_TALK_OFF: hot spot (0, 0).
const char* const kVexilArtCursorTalkOff[] = {
    "##......................",
    "#o##....................",
    "#ooo##..................",
    "#ooooo##................",
    "#ooooooo##..............",
    "#ooooooooo#.............",
    "#ooooooo##..............",
    "#oooooo#................",
    "#ooooooo#...............",
    "#ooo#oooo#..............",
    "#oo#.#oooo#.............",
    "#o#...#oooo##########...",
    "##.....#ooo#---------#..",
    "........#o#-----------#.",
    ".........##-----------#.",
    "..........#-----------#.",
    "..........#-----------#.",
    "...........#---------#..",
    "............###--####...",
    "..............#-#.......",
    "..............##........",
    "..............#.........",
    "........................",
    "........................",
};

// CURSOR_TALK_ON: hot spot (0, 0).
const char* const kVexilArtCursorTalkOn[] = {
    "##......................",
    "#o##....................",
    "#ooo##..................",
    "#ooooo##................",
    "#ooooooo##..............",
    "#ooooooooo#.............",
    "#ooooooo##..............",
    "#oooooo#................",
    "#ooooooo#...............",
    "#ooo#oooo#..............",
    "#oo#.#oooo#.............",
    "#o#...#oooo##########...",
    "##.....#ooo#ooooooooo#..",
    "........#o#ooooooooooo#.",
    ".........##oobbobbobbo#.",
    "..........#oobbobbobbo#.",
    "..........#ooooooooooo#.",
    "...........#ooooooooo#..",
    "............###oo####...",
    "..............#o#.......",
    "..............##........",
    "..............#.........",
    "........................",
    "........................",
};

// CURSOR_WAIT: hot spot (6, 9).
const char* const kVexilArtCursorWait[] = {
    "##############",
    "#wwwwwwwwwwww#",
    "##############",
    ".#ssssssssss#.",
    ".#ssssssssss#.",
    "..#ssssssss#..",
    "...#ssssss#...",
    "....#ssss#....",
    ".....#ss#.....",
    "......##......",
    ".....#os#.....",
    "....#oso#.....",
    "...#oosoo#....",
    "..#ooosooo#...",
    ".#ooossssoo#..",
    ".#ossssssso#..",
    "##############",
    "#wwwwwwwwwwww#",
    "##############",
};

// Icon 107: a flagged sailing ship at sea.
const char* const kVexilArtIcon[] = {
    "...........#....................",
    "..........#y#rrrrrrrrr..........",
    "..........#w#rrrrrrr............",
    "..........#w#rrrrrrrrr..........",
    "..........#w##############......",
    "..........#w#oooooooooooo#......",
    "..........#w#oooooooooooo#......",
    "..........#w#oooooooooooo#......",
    "..........#w#oooooooooooo#......",
    "..........#w#yyyyyyyyyyyy#......",
    "..........#w#yyyyyyyyyyyy#......",
    "..........#w#yyyyyyyyyyyy#......",
    "..........#w#oooooooooooo#......",
    "..........#w#oooooooooooo#......",
    "..........#w#oooooooooooo#......",
    "..........#w#ooooooooooo#.......",
    "..........#w#oooooooooo#........",
    "..........#w#ooooooooo#.........",
    "..........#w###########.........",
    "..........#w#...................",
    "...##########################...",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    ".....#wwwwwwwwwwwwwwwwwwww#.....",
    "......#wwwwwwwwwwwwwwwwww#......",
    ".......#wwwwwwwwwwwwwwww#.......",
    "bcccbbbbbcccbbbbbcccbbbbbcccbbbb",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    "bbbbbccbbbbbbccbbbbbbccbbbbbbccb",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
};

const VexilCursorArt kVexilCursorArt[] = {
    {"CURSOR_ACTION_OFF", kVexilArtCursorActionOff, 0, 0},
    {"CURSOR_ACTION_ON", kVexilArtCursorActionOn, 0, 0},
    {"CURSOR_EXIT_OFF", kVexilArtCursorExitOff, 0, 0},
    {"CURSOR_EXIT_ON", kVexilArtCursorExitOn, 0, 0},
    {"CURSOR_JOYSTICK", kVexilArtCursorJoystick, 5, 3},
    {"CURSOR_MOUSELOOK", kVexilArtCursorMouselook, 9, 5},
    {"CURSOR_MOUSELOOK2", kVexilArtCursorMouselook2, 13, 5},
    {"CURSOR_NORMAL", kVexilArtCursorNormal, 0, 0},
    {"CURSOR_NORMAL_DEBUG", kVexilArtCursorNormalDebug, 0, 0},
    {"CURSOR_RESIZE_LL_UR", kVexilArtCursorResizeLlUr, 7, 7},
    {"CURSOR_RESIZE_UL_LR", kVexilArtCursorResizeUlLr, 6, 7},
    {"CURSOR_ROLLOVER", kVexilArtCursorRollover, 4, 0},
    {"CURSOR_SCROLL_ARROWS", kVexilArtCursorScrollArrows, 9, 10},
    {"CURSOR_TALK_OFF", kVexilArtCursorTalkOff, 0, 0},
    {"CURSOR_TALK_ON", kVexilArtCursorTalkOn, 0, 0},
    {"CURSOR_WAIT", kVexilArtCursorWait, 6, 9},
};

const char* const kVexilCursorNames[] = {
    "CURSOR_ACTION_OFF",   "CURSOR_ACTION_ON",    "CURSOR_EXIT_OFF",      "CURSOR_EXIT_ON",
    "CURSOR_JOYSTICK",     "CURSOR_MOUSELOOK",    "CURSOR_MOUSELOOK2",    "CURSOR_NORMAL",
    "CURSOR_NORMAL_DEBUG", "CURSOR_RESIZE_LL_UR", "CURSOR_RESIZE_UL_LR",  "CURSOR_ROLLOVER",
    "CURSOR_SCROLL_ARROWS", "CURSOR_TALK_OFF",    "CURSOR_TALK_ON",       "CURSOR_WAIT",
};

// Carried with the image: in the table before any of the program's code runs.
struct VexilResourcesAtLoad {
  VexilResourcesAtLoad() { registerProgramResources(); }
} g_vexilResourcesAtLoad;

}  // namespace

std::span<const char* const> programCursorNames() { return kVexilCursorNames; }

void registerProgramResources() {
  qplat::addStringResource(kResourceInitErrorHead, kVexilInitErrorHead);
  qplat::addStringResource(kResourceInitErrorTail, vexilInitErrorTail());
  qplat::addImageResource(qplat::ResourceKind::Icon, kResourceWindowIcon,
                          {kVexilArtIcon, kVexilArtPalette, 0, 0});
  for (const VexilCursorArt& art : kVexilCursorArt)
    qplat::addImageResource(qplat::ResourceKind::Cursor, art.name,
                            {art.rows, kVexilArtPalette, art.hotX, art.hotY});
}

}  // namespace Zez::Qen
