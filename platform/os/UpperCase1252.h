#pragma once
// Upper case by the Windows-1252 table, whatever the locale (the companion of the compares in
// Crt.h): ASCII letters and the code page's accented letters (0xE0-0xFE but 0xF7; 0x9A, 0x9C,
// 0x9E and 0xFF) take their capitals; every other byte stays. Null gives "".
#include <string>

namespace qplat {

unsigned char toUpper1252(unsigned char c);
std::string _strupr1252(const char* text);

}  // namespace qplat
