#pragma once
// A program's options file (GetFichierIni(FichierIniOptions)): read at
// start-up, written after the options dialog and at exit. Each program walks
// its own keys (TAccesIni); the file's other sections (the bar layout, the
// dialogs' stored values) are kept by the writer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "editing/AccesIni.h"

// Writes the keys `ecrire` walks, then the file.
void EcrireFichierOptions(const std::function<void(platform::TMemIniFile&)>& ecrire);
// Reads the file through `lire`. Without a file, `sansFichier` runs instead:
// it sets the defaults and writes the file at once.
void LireFichierOptions(const std::function<void(platform::TMemIniFile&)>& lire,
                        const std::function<void()>& sansFichier);

// The program's record in its options file through one walk over its keys,
// which the writer and the reader share so that they never disagree on a key.
template <class R>
void EcrireOptionsRecord(R& record, void (*parcourir)(TAccesIni&, R&))
{
    EcrireFichierOptions([&](platform::TMemIniFile& ini) {
        TAccesIni a{ini, false};
        parcourir(a, record);
    });
}
// What was read is brought into the dialog's ranges by `borner`. Without a
// file the record is reset by `raz` and `ecrire` writes the file at once.
template <class R>
void LireOptionsRecord(R& record, void (*parcourir)(TAccesIni&, R&), void (*borner)(R&), void (*raz)(R&),
                       void (*ecrire)())
{
    LireFichierOptions(
        [&](platform::TMemIniFile& ini) {
            TAccesIni a{ini, true};
            parcourir(a, record);
            borner(record);
        },
        [&] {
            raz(record);
            ecrire();
        });
}

// A value read from a hand-edited file brought into the range the dialog
// allows.
template <class T>
void BornerValeur(T& v, T min, T max)
{
    v = std::clamp(v, min, max);
}
// A colour that is no RGB value takes its default.
template <size_t N>
void BornerCouleurs(std::array<int32_t, N>& couleurs, const std::array<int32_t, N>& defaut)
{
    for (size_t i = 0; i < N; ++i)
        if (couleurs[i] < 0 || couleurs[i] > 0xFFFFFF)
            couleurs[i] = defaut[i];
}

// The two sections every options file begins with: the colours ("Couleur",
// "ncolor" 0, 1 ...) and the three recent files ("Old_Fichier", "ancien" 1 to 3).
template <size_t N>
void ParcourirCouleursRecents(TAccesIni& a, std::array<int32_t, N>& couleurs, const std::array<int32_t, N>& defaut,
                              std::array<std::string, 3>& recents, const std::array<std::string, 3>& recentsDefaut)
{
    for (size_t i = 0; i < N; ++i)
        a.I("Couleur", "ncolor" + std::to_string(i), couleurs[i], defaut[i]);
    for (size_t i = 0; i < recents.size(); ++i)
        a.S("Old_Fichier", "ancien" + std::to_string(i + 1), recents[i], recentsDefaut[i]);
}

// The keys the library editors' files begin with: the colours, the recent
// files, then in "Preference" the delete confirmation, the tooltips and the
// rulers.
template <class R>
void ParcourirDebutBibliotheque(TAccesIni& a, R& o, const R& d)
{
    ParcourirCouleursRecents(a, o.Couleur, d.Couleur, o.Liste, d.Liste);
    a.B("Preference", "confirmation", o.ConfirmerDelete, d.ConfirmerDelete);
    a.B("Preference", "hint", o.Hint, d.Hint);
    a.B("Preference", "regle", o.Regle, d.Regle);
}

// The automatic save and the numbered backup copies, under the same keys of
// "Preference" in the layout and schematic programs' files. The record's
// fields come as a std::tie in the order: minutes between saves, copies kept,
// automatic save, its confirmation, copies made, copies in their own folder.
template <class T, class D>
void ParcourirSauvegarde(TAccesIni& a, const T& o, const D& d)
{
    a.I("Preference", "bak_min", std::get<0>(o), std::get<0>(d));
    a.I("Preference", "bak_nom", std::get<1>(o), std::get<1>(d));
    a.B("Preference", "bak_auto", std::get<2>(o), std::get<2>(d));
    a.B("Preference", "bak_sauto", std::get<3>(o), std::get<3>(d));
    a.B("Preference", "bak_creer", std::get<4>(o), std::get<4>(d));
    a.B("Preference", "bak_userep", std::get<5>(o), std::get<5>(d));
}
// The minutes and the copies kept brought into the dialog's ranges.
template <class T>
void BornerSauvegarde(const T& o)
{
    BornerValeur(std::get<0>(o), 1, 60);
    BornerValeur(std::get<1>(o), 1, 10);
}

// The mouse options of the library editors, on their "Souris" page.
struct TOptionSouris {
    bool Zoom = true;        // "Sou_Zo": zoom keys and wheel centre on the mouse
    bool Relacher = true;    // "Sou_Re": the action menu opens at the cursor
    int32_t ActionWheel = 1; // "Sou_Aw": 0 none, 1 zoom, 2 scroll
    double KZoom = 1.1;      // "Sou_Kz"
};
inline void ParcourirSouris(TAccesIni& a, const char* section, TOptionSouris& o, const TOptionSouris& d)
{
    a.B(section, "Sou_Zo", o.Zoom, d.Zoom);
    a.B(section, "Sou_Re", o.Relacher, d.Relacher);
    a.I(section, "Sou_Aw", o.ActionWheel, d.ActionWheel);
    a.R(section, "Sou_Kz", o.KZoom, d.KZoom);
}

// The clipboard options of the library editors, on their "Menu Edition" page.
struct TOptionEdition {
    bool Confirmer = true;     // "edition1"
    bool NoirBlanc = false;    // "edition2"
    double CoefMulTrait = 1.0; // "edition4"
};
