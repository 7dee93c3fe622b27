#pragma once
// The busy cursor as the message boxes see it: the cursors the program set
// over the whole application (the hourglass of a reading or a writing, a
// dragged button's shape) are taken off while a box waits for the user and
// put back, in the same order, once it is answered. The programs install it
// at start-up, with their message box.
namespace platform {

void InstallerOccupationCurseur();

} // namespace platform
