// Boards and footprints at the size limit of their file (48 MiB), made of
// as many of one small object as the file holds: empty component blocks or
// ground-plane blocks, track segments, connections, board borders, texts,
// pictures, the pads or outline segments of one component, the pieces of
// the main ground plane; and a Calay netlist of as many components as a
// board may hold, and of a million. Each is read (or imported) once in a
// fresh process, as the program that opens it does.
//
// The counters are those of bench/MesurePic.h: the peak memory must stay
// within 1 GB and the processor time within 10 s on a quiet core; "refuse"
// is 1 when the file was refused (as it must be beyond the bounds of a
// board). BANC_PIC_DIRE=1 in the environment shows why.
//
// Run: build/bin/bench_layout --benchmark_filter='BM_(Limite|ImportLimite)/'
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../MesurePic.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"

namespace {

namespace fs = std::filesystem;

// Windows-1252 bytes of the section marks and the field separator.
const std::string Marque = "\xA4", Sep = "\xB7";

std::string Entete(const std::string& nom) { return Marque + nom + Marque; }

std::string Champs(const std::vector<std::string>& champs)
{
    std::string l;
    for (const std::string& c : champs) l += c + Sep;
    return l;
}

std::vector<std::string> TeteTypon()
{
    return {"<< Zoduv Plavirex >>",
            Entete("#Version"),
            Champs({"5", "2"}),
            Champs({"Varnosti Labs", "Varnosti"}),
            Champs({"V5.2 Win. 95,98,Me,XP,NT4,2000"}),
            Entete("#Zoduv"),
            Champs({"2032", "2032"}),
            Entete("#Feuille"),
            Champs({"21000", "29700", "0", "0", "0", "0", "0", "0", "PLAVIREX", "arial", "500", "0", "0", "4", "0", "0"}),
            Entete("#BMPFond"),
            Champs({"", "0", "0", "0", "0", "0"})};
}

std::vector<std::string> TeteComposant()
{
    return {"<< Composant Plavirex >>", Entete("#Version"), Champs({"5", "2"}), Champs({"Varnosti Labs", "Varnosti"}),
            Champs({"V5.2"})};
}

enum class TLecteur { Typon, Composant };

// A file: its first lines, the lines of its k-th object, its last lines;
// numbered blocks carry their count in the first lines, where "{N}" stands.
struct TFormeLimite {
    const char* nom;
    TLecteur lecteur;
    std::vector<std::string> tete;
    std::function<std::vector<std::string>(int64_t)> objet;
    std::vector<std::string> fin;
    bool compte = false; // "{N}" in tete is the count of objects
};

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Ligne(const std::string& l) { return {l}; }

const std::string Pad = Champs({"0", "0", "1", "0", "0", "", "0", "3", "1", "160", "160", "0", "160", "160", "0", "80",
                                "80", "0", "0", "0", "0", "0"});
const std::string Contour = Champs({"0", "0", "1", "1", "1", "0", "0", "0", "0"});
const std::vector<std::string> PlanPrincipal = {
    Entete("#PlanMassePrincipal"), Entete("#PMAutre"), Champs({"0", "1", "40", "100", "1", "0", ""}),
    Champs({"4", "0", "1000", "1000", "7000", "1000", "7000", "5000", "1000", "5000"})};

const std::vector<TFormeLimite>& Formes()
{
    static const std::vector<TFormeLimite> formes = [] {
        const auto t = TeteTypon();
        const std::vector<std::string> fin = {Entete("#FIN")}, fin2 = {Entete("#FIN"), Entete("#FIN")};
        auto section = [&](const char* nom, const char* section, std::string ligne) {
            return TFormeLimite{nom, TLecteur::Typon, Plus(t, {Entete(section)}),
                                [ligne](int64_t) { return Ligne(ligne); }, fin};
        };
        auto unComposant = [&](const char* section) {
            return Plus(t, {Entete("#NombreComposant"), Champs({"1"}), Entete("#Composant" + Sep + "0"),
                            Entete(section)});
        };
        return std::vector<TFormeLimite>{
            {"composants_vides", TLecteur::Typon, Plus(t, {Entete("#NombreComposant"), "{N}"}),
             [](int64_t k) {
                 return std::vector<std::string>{Entete("#Composant" + Sep + std::to_string(k)), Entete("#FIN")};
             },
             fin, true},
            {"plans_vides", TLecteur::Typon, Plus(t, {Entete("#NombrePMasse"), "{N}"}),
             [](int64_t k) {
                 return std::vector<std::string>{Entete("#PlanMasse" + Sep + std::to_string(k)), Entete("#FIN")};
             },
             fin, true},
            section("segments", "#Segment", Champs({"0", "0", "1", "1", "0", "0", "0", "1"})),
            section("guides", "#Guide", Champs({"0", "0", "1", "1", "0", "0", "1", "1", "1", "3", "2", "1", "3"})),
            section("bordures", "#Bordure", Champs({"0", "0", "1", "1"})),
            section("textes", "#Texte", Champs({"0", "0", "a", "arial", "300", "0", "0", "0", "0", "0", "3", "1"})),
            section("logos", "#Logo", Champs({"0", "0", "100", "100", "", "1", "1000", "3"})),
            {"pastilles", TLecteur::Typon, unComposant("#Pastille"), [](int64_t) { return Ligne(Pad); }, fin2},
            {"contours", TLecteur::Typon, unComposant("#Contour"), [](int64_t) { return Ligne(Contour); }, fin2},
            {"plan_segments", TLecteur::Typon, Plus(Plus(t, PlanPrincipal), {Entete("#PMSegment")}),
             [](int64_t) { return Ligne(Champs({"0", "0", "1", "1", "0", "1", "0"})); }, fin2},
            {"plan_pastilles", TLecteur::Typon, Plus(Plus(t, PlanPrincipal), {Entete("#PMPastille")}),
             [](int64_t) { return Ligne(Champs({"0", "0", "80", "80", "0", "100", "100", "0", "0", "0", "0"})); }, fin2},
            {"cps_pastilles", TLecteur::Composant, Plus(TeteComposant(), {Entete("#Pastille")}),
             [](int64_t) { return Ligne(Pad); }, fin},
            {"cps_contours", TLecteur::Composant, Plus(TeteComposant(), {Entete("#Contour")}),
             [](int64_t) { return Ligne(Contour); }, fin},
        };
    }();
    return formes;
}

uint64_t Taille(const std::vector<std::string>& lignes)
{
    uint64_t n = 0;
    for (const std::string& l : lignes) n += l.size() + 2;
    return n;
}

// Writes the shape at exactly the document limit: as many objects as fit,
// then a section no reader knows with one line of what is left over.
void Generer(const TFormeLimite& forme, const std::string& chemin)
{
    const uint64_t limite = platform::TailleDocumentMax;
    // A section of filler needs its header, its line end and a few bytes.
    const uint64_t bourrage = Taille({Entete("#Bourrage"), ""}) + 16;
    const uint64_t fixe = Taille(forme.tete) + Taille(forme.fin) + bourrage + (forme.compte ? 12 : 0);
    // How many objects fit, counted first so that a count can head them.
    int64_t n = 0;
    for (uint64_t t = fixe;; ++n) {
        const uint64_t u = Taille(forme.objet(n));
        if (t + u > limite) break;
        t += u;
    }
    std::vector<std::string> tete = forme.tete;
    for (std::string& l : tete)
        if (l == "{N}") l = Champs({std::to_string(n)});
    std::string octets;
    octets.reserve(limite);
    auto ecrire = [&](const std::vector<std::string>& lignes) {
        for (const std::string& l : lignes) octets += l + "\r\n";
    };
    ecrire(tete);
    for (int64_t k = 0; k < n; ++k) ecrire(forme.objet(k));
    const uint64_t reste = limite - octets.size() - Taille(forme.fin) - Taille({Entete("#Bourrage"), ""});
    ecrire({Entete("#Bourrage"), std::string(reste, 'a')});
    ecrire(forme.fin);
    if (octets.size() != limite) std::abort();
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f || std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) std::abort();
    std::fclose(f);
}

