#pragma once
// Section text: the one grammar every document of the suite is written in.
//
// A file is a list of lines. A header line is "¤" + name + "¤"; every other line
// belongs to the section of the nearest header above it. A record line is a
// sequence of fields, each followed by "·". A block is a section whose content
// runs across inner headers up to a header named "#FIN" (in any case); it holds
// a whole object with sections of its own. Every document ends with "¤#FIN¤".
//
// In memory the lines are UTF-8: "¤" is U+00A4 and "·" U+00B7, the bytes A4 and
// B7 of the Windows-1252 file.
#include <algorithm>
#include <functional>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/LignesFichier.h"
#include "foundation/Types.h"
#include "foundation/Version.h"
#include "foundation/VueLignes.h"
#include "foundation/u_objet.h"
#include "platform/StringList.h"

inline constexpr std::string_view MarqueSection = "\u00A4";   // "¤"
inline constexpr std::string_view SeparateurChamp = "\u00B7"; // "·"
inline constexpr std::string_view SectionVersion = "#Version";
inline constexpr std::string_view SectionFin = "#FIN";

// Raises the error of a record line that has no field i, n fields in all: a
// line cut short, ERangeError "Ligne incomplète : 3 champs au lieu d'au moins
// 4", which the reader prefixes with the place of the line; a negative i is
// the list index error.
[[noreturn]] void ChampManquant(int i, int n);

// What a document reader accepts, so that nothing it lets through stalls or
// overflows a later computation. Lengths are in hundredths of a millimetre:
// a coordinate within 100 m of the origin, a size (width, height, diameter,
// radius, text height) of at most 10 m either way, far beyond any board or
// sheet, and small enough that sums, differences, rotations and text boxes
// of a few of them stay well within 32 bits. A text field holds at most
// LongueurChampMax characters, far more than any field usefully holds (a
// path, a note line of a simulation model), and few enough to measure and
// draw at once; a writer cuts a longer text there, so a save reads back.
inline constexpr int32_t CoordonneeMax = 10'000'000;
inline constexpr int32_t DimensionMax = 1'000'000;
inline constexpr size_t LongueurChampMax = 10'000;
// The length a text's box may reach whatever its size and length (a long
// text in a large font outgrows 32 bits): what measures it saturates there,
// so that its box, added to its place or turned about a centre, still fits.
inline constexpr int32_t EtendueTexteMax = 50 * CoordonneeMax;
// A text's length computed in reals, rounded, within +-EtendueTexteMax.
int32_t EtendueTexteSaturee(double longueur);
// The height, in pixels, at which a text of `haut` units is measured before
// its width is scaled back to `haut`: `haut` itself, unless the text is so
// long and so large that its width in pixels would outgrow what the font
// engine and the canvases count in (some 16 million pixels); then in
// proportion less, keeping its sign.
int32_t HauteurMesureTexte(int32_t haut, std::string_view texte);

// Whether -max <= v <= max.
inline bool DansBornes(int32_t v, int32_t max)
{
    return static_cast<uint32_t>(v) + static_cast<uint32_t>(max) <= 2 * static_cast<uint32_t>(max);
}
// The errors of a value out of those bounds: ERangeError "Coordonnée hors
// limites (v, au plus 10000000 en valeur absolue)", and the same of a
// "Dimension", which the reader prefixes with the place of the line.
[[noreturn]] void CoordonneeHorsLimites(int64_t v);
[[noreturn]] void DimensionHorsLimites(int64_t v);
inline int32_t CoordonneeLue(int32_t v)
{
    if (!DansBornes(v, CoordonneeMax)) [[unlikely]]
        CoordonneeHorsLimites(v);
    return v;
}
inline int32_t DimensionLue(int32_t v)
{
    if (!DansBornes(v, DimensionMax)) [[unlikely]]
        DimensionHorsLimites(v);
    return v;
}
// Raises ERangeError "Champ trop long (n caractères, au plus 10000)" when a
// field of the record line holds more than LongueurChampMax characters.
void VerifierChampsLongs(std::string_view ligne);
// The same, at no cost for a line too short to hold such a field.
inline void VerifierLongueurChamps(std::string_view ligne)
{
    if (ligne.size() > LongueurChampMax) [[unlikely]]
        VerifierChampsLongs(ligne);
}

// Raises ERangeError "En-tête trop long (n caractères, au plus 10000)" when
// the header line, its marks included, holds more than LongueurChampMax
// characters: its name is quoted in messages and looked up as a field is.
void VerifierEnteteLong(std::string_view ligne);
// The same, at no cost for a line too short to hold such a name.
inline void VerifierLongueurEntete(std::string_view ligne)
{
    if (ligne.size() > LongueurChampMax) [[unlikely]]
        VerifierEnteteLong(ligne);
}

