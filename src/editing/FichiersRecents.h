#pragma once
// The three most recent documents of a frame, most recent first, kept in the
// program's options and shown as the items "F1" .. "F3" of its File menu.
#include <array>
#include <string>

namespace toolbar {
class TzbBarItem;
class TzbBarManager;
}

using TListeRecents = std::array<std::string, 3>;

// A path not in the list pushes the others down (the third goes) and becomes
// the first; a path already there becomes the first and the former first takes
// its place. A path is there when an entry names the same file, as one window
// holds one file (MemeFichier): through a symbolic link, a hard link, "./" or
// "..", or, for a file that does not exist, the same path once "." and ".."
// are taken out. The list then keeps the path as given this time, the name
// the user chose last (the first entry is always the path just added); an
// older list that named one file twice keeps only its first mention. Two
// names that differ only in case are two files, unless the disk makes them one.
void AjouterFichierRecent(TListeRecents& liste, const std::string& chemin);

// Shows each non-empty entry on its item, captioned with the shortened path,
// visible and enabled; hides the items of empty entries. Under the manager's
// update lock.
void ListerFichiersRecents(toolbar::TzbBarManager* manager, const std::array<toolbar::TzbBarItem*, 3>& items,
                           const TListeRecents& liste);