// ---- The Calay netlist: as many two-pad resistors of one footprint, each
// joined to the next by a net.

const int LecteurImport = 10;

// The footprint folder, the ".cmp" and the ".net" of n components in dossier;
// gives the ".cmp".
std::string GenererCalay(const fs::path& dossier, int64_t n)
{
    fs::create_directories(dossier / "emp" / "discrets");
    std::string emp;
    for (const std::string& l : Plus(TeteComposant(),
                                     {Entete("#Autre"), Champs({"0", "0"}),
                                      Champs({"0", "3", "0", "100", "", "RES", "R", "0", "", "", "", "0"}),
                                      Champs({"Nom", "0", "-300", "1", "0", "arial", "300", "0", "0", "0", "0"}),
                                      Champs({"Valeur", "0", "-600", "1", "0", "arial", "300", "0", "0", "0", "0"}),
                                      Champs({"", "0", "-900", "1", "0", "arial", "300", "0", "0", "0", "0"}),
                                      Champs({"", "0", "-1200", "1", "0", "arial", "300", "0", "0", "0", "0"}),
                                      Entete("#Pastille"),
                                      Champs({"0", "0", "1", "0", "0", "", "0", "3", "1", "160", "160", "0", "160",
                                              "160", "0", "80", "80", "0", "0", "0", "0", "0"}),
                                      Champs({"1016", "0", "2", "0", "0", "", "0", "3", "1", "160", "160", "0", "160",
                                              "160", "0", "80", "80", "0", "0", "0", "0", "0"}),
                                      Entete("#FIN")}))
        emp += l + "\r\n";
    std::string cmp, net;
    for (int64_t k = 0; k < n; ++k) {
        cmp += "10k\tR" + std::to_string(k) + "\tR\r\n";
        if (k + 1 < n) net += "/N" + std::to_string(k) + "\tR" + std::to_string(k) + "(2) R" + std::to_string(k + 1) + "(1);\r\n";
    }
    for (const auto& [nom, octets] : {std::pair{"emp/discrets/R.cps", &emp}, std::pair{"essai.cmp", &cmp},
                                      std::pair{"essai.net", &net}}) {
        std::FILE* f = std::fopen((dossier / nom).string().c_str(), "wb");
        if (!f || std::fwrite(octets->data(), 1, octets->size(), f) != octets->size()) std::abort();
        std::fclose(f);
    }
    return (dossier / "essai.cmp").string();
}

