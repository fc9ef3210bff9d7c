// The client program.
#include "Vexil/app/VexilStartup.h"

int main(int argc, char** argv) { return Zez::Qen::vexilMain(argc, argv); }
