#pragma once
// What every program does first, before its single-instance test: its title
// (what the other programs look for), the command line, Qt's own French
// texts for the standard dialogs, the message boxes, the printer and the
// help file.
#include <string>

class QApplication;

void PreparerApplication(QApplication& app, const std::string& titre, int argc, const char* const argv[]);