// Imports the Calay pair beside cmp into a new board, as the import dialog does.
bool Importer(const std::string& cmp)
{
    const fs::path dossier = fs::path(cmp).parent_path();
    OptionDossier.PV_RepEmp1 = (dossier / "emp").string();
    OptionDossier.PV_RepEmp2.clear();
    TTypon t;
    TImportNetlist i;
    i.Zoduv = &t;
    i.Format = 0;
    i.Fichier1 = cmp;
    i.Fichier2 = (dossier / "essai.net").string();
    // What went wrong is told in the journal, shown with BANC_PIC_DIRE.
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    const bool ok = i.Importer();
    if (!ok && std::getenv("BANC_PIC_DIRE"))
        for (const auto& l : journal.Lignes) std::fprintf(stderr, "%s\n", l.Texte.c_str());
    return ok;
}

// Reads the file as the program that opens it does; false when it is refused.
bool Lire(const char* chemin, int lecteur)
{
    try {
        if (lecteur == LecteurImport) return Importer(chemin);
        if (lecteur == int(TLecteur::Typon)) return TTypon::Ouvrir(chemin) != nullptr;
        TComposant c;
        c.LireFichier(chemin);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return false;
}

// Run in a process of its own (see pic::Mesurer): a small board, footprint or
// import first brings the reading's code in.
void BM_LimiteSeule(benchmark::State& state)
{
    for (auto _ : state)
        pic::LireEnfant(
            [](int lecteur) {
                const fs::path petit = fs::temp_directory_path() / ("bench_limite_petit_" + std::to_string(::getpid()));
                if (lecteur == LecteurImport) {
                    Importer(GenererCalay(petit, 3));
                } else {
                    fs::create_directories(petit);
                    const std::string c = (petit / "petit.pv5").string();
                    std::string octets;
                    for (const std::string& x : Plus(TeteTypon(), {Entete("#FIN")})) octets += x + "\r\n";
                    std::FILE* f = std::fopen(c.c_str(), "wb");
                    if (!f || std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) std::abort();
                    std::fclose(f);
                    Lire(c.c_str(), lecteur);
                }
                fs::remove_all(petit);
            },
            [](const char* chemin, int lecteur) { return Lire(chemin, lecteur); });
}

void BM_Limite(benchmark::State& state, const TFormeLimite& forme)
{
    const std::string chemin = (fs::temp_directory_path() / ("bench_limite_" + std::to_string(::getpid()) + "_"
                                                              + forme.nom + (forme.lecteur == TLecteur::Typon ? ".pv5" : ".cps")))
                                   .string();
    Generer(forme, chemin);
    pic::Compter(state, "^BM_LimiteSeule/", int(forme.lecteur), chemin);
    fs::remove(chemin);
}

// The import of n components: at the bound of a board, it goes through;
// beyond it, it is refused at once.
void BM_ImportLimite(benchmark::State& state)
{
    const fs::path dossier = fs::temp_directory_path() / ("bench_limite_calay_" + std::to_string(::getpid()));
    const std::string cmp = GenererCalay(dossier, state.range(0));
    state.counters["octets cmp"] = double(fs::file_size(cmp));
    pic::Compter(state, "^BM_LimiteSeule/", LecteurImport, cmp);
    fs::remove_all(dossier);
}

const bool Enregistres = [] {
    for (const TFormeLimite& f : Formes())
        benchmark::RegisterBenchmark(("BM_Limite/" + std::string(f.nom)).c_str(),
                                     [&f](benchmark::State& s) { BM_Limite(s, f); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace

BENCHMARK(BM_LimiteSeule)->Iterations(1);
BENCHMARK(BM_ImportLimite)
    ->Arg(NombreComposantMax)
    ->Arg(1052251)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
