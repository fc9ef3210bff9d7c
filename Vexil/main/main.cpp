// The client program.
#include "Vexil/app/VexilGraphics.h"
#include "Vexil/app/VexilStartup.h"

int main(int argc, char** argv) {
  Zez::Qen::useDisplayAndOpenGL();
  return Zez::Qen::vexilMain(argc, argv);
}
