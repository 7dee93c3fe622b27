#include "editing/FichiersRecents.h"

#include <algorithm>

#include "editing/IdentiteFichier.h"
#include "foundation/NomsFichiers.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarManager.h"

void AjouterFichierRecent(TListeRecents& liste, const std::string& entree)
{
    // The path may be one of the entries moved below (a recent file opened
    // again from its item).
    const std::string chemin = entree;
    const auto meme = [](const std::string& a, const std::string& b) { return a == b || MemeFichier(a, b); };
    // One entry a file: a list written before names were compared as files
    // may hold one twice, and would keep a place from another document.
    TListeRecents uniques;
    size_t n = 0;
    for (const std::string& e : liste)
        if (!e.empty()
            && std::none_of(uniques.begin(), uniques.begin() + n, [&](const std::string& u) { return meme(u, e); }))
            uniques[n++] = e;
    liste = uniques;
    int place = -1;
    for (int i = 0; i < 3; ++i)
        if (!liste[i].empty() && meme(liste[i], chemin)) {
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
