// fontbake <folder>: writes every sample bitmap font (a font file and its atlas image) into the
// folder. Run from the build: bin/fontbake data/data/fonts
#include "tools/fontbake/qenFontBake.h"

int main(int argc, char** argv) { return Zez::Qen::fontBakeMain(argc, argv); }
