// The worst files the readers accept, at the size limits: each document
// format of the suite (".dr5", ".dm5", ".pv5", ".cps", ".kmg") at exactly
// 48 MiB, made of a test document with lines of two bytes (a letter, a
// character of three bytes once decoded, a header without a name) or empty
// lines, ended by LF, CR or CR LF, in its first block (a section of their
// own in a format without blocks), after its title line, or in a section of
// their own; and the files read as lists of lines (transfer file, Calay
// netlist, comparison snapshot, INI file) at exactly 16 MiB. Each is read
// once in a fresh process, as a program reads what it opens.
//
// The counters are those of bench/MesurePic.h: the peak memory must stay
// within 1 GB and the processor time within 10 s on a quiet core.
// BANC_PIC_DIRE=1 in the environment shows why a file was refused.
//
// BM_PireObjets: the same limit reached with many small objects rather than
// long lines: empty symbol blocks (refused at their count), as many as a
// schematic may count with junctions after them, each series of one-line
// records at its shortest (pictures refused at their bound, in the sheets or
// in a title block, and as many as a document holds, each naming a missing
// file), pins of a symbol file, and headers of millions of
// distinct names in a block or a file without blocks. BANC_GARDER=1 keeps
// the files (their paths on the error output), to open them in the programs.
//
// Run: build/bin/bench_schematic --benchmark_filter='BM_Pire(Lecture|Objets)'

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../MesurePic.h"
#include "foundation/Version.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/Composant.h"
#include "layout/model/LectureNetlist.h"
#include "layout/model/Typon.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

namespace fs = std::filesystem;

enum class TLecteur { Schema, Typon, Composant, Symbole, Transfert, Calay, Snapshot, Ini };

struct TFormat {
    const char* extension;
    const char* fixture; // under tests/data
    TLecteur lecteur;
    uint64_t taille;
};

const TFormat Formats[] = {
    {"dr5", "schematic/plusieurs_folios.dr5", TLecteur::Schema, platform::TailleDocumentMax},
    {"dm5", "schematic/normal.dm5", TLecteur::Schema, platform::TailleDocumentMax},
    {"pv5", "layout/carte_essai.pv5", TLecteur::Typon, platform::TailleDocumentMax},
    {"cps", "footprint/essai.cps", TLecteur::Composant, platform::TailleDocumentMax},
    {"kmg", "symbol/Essai/croix.kmg", TLecteur::Symbole, platform::TailleDocumentMax},
    {"tra", "layout/import/essai.tra", TLecteur::Transfert, platform::TailleListeMax},
    {"net", "layout/import/essai.net", TLecteur::Calay, platform::TailleListeMax},
    {"trc", "layout/import/essai.tra", TLecteur::Snapshot, platform::TailleListeMax},
    {"ini", "schematic/options_defaut.ini", TLecteur::Ini, platform::TailleListeMax},
};

// Where the filler goes.
enum class TPlace {
    Bloc,    // before the "#FIN" of the first numbered block, after a header of its own
    Entete,  // right after the title line, outside any section
    Section, // a section of its own before the file's last line
    Debut,   // after "#Reseaux" or an INI file's first section, else at the start
};

struct TForme {
    const char* nom;
    TPlace place;
    std::string_view ligne; // one line of filler, its end included
    // A section no reader knows before the file's last line too: the
    // layout's one-pass reading gives up there, and the whole reading reads
    // the file again.
    bool inconnueALaFin = false;
};

const TForme FormesDocument[] = {
    {"bloc_a_LF", TPlace::Bloc, "a\n"},      {"bloc_80_LF", TPlace::Bloc, "\x80\n"},
    {"bloc_a_CR", TPlace::Bloc, "a\r"},      {"bloc_vides", TPlace::Bloc, "\n"},
    {"entete_a_LF", TPlace::Entete, "a\n"},  {"section_a_LF", TPlace::Section, "a\n"},
    {"section_80_LF", TPlace::Section, "\x80\n"}, {"section_a_CRLF", TPlace::Section, "a\r\n"},
    // Lines that are headers of a section without a name.
    {"bloc_entetes", TPlace::Bloc, "\xA4\n"}, {"entete_entetes", TPlace::Entete, "\xA4\n"},
    {"section_entetes", TPlace::Section, "\xA4\n"},
    {"bloc_a_LF_inconnue", TPlace::Bloc, "a\n", true},
};

