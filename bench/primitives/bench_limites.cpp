// The journal and the settings files at their limits, each read in a fresh
// process as a program pays it: peak memory and processor time.
//   journal: an import's report of n lines naming no available footprint,
//            written line by line into the journal window, then shown, until
//            the event loop is idle;
//   options: a program's options file of 16 MiB, its "Preference" section
//            all empty entries ("="), read and its keys looked up, then
//            written back as the frame's close writes it (refused when the
//            text written would pass the limit).
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../MesurePic.h"
#include "platform/Erreurs.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "platform/StylePolice.h"
#include "primitives/widgets/dialjournal.h"

namespace {

enum Lecteur { Journal = 0, Options = 1 };

std::string Dossier()
{
    const auto d = std::filesystem::temp_directory_path() / ("banc_limites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
}

std::string FichierLignes(size_t n)
{
    const std::string chemin = Dossier() + "/lignes_" + std::to_string(n) + ".txt";
    std::ofstream f(chemin, std::ios::binary);
    for (size_t i = 0; i < n; ++i)
        f << "R" << i << " : MODULE" << i << "-->NON DISPONIBLE\n";
    return chemin;
}

// Exactly at the limit of a settings file.
std::string FichierOptions()
{
    const std::string chemin = Dossier() + "/plavirex_option.ini";
    std::string t = "[Couleur]\r\nncolor0=255\r\n[Preference]\r\n";
    while (t.size() + 3 <= platform::TailleListeMax) t += "=\r\n";
    t.resize(platform::TailleListeMax, '\n');
    std::ofstream(chemin, std::ios::binary) << t;
    return chemin;
}

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_primitives";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void Prechauffer(int lecteur)
{
    if (lecteur != Journal) return;
    Application();
    TJournal j;
    j.Texte("essai", CouleurJournalRouge, fsBold);
    j.show();
    QApplication::processEvents();
}

bool Lire(const std::string& chemin, int lecteur)
{
    if (lecteur == Journal) {
        auto journal = std::make_unique<TJournal>();
        TJournal* j = journal.get();
        j->resize(367, 324);
        j->show();
        j->EffacerTout();
        j->SetEnTete("PLAVIREX", "Importation netlist");
        std::ifstream f(chemin, std::ios::binary);
        for (std::string l; std::getline(f, l);)
            j->Texte(l, CouleurJournalRouge);
        j->StopTime();
        j->AfficherFin();
        j->Afficher();
        // Until idle: what the window still has to do once the lines are in.
        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
        QApplication::exec();
        return j->NombreLignes() > 0;
    }
    platform::TMemIniFile ini(chemin);
    int32_t somme = 0;
    for (int i = 0; i < 200; ++i)
        somme += ini.ReadInteger("Preference", "cle" + std::to_string(i), i);
    try {
        ini.UpdateFile();
    } catch (const platform::EFileError&) {
        // Written back it would pass the limit: refused, as the program says.
    }
    return somme > 0;
}

void BM_Enfant(benchmark::State& state)
{
    for (auto _ : state) pic::LireEnfant(Prechauffer, Lire);
}
BENCHMARK(BM_Enfant)->Iterations(1);

void BM_Journal(benchmark::State& state)
{
    const std::string chemin = FichierLignes(size_t(state.range(0)));
    pic::Compter(state, "BM_Enfant", Journal, chemin);
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_Journal)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_OptionsVides(benchmark::State& state)
{
    const std::string chemin = FichierOptions();
    pic::Compter(state, "BM_Enfant", Options, chemin);
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_OptionsVides)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