// The fields of the last line split: views into a copy of that line, so that
// splitting a line costs no allocation once the first lines have been read,
// and the fields stay valid whatever becomes of the line.
class TChampsLigne {
public:
    int Count() const { return static_cast<int>(m_champs.size()); }
    // Range-checked: a missing field raises ChampManquant's error.
    std::string_view operator[](int i) const
    {
        if (i < 0 || i >= Count()) ChampManquant(i, Count());
        return m_champs[static_cast<size_t>(i)];
    }
    // A copy of the fields.
    std::vector<std::string> Lignes() const { return {m_champs.begin(), m_champs.end()}; }

    // Empties the list, then splits the line at every sep into it.
    void Separer(std::string_view ligne, std::string_view sep);

private:
    std::string m_ligne, m_precedente;
    std::vector<std::string_view> m_champs;
};

// The shared field list that SeparerData fills. Every reader takes its fields
// from it by index at once after splitting; the next split overwrites it.
extern TChampsLigne ListeData;

// "¤" + nom + "¤".
std::string EcrireSection(std::string_view nom);
// The line without its first and last character: the name of a header line;
// the empty text for a line of fewer than two characters.
std::string LireSection(std::string_view ligne);
// Whether the line is a header: its first character is "¤".
[[gnu::always_inline]] inline bool EstEnteteSection(std::string_view ligne)
{
    // Asked of every line a reader walks: inline in the largest reader too.
    static_assert(MarqueSection.size() == 2);
    return ligne.size() >= MarqueSection.size() && ligne[0] == MarqueSection[0] && ligne[1] == MarqueSection[1];
}
// LireSectionVue for a line that is not written as every writer writes a
// header.
std::string_view LireSectionVueAutre(std::string_view ligne);
// The same as LireSection, as a view into the line.
[[gnu::always_inline]] inline std::string_view LireSectionVue(std::string_view ligne)
{
    // A header as every writer writes it: "\u00A4" at both ends. Readers take
    // thousands of header names apart, so this case stays inline.
    if (ligne.size() >= 4 && EstEnteteSection(ligne) && ligne.ends_with(MarqueSection))
        return ligne.substr(MarqueSection.size(), ligne.size() - 2 * MarqueSection.size());
    return LireSectionVueAutre(ligne);
}

// X + "·" + Y + "·".
std::string EcrirePoint(TPoint P);
// Appends each value in decimal followed by "·": the integer fields of a
// record line, written without a string per field.
void AjouterEntiers(std::string& ligne, std::initializer_list<int64_t> valeurs);
// A record line of integer fields only.
std::string LigneEntiers(std::initializer_list<int64_t> valeurs);

// A text made safe for a field of a record line, so that every saved document
// reads back the text it was given, as near as the file allows:
// - "·" would split the field: it becomes "•" (U+2022, byte 95 in
//   Windows-1252), the nearest look-alike the file can hold;
// - a line break (CR LF, CR or LF) would split the line: it becomes one blank;
// - a leading "¤" would turn a line that starts with this field into a header:
//   it becomes "?", as any character the file cannot hold there.
// Every writer passes the texts of its records (names, values, free texts)
// through it; numbers need not.
std::string NettoyerChamp(std::string_view texte);
// The same, appended to dest.
void AjouterChampNettoye(std::string& dest, std::string_view texte);

// Empties ListeData, then splits the line at every "·" into it: "a·b·" and
// "a·b" give a and b, "a··b" gives a, an empty field and b, an empty line one
// empty field.
void SeparerData(std::string_view ligne);
// The same at any given character.
void SeparerData(std::string_view ligne, char32_t separateur);

// Empties dest, then copies into it the lines of the first section named cle
// (exact case) up to the next header or the end. False when there is none.
bool GetSection(std::string_view cle, const TStringListFile& source, platform::TStringList& dest);
// Empties dest, then copies into it the content of the first block named cle
// (exact case), inner headers included, up to the first header named "#FIN" in
// any case or the end, and closes it with "¤#FIN¤" so that GetSection applied
// to dest ends every inner section at a header. A block of a numbered series
// (a name holding "·", as "#Composant·3") that lost its "#FIN" also ends at
// the next header of its series ("#Composant·" and anything). False when
// there is none.
bool GetSectionMultiple(std::string_view cle, const TStringListFile& source,
                        platform::TStringList& dest);
