#pragma once
// What every program does first, before its single-instance test: its title
// (what the other programs look for), the command line, Qt's own French
// texts for the standard dialogs, the message boxes, the printer, the help
// file and the icon of every window.
#include <string>

class QApplication;
class QIcon;

void PreparerApplication(QApplication& app, const std::string& titre, int argc, const char* const argv[]);

// The program's own icon (by its title), drawn from its SVG picture at the
// sizes window systems ask for; a null icon for an unknown title.
QIcon IconeProgramme(const std::string& titre);