const TForme FormesListe[] = {
    {"vides_LF", TPlace::Debut, "\n"},
    {"vides_CR", TPlace::Debut, "\r"},
    {"section_a_LF", TPlace::Section, "a\n"},
    {"section_80_LF", TPlace::Section, "\x80\n"},
};

const TForme FormesIni[] = {
    {"vides_LF", TPlace::Debut, "\n"},
    {"a_LF", TPlace::Debut, "a\n"},
    {"cles_LF", TPlace::Debut, "a=\n"},
    {"sections_LF", TPlace::Debut, "[a]\n"},
};

std::string ContenuFixture(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The fixture's lines, their CR LF ends included.
std::vector<std::string> LignesFixture(const char* fixture)
{
    const std::string octets = ContenuFixture(fs::path(SUITE_TEST_DATA) / fixture);
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < octets.size()) {
        size_t fin = octets.find('\n', debut);
        fin = fin == std::string::npos ? octets.size() : fin + 1;
        lignes.push_back(octets.substr(debut, fin - debut));
        debut = fin;
    }
    return lignes;
}

bool CommencePar(const std::string& l, std::string_view debut) { return std::string_view(l).starts_with(debut); }

// Writes the file of that format and shape at exactly the format's limit.
void GenererPire(const TFormat& format, const TForme& forme, const std::string& chemin)
{
    std::vector<std::string> lignes = LignesFixture(format.fixture);
    const std::string entete = "\xA4#Bourrage\xA4\r\n";
    size_t place = 0;
    std::vector<std::string> avant;
    switch (forme.place) {
    case TPlace::Bloc: {
        size_t bloc = 0;
        while (bloc < lignes.size() && !CommencePar(lignes[bloc], "\xA4#Folio\xB7")
               && !CommencePar(lignes[bloc], "\xA4#Composant\xB7"))
            ++bloc;
        if (bloc == lignes.size()) {
            // A format without blocks: a section of its own.
            place = lignes.size() - 1;
        } else {
            place = bloc;
            while (!CommencePar(lignes[place], "\xA4#FIN\xA4")) ++place;
        }
        avant.push_back(entete);
        break;
    }
    case TPlace::Entete:
        place = 1;
        break;
    case TPlace::Section:
        place = lignes.size() - 1;
        avant.push_back(entete);
        break;
    case TPlace::Debut:
        place = 0;
        while (place < lignes.size() && !CommencePar(lignes[place], "\xA4#Reseaux\xA4") && !CommencePar(lignes[place], "["))
            ++place;
        place = place < lignes.size() ? place + 1 : 0;
        break;
    }
    lignes.insert(lignes.begin() + std::ptrdiff_t(place), avant.begin(), avant.end());
    place += avant.size();
    if (forme.inconnueALaFin) lignes.insert(lignes.end() - 1, "\xA4#Inconnue\xA4\r\n");
    uint64_t fixe = 0;
    for (const std::string& l : lignes) fixe += l.size();
    const uint64_t reste = format.taille - fixe;
    std::string bourrage;
    bourrage.reserve(reste);
    // What the lines leave over lengthens the first one.
    if (const uint64_t plus = reste % forme.ligne.size()) bourrage.append(plus, 'a');
    while (bourrage.size() < reste) bourrage += forme.ligne;
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) std::abort();
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i == place) std::fwrite(bourrage.data(), 1, bourrage.size(), f);
        std::fwrite(lignes[i].data(), 1, lignes[i].size(), f);
    }
    std::fclose(f);
    if (fs::file_size(chemin) != format.taille) std::abort();
}