// The same two, giving views of the source's lines: nothing is copied.
bool GetSection(std::string_view cle, const TVueLignes& source, TVueLignes& dest);
bool GetSectionMultiple(std::string_view cle, const TVueLignes& source, TVueLignes& dest);
// Whether the line is the header of "#FIN" in any case: what closes a block.
bool EstEnteteFin(std::string_view ligne);
// Replaces dest by the lines of a block's content closed by "¤#FIN¤", as
// GetSectionMultiple gives a block.
void FermerBloc(std::vector<std::string_view>&& lignes, TVueLignes& dest);
// The same, given the indices of the header lines among lignes in
// increasing order.
void FermerBloc(std::vector<std::string_view>&& lignes, std::vector<int32_t>&& entetes, TVueLignes& dest);
// What GetSectionMultiple gives for the block whose header stands at line
// entete of the source (the first of its name, as ChercherEntete finds it),
// without looking the name up.
void BlocALaLigne(int entete, const TVueLignes& source, TVueLignes& dest);

// The names of the sections met in one block, each with the line where it
// first stood: what tells a section written twice in the block. A block
// holds a handful, of different lengths as a rule, told apart by their
// lengths alone; a file may hold hundreds of thousands in one, which a
// table of their lines then takes, so that the check stays linear and
// costs a few bytes a name.
class TSectionsDuBloc {
public:
    // Over the header lines of lignes, which must outlive it.
    explicit TSectionsDuBloc(const std::vector<std::string_view>& lignes) : m_lignes(lignes) {}
    // Forgets the names: a new block begins. The room is kept.
    void Vider()
    {
        m_lues.clear();
        m_table.Vider();
        m_longueurs = 0;
    }
    // -1 when nom, the name of the header at ligne of the lines, was not met
    // yet in the block, and is now; else the line where it was first met.
    [[gnu::always_inline]] int32_t Noter(std::string_view nom, int32_t ligne)
    {
        const uint64_t longueur = uint64_t(1) << std::min<size_t>(nom.size(), 63);
        if (m_lues.size() >= kSansTable || (m_longueurs & longueur)) return NoterParmi(nom, ligne);
        m_longueurs |= longueur;
        m_lues.emplace_back(nom, ligne);
        return -1;
    }

private:
    // Up to this many names, looking through them costs less than a table.
    static constexpr size_t kSansTable = 16;
    int32_t NoterParmi(std::string_view nom, int32_t ligne);

    const std::vector<std::string_view>& m_lignes;
    // The first kSansTable names met and their lines, in the order met.
    std::vector<std::pair<std::string_view, int32_t>> m_lues;
    // A bit for each length of those names (63 for any longer).
    uint64_t m_longueurs = 0;
    // Past them, every name met.
    TPremieresLignes m_table;
};

// Called in a catch block while a document is read: raises the error being
// handled again, of the same class, its message prefixed by `lieu` (where the
// bad line stands, "Fichier X, ligne N : "). Memory running out (the
// library's allocation and length errors) becomes EOutOfMemory, so that it is
// reported like a bad line instead of escaping the reader. Other errors that
// are not the suite's own go on unchanged.
[[noreturn]] void RelancerAvecLieu(const std::string& lieu);

// Runs lecture, the reading of the document at chemin, and gives its result.
// Memory that runs out where no line is being read (loading the lines,
// copying a block) is reported as EOutOfMemory naming the file.
template <class F>
decltype(auto) LireSansDebordement(const std::string& chemin, F&& lecture)
{
    try {
        return lecture();
    } catch (const std::bad_alloc&) {
        RelancerAvecLieu("Fichier " + chemin + " : ");
    } catch (const std::length_error&) {
        RelancerAvecLieu("Fichier " + chemin + " : ");
    }
}

// The title line that opens each kind of document of the suite.
inline constexpr std::string_view TitreTypon = "<< Zoduv Plavirex >>";
inline constexpr std::string_view TitreComposant = "<< Composant Plavirex >>";
inline constexpr std::string_view TitreSchema = "<< Sch\u00E9ma Dravenel >>";
inline constexpr std::string_view TitreSymbole = "<< Symbole Dravenel & Quobart>>";

// What a document reader knows of its format to tell a file of it from any
// other, and a whole file from one cut short.
struct TFormatDocument {
    // What a file of the format is, after "n'est pas ": "un document Plavirex".
    std::string_view Nature;
    // The format's title line, one of the four above: a file that opens with
    // another one's is another kind of document of the suite.
    std::string_view Titre;
    // The format's own sections: a file holding none of them (an empty file,
    // a picture, a text) is no document of the format. Each may be missing
    // from a file other programs wrote.
    std::span<const std::string_view> Sections;
    // The headers that open a block, closed by its own "#FIN": a name, or the
    // start of the names of a numbered series ("#Composant·").
    std::span<const std::string_view> Blocs;
};

