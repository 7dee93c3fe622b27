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
// Run: build/bin/bench_schematic --benchmark_filter=BM_PireLecture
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

const bool Enregistres = [] {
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