// Reads the file as the program that opens it does; false when it is refused.
bool LirePire(TLecteur lecteur, const std::string& chemin)
{
    try {
        switch (lecteur) {
        case TLecteur::Schema: {
            TSchema s;
            s.FileName = chemin;
            s.LireFichier();
            return true;
        }
        case TLecteur::Typon:
            return TTypon::Ouvrir(chemin) != nullptr;
        case TLecteur::Composant: {
            TComposant c;
            c.LireFichier(chemin);
            return true;
        }
        case TLecteur::Symbole: {
            TSymbole s;
            s.LireFichier(chemin);
            return true;
        }
        case TLecteur::Transfert:
            benchmark::DoNotOptimize(LireFichierTransfert(chemin).Reseaux.size());
            return true;
        case TLecteur::Calay: {
            // As the import reads a connection file.
            platform::TStringList net;
            net.LoadFromFile(chemin);
            SupprimerLignesCommencantPar(net, "-");
            JoindreLignesNET(net);
            return true;
        }
        case TLecteur::Snapshot: {
            platform::TStringList lignes;
            ComparerFichiers(chemin, chemin, chemin + ".rap", lignes);
            return true;
        }
        case TLecteur::Ini: {
            const platform::TMemIniFile ini(chemin);
            benchmark::DoNotOptimize(ini.ReadString("a", "a", ""));
            return true;
        }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return false;
}

// Run in a process of its own (see pic::Mesurer): reads the file its
// environment names, the fixture of its format read first.
void BM_PireLectureSeule(benchmark::State& state)
{
    for (auto _ : state)
        pic::LireEnfant(
            [](int lecteur) {
                InitVersion(TSoft::DR);
                for (const TFormat& f : Formats)
                    if (int(f.lecteur) == lecteur) LirePire(f.lecteur, (fs::path(SUITE_TEST_DATA) / f.fixture).string());
            },
            [](const char* chemin, int lecteur) { return LirePire(static_cast<TLecteur>(lecteur), chemin); });
}

void BM_PireLecture(benchmark::State& state, const TFormat& format, const TForme& forme)
{
    const std::string chemin =
        (fs::temp_directory_path() / ("bench_pire_" + std::to_string(::getpid()) + "." + format.extension)).string();
    GenererPire(format, forme, chemin);
    pic::Compter(state, "^BM_PireLectureSeule/", int(format.lecteur), chemin);
    fs::remove(chemin);
}

// Files at the limit made of many small objects rather than long lines:
// numbered blocks left empty, one-line records of a series as short as a
// reader takes them, or headers of distinct names in one block (each a
// section of its own, so a table of names grows with them). What the objects
// leave over of the limit goes to a section no reader knows.
struct TObjets {
    const char* nom;
    const TFormat& format;
    // Fills corps with the objects, up to reste bytes, leaving room for the
    // section of what is left over; the fixture's lines may be changed (a
    // count set). Called again until what it writes in the fixture agrees
    // with what it put in corps.
    void (*generer)(std::vector<std::string>& lignes, std::string& corps, uint64_t reste);
};

constexpr uint64_t ResteMin = 24; // room for the header and line of what is left over

size_t LigneDe(const std::vector<std::string>& lignes, std::string_view debut)
{
    for (size_t i = 0; i < lignes.size(); ++i)
        if (CommencePar(lignes[i], debut)) return i;
    std::abort();
}

// Appends ligne(k) for k = 0, 1... while there is room and k < max; gives how many.
template <class Ligne>
uint64_t Repeter(std::string& corps, uint64_t reste, Ligne ligne, uint64_t max = UINT64_MAX)
{
    uint64_t k = 0;
    std::string l;
    for (; k < max; ++k) {
        l.clear();
        ligne(l, k);
        if (corps.size() + l.size() + ResteMin > reste) break;
        corps += l;
    }
    return k;
}

// Empty symbol blocks numbered on from the fixture's, the count set to match
// and at most max; `plus` more lines after them, as many as fit.
void BlocsSymbolesVides(std::vector<std::string>& lignes, std::string& corps, uint64_t reste, uint64_t max,
                        std::string_view plus)
{
    const size_t nombre = LigneDe(lignes, "\xA4#NombreSymbole\xA4") + 1;
    const int64_t n0 = std::atoll(lignes[nombre].c_str());
    const uint64_t k = Repeter(
        corps, reste,
        [n0](std::string& l, uint64_t i) {
            l = "\xA4#Symbole\xB7" + std::to_string(n0 + int64_t(i)) + "\xA4\r\n\xA4#FIN\xA4\r\n";
        },
        max - std::min(uint64_t(n0), max));
    if (!plus.empty()) {
        corps += "\xA4#Jonction\xA4\r\n";
        Repeter(corps, reste, [plus](std::string& l, uint64_t) { l = plus; });
    }
    lignes[nombre] = std::to_string(n0 + int64_t(k)) + "\xB7\r\n";
}

void SymbolesVides(std::vector<std::string>& lignes, std::string& corps, uint64_t reste)
{
    BlocsSymbolesVides(lignes, corps, reste, UINT64_MAX, {});
}

void SymbolesAuPlusEtJonctions(std::vector<std::string>& lignes, std::string& corps, uint64_t reste)
{
    // A junctions section of the fixture would be the one read.
    for (std::string& l : lignes)
        if (l == "\xA4#Jonction\xA4\r\n") l = "\xA4#JonctionFixture\xA4\r\n";
    BlocsSymbolesVides(lignes, corps, reste, uint64_t(NombreSymboleMax), "0\xB7" "0\xB7" "0\xB7" "0\xB7\n");
}

// The records of one section, as short as the reader takes them: every
// field of the fixture's first record emptied, or 0 where it holds a number.
template <const std::string_view& Section>
void Records(std::vector<std::string>& lignes, std::string& corps, uint64_t reste)
{
    const std::string entete = "\xA4" + std::string(Section) + "\xA4\r\n";
    const size_t i = LigneDe(lignes, entete);
    std::string court;
    std::string_view l = lignes[i + 1];
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.remove_suffix(1);
    size_t debut = 0;
    while (debut < l.size()) {
        size_t fin = l.find('\xB7', debut);
        if (fin == std::string_view::npos) fin = l.size();
        const std::string_view champ = l.substr(debut, fin - debut);
        if (!champ.empty() && (std::isdigit(static_cast<unsigned char>(champ.back())))) court += '0';
        court += '\xB7';
        debut = fin + 1;
    }
    court += '\n';
    lignes[i] = "\xA4" + std::string(Section) + "Fixture\xA4\r\n";
    corps += entete;
    Repeter(corps, reste, [&court](std::string& r, uint64_t) { r = court; });
}

// Pictures of one sheet's title block, each naming a missing file of its own.
void LogosCartouche(std::vector<std::string>&, std::string& corps, uint64_t reste)
{
    corps += "\xA4#CartoucheLogo\xA4\r\n";
    Repeter(corps, reste, [](std::string& l, uint64_t k) {
        l = "0\xB7" "0\xB7" "0\xB7" "0\xB7" + std::to_string(k) + ".bmp\xB7" "0\xB7" "0\xB7" "0\xB7\n";
    });
}

// As many pictures as a document may hold, each naming a missing file of its
// own (each looked for on disk, then by the check after opening); the rest
// is left over.
void LogosAuPlus(std::vector<std::string>& lignes, std::string& corps, uint64_t reste)
{
    lignes[LigneDe(lignes, "\xA4#Logo\xA4")] = "\xA4#LogoFixture\xA4\r\n";
    corps += "\xA4#Logo\xA4\r\n";
    Repeter(
        corps, reste,
        [](std::string& l, uint64_t k) {
            l = "0\xB7" "0\xB7" "0\xB7" "0\xB7" + std::to_string(k) + ".bmp\xB7" "0\xB7" "0\xB7" "0\xB7\n";
        },
        uint64_t(NombreLogoMax));
}

// Headers of distinct names of five characters.
void EntetesDistincts(std::vector<std::string>&, std::string& corps, uint64_t reste)
{
    Repeter(corps, reste, [](std::string& l, uint64_t k) {
        l = "\xA4";
        static constexpr char Chiffres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int c = 0; c < 5; ++c, k /= 36) l += Chiffres[k % 36];
        l += "\xA4\n";
    });
}

constexpr std::string_view SFilBus = "#FilBus", SJonction = "#Jonction", SLabel = "#Label", SEntreBus = "#EntreBus",
                           STexte = "#Texte", SZoneTexte = "#ZoneTexte", SDSansTexte = "#DSansTexte",
                           SDAvecTexte = "#DAvecTexte", SLogo = "#Logo", SBroche = "#Broche";

const TFormat FormatToutesSortes{"dr5", "schematic/toutes_sortes.dr5", TLecteur::Schema, platform::TailleDocumentMax};
const TFormat& FormatDm5 = Formats[1];
const TFormat& FormatCps = Formats[3];
const TFormat& FormatKmg = Formats[4];

// Where each shape's objects go: the line before which they stand.
enum class TOu { AvantFin, AvantFinPremierBloc, ApresTitre };

struct TObjetsPlace {
    TObjets objets;
    TOu ou;
};

const TObjetsPlace Objets[] = {
    {{"symboles_vides", Formats[0], SymbolesVides}, TOu::AvantFin},
    {{"symboles_au_plus_et_jonctions", Formats[0], SymbolesAuPlusEtJonctions}, TOu::AvantFin},
    {{"fils", FormatToutesSortes, Records<SFilBus>}, TOu::AvantFin},
    {{"jonctions", FormatToutesSortes, Records<SJonction>}, TOu::AvantFin},
    {{"labels", FormatToutesSortes, Records<SLabel>}, TOu::AvantFin},
    {{"entrees_bus", FormatToutesSortes, Records<SEntreBus>}, TOu::AvantFin},
    {{"textes", FormatToutesSortes, Records<STexte>}, TOu::AvantFin},
    {{"zones_texte", FormatToutesSortes, Records<SZoneTexte>}, TOu::AvantFin},
    {{"dessins", FormatToutesSortes, Records<SDSansTexte>}, TOu::AvantFin},
    {{"dessins_texte", FormatToutesSortes, Records<SDAvecTexte>}, TOu::AvantFin},
    {{"logos", FormatToutesSortes, Records<SLogo>}, TOu::AvantFin},
    {{"logos_cartouche", FormatToutesSortes, LogosCartouche}, TOu::AvantFinPremierBloc},
    {{"logos_au_plus", FormatToutesSortes, LogosAuPlus}, TOu::AvantFin},
    {{"entetes_distincts", Formats[0], EntetesDistincts}, TOu::AvantFinPremierBloc},
    {{"entetes_distincts", FormatDm5, EntetesDistincts}, TOu::AvantFinPremierBloc},
    {{"entetes_distincts", FormatCps, EntetesDistincts}, TOu::ApresTitre},
    {{"entetes_distincts", FormatKmg, EntetesDistincts}, TOu::ApresTitre},
    {{"broches", FormatKmg, Records<SBroche>}, TOu::AvantFin},
};

void GenererObjets(const TObjetsPlace& o, const std::string& chemin)
{
    const std::vector<std::string> fixture = LignesFixture(o.objets.format.fixture);
    std::vector<std::string> lignes;
    std::string corps;
    // The count a generator sets may change the fixture's length, and so the
    // room left: again until it stays.
    uint64_t fixe = 0, avant = UINT64_MAX;
    while (fixe != avant) {
        avant = fixe;
        lignes = fixture;
        corps.clear();
        o.objets.generer(lignes, corps, o.objets.format.taille - std::min(fixe, o.objets.format.taille));
        fixe = 0;
        for (const std::string& l : lignes) fixe += l.size();
    }
    const uint64_t reste = o.objets.format.taille - fixe - corps.size();
    if (reste < ResteMin) std::abort();
    const std::string bourrage = "\xA4#Bourrage\xA4\r\n";
    corps += bourrage;
    corps.append(size_t(reste - bourrage.size() - 2), 'a');
    corps += "\r\n";
    size_t place = lignes.size() - 1;
    if (o.ou == TOu::ApresTitre) place = 1;
    else if (o.ou == TOu::AvantFinPremierBloc) place = LigneDe(lignes, "\xA4#FIN\xA4");
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) std::abort();
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i == place) std::fwrite(corps.data(), 1, corps.size(), f);
        std::fwrite(lignes[i].data(), 1, lignes[i].size(), f);
    }
    std::fclose(f);
    if (fs::file_size(chemin) != o.objets.format.taille) std::abort();
}

