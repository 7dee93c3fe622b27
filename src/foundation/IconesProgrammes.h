#pragma once
// The icons of the suite's four programs, kept here as small SVG pictures so
// that both the windows (through Qt) and the desktop entry that the file
// association writes use the same picture.
#include <string>

// The SVG picture of a program, by its name in any case ("PLAVIREX",
// "dravenel"...); empty for a name that is none of the four.
std::string IconeSvgProgramme(const std::string& programme);