// A document file loaded for its reader: its text, its lines without the
// empty ones, and where each stood in the file.
struct TDocumentCharge {
    std::string Chemin;
    TTexteDecode Texte;
    TVueLignes Lignes; // views into Texte

    // The number from 1 of the line of the file where the line at indice of
    // Lignes stood.
    int NumeroLigne(int indice) const;
    // "Fichier X, ligne N : ", where the line at indice of Lignes stood.
    std::string Lieu(int indice) const;
};

// Where a line of a list stood in the file, for read errors: "Fichier X,
// ligne N : " from the line's index in the list being read.
using TLieuLigne = std::function<std::string(int indice)>;

// How much of a file VerifierDebutDocument looks at.
inline constexpr size_t TailleDebutDocument = 4096;
// Refuses, before anything else of it is read, a file whose first bytes
// cannot begin a document of the suite: a file of a gigabyte would
// otherwise be decoded whole before it is found to be no document. Within
// its first TailleDebutDocument bytes, a line must start with the header
// mark before any NUL byte (pictures, archives and files of zeros hold
// some), or the first line be the title of a document of the suite.
// Raises EFileError "Le fichier X n'est pas " + Nature, or the error of a
// file that cannot be read.
void VerifierDebutDocument(const std::string& chemin, const TFormatDocument& format);

// Loads the file at chemin into doc and drops its empty lines. Raises
// EFileError when the file cannot be read or VerifierDebutDocument refuses
// it; "Le fichier X est un typon
// Plavirex, pas un schéma" when its first line is the title of another kind
// of document of the suite, whatever sections the two kinds share;
// "Le fichier X n'est pas " + Nature when it holds none of the format's
// sections; and "Fichier X, ligne N : Section #Nom en double (déjà ligne M)"
// when a header that its reader would never reach repeats one above it: one
// of the format's sections or blocks outside the blocks, or a section inside
// a block that the block already holds; and ERangeError "Fichier X, ligne N :
// En-tête trop long (...)" for a header refused by VerifierLongueurEntete. A
// first line that is no title of the suite is no refusal: files other
// programs wrote may lack it. The messages quote header names through
// platform::CiterChamp.
void ChargerDocument(const std::string& chemin, const TFormatDocument& format, TDocumentCharge& doc);
// The refusal ChargerDocument gives a file whose first line is premiere,
// read as a document of the format: empty when the line is the format's own
// title or no title of the suite.
std::string RefusAutreFormat(const std::string& chemin, std::string_view premiere, const TFormatDocument& format);
// Whether the document ends as every writer ends it: its last line is the
// header of "#FIN" and the file holds one more "#FIN" than blocks, the last
// one being the document's own. A file cut after any line lacks it.
bool DocumentComplet(const TVueLignes& lignes, const TFormatDocument& format);
// The warning a document read without its end gets: the document opens, but
// as a new one, so that a save asks for a name instead of replacing the file
// with less than it held.
std::string TexteDocumentIncomplet(const std::string& chemin);

// "Section #Nom incomplète : 2 lignes au lieu de 6": a section holding fewer
// lines than its format always writes in it.
std::string TexteSectionIncomplete(std::string_view nom, int lues, int attendues);
// Refuses the first section named nom when it holds fewer than attendues
// lines: ERangeError of TexteSectionIncomplete, at the section's last line
// (its header when it is empty). A missing section is no refusal.
void ExigerLignesSection(const TVueLignes& lignes, std::string_view nom, int attendues, const TLieuLigne& lieu);
// Refuses a series of numbered blocks (prefixe + k in decimal, as
// "#Folio·3") whose count n, on the line after the header of the section
// nombre, leaves one of them unread: the first header of the series whose
// number is not one of 0 to n - 1. ERangeError naming the count's line and
// the block, or the block's line when the file has no count. A count larger
// than the blocks present is no refusal: a missing block is skipped.
void ExigerBlocsComptes(const TVueLignes& lignes, std::string_view nombre, std::string_view prefixe, int32_t n,
                        const TLieuLigne& lieu);

// Appends the five lines that open every document: the format's title line,
// the "#Version" header, the version line, the author line and the
// version-info line of the given version (the running program's by default).
void EcrireEnTeteDocument(platform::TStringList& fichier, std::string_view titre,
                          const TVersion& version = VersionProgramme);
// Appends the header line of "#FIN" that closes every document.
void EcrireFinDocument(platform::TStringList& fichier);
// Reads the major and minor numbers of the version that wrote a document from
// the first two fields of the "#Version" section's first line. False, with the
// version unchanged, when the section is missing or empty. A field that is no
// integer raises EConvertError, one outside 0 to 255 ERangeError.
bool LireVersionDocument(const TVueLignes& source, TVersion& version);
