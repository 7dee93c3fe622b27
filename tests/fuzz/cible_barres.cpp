// The toolbar layout file ("_zbBar.ini"), read into a frame whose manager
// was built from a designed layout, as a program reads it at start; the
// layout read is then saved again.
#include "Cible.h"

#include <QApplication>
#include <cstdlib>

#include "toolbar/Cadre.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static QApplication* application = [] {
        fuzz::Dossier();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char nom[] = "fuzz_barres";
        static char* argv[] = {nom, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)application;
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree_zbBar.ini");
    essai::Cadre cadre;
    if (fuzz::Essayer([&] { cadre.manager->LoadFromIniFile(chemin); }))
        fuzz::Essayer([&] { cadre.manager->SaveToIniFile(fuzz::Dossier() + "/sortie_zbBar.ini"); });
    return 0;
}
