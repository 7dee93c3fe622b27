#include "editing/FichiersRecents.h"

#include "foundation/NomsFichiers.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarManager.h"

void AjouterFichierRecent(TListeRecents& liste, const std::string& entree)
{
    // The path may be one of the entries moved below (a recent file opened
    // again from its item).
    const std::string chemin = entree;
    int place = -1;
    for (int i = 0; i < 3; ++i)
        if (liste[i] == chemin) {
            place = i;
            break;
        }
    if (place < 0) {
        liste[2] = liste[1];
        liste[1] = liste[0];
    } else {
        liste[place] = liste[0];
    }
    liste[0] = chemin;
}

void ListerFichiersRecents(toolbar::TzbBarManager* manager, const std::array<toolbar::TzbBarItem*, 3>& items,
                           const TListeRecents& liste)
{
    const bool verrou = manager && !manager->LockUpdate();
    if (verrou)
        manager->SetLockUpdate(true);
    for (int i = 0; i < 3; ++i) {
        toolbar::TzbBarItem* item = items[i];
        if (!item)
            continue;
        if (liste[i].empty()) {
            item->SetVisible(toolbar::ivNever);
        } else {
            // A "&" of a file name is shown, not taken as the item's accelerator.
            std::string caption;
            for (char c : FileNameCourt(liste[i]))
                caption += c == '&' ? std::string("&&") : std::string(1, c);
            item->SetCaption(caption);
            item->SetVisible(toolbar::ivAlways);
            item->SetEnabled(true);
        }
    }
    if (verrou)
        manager->SetLockUpdate(false);
}