void BM_PireObjets(benchmark::State& state, const TObjetsPlace& o)
{
    const std::string chemin = (fs::temp_directory_path()
                                / ("bench_objets_" + std::to_string(::getpid()) + "_" + o.objets.nom + "." + o.objets.format.extension))
                                   .string();
    GenererObjets(o, chemin);
    pic::Compter(state, "^BM_PireLectureSeule/", int(o.objets.format.lecteur), chemin);
    if (std::getenv("BANC_GARDER")) std::fprintf(stderr, "%s\n", chemin.c_str());
    else fs::remove(chemin);
}

const bool Enregistres = [] {
    for (const TObjetsPlace& o : Objets)
        benchmark::RegisterBenchmark(
            ("BM_PireObjets/" + std::string(o.objets.format.extension) + "/" + o.objets.nom).c_str(),
            [&o](benchmark::State& s) { BM_PireObjets(s, o); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);

    for (const TFormat& f : Formats) {
        std::span<const TForme> formes = FormesListe;
        if (f.taille == platform::TailleDocumentMax) formes = FormesDocument;
        else if (f.lecteur == TLecteur::Ini) formes = FormesIni;
        for (const TForme& forme : formes)
            benchmark::RegisterBenchmark(("BM_PireLecture/" + std::string(f.extension) + "/" + forme.nom).c_str(),
                                         [&f, &forme](benchmark::State& s) { BM_PireLecture(s, f, forme); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace

BENCHMARK(BM_PireLectureSeule)->Iterations(1);
