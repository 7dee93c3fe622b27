#pragma once
// Gerber output of a layout: the aperture table, the statements, the stroke
// font of the texts and the two generations (RS274-D with its aperture list,
// RS274-X with embedded apertures and macros). A generation turns a document,
// its origin and an options record into lists of lines; saving them is a
// separate step, so a generation can be checked without touching any file.
#include <array>
#include <cstring>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "layout/model/Pastille.h"
#include "layout/model/UnitesPV.h"
#include "layout/output/GerberOption.h"
#include "platform/HachageCle.h"
#include "platform/StringList.h"

class TTypon;
class TComposant;
class TCustomA1A2;
class TArc;
class TCustomZone;
class TPM_Pastille;

// Aperture kinds beyond the pad shapes: the two thermal reliefs.
inline constexpr uint8_t fApertureFreinT1 = 15;
inline constexpr uint8_t fApertureFreinT2 = 16;

class TAperture {
public:
    uint8_t Format = 0;  // 0 listed in the ".app" file, 1 defined by "%ADD"
    uint8_t Forme = 0;   // a pad shape 0 to 14, or 15 and 16 for the thermal reliefs
    int32_t Code = 0;    // the D code
    double Largeur = 0;  // 1/100 mm; the diameter of a round one
    double Hauteur = 0;
    double Trou = 0;     // RS274-X: the hole; the pad width of a thermal relief
    TPoint Decalage;     // RS274-X: offset of an eccentric shape, y upward

    // The name column of the ".app" list; empty for the shapes it cannot name.
    std::string NomForme() const;
    // The ".app" line (Format 0) or the "%ADD" line (Format 1).
    std::string Texte(const TFormatGerber& F, bool InclureX, bool SansTrou) const;
};

// The offset an RS274-X aperture of that shape carries, y upward.
TPoint DecalageAperture(const TDimPastille& D);
// The lines of the four macros, each ending with "%".
const std::vector<std::string>& MacroArrondi();
const std::vector<std::string>& MacroExcentre();
// The same two without the hole, for the apertures that carry none.
const std::vector<std::string>& MacroArrondiSansTrou();
const std::vector<std::string>& MacroExcentreSansTrou();
// The aperture's definition names the macro with the hole.
bool MacroAvecTrou(const TAperture& A, bool SansTrou);
// The thermal reliefs without their centre, for a pad without a hole.
const std::vector<std::string>& MacroFreinT1SansCentre();
const std::vector<std::string>& MacroFreinT2SansCentre();
const std::vector<std::string>& MacroFreinT1();
const std::vector<std::string>& MacroFreinT2();

// The stroke font of the Gerber texts, read from a section-text file:
// "#Taille" gives each letter's advance ("A·10·"), "#" + letter its strokes
// ("x1·y1·x2·y2·", y from 0 at the top to 7 at the bottom).
class TPoliceVectorielle {
public:
    struct TTrait {
        int32_t X1, Y1, X2, Y2;
    };
    // What the font knows of one letter.
    struct TLettre {
        uint64_t Cle = 0;      // the letter's bytes, see CleLettre
        bool ALargeur = false; // a "#Taille" line gives its advance
        int32_t Largeur = 0;
        bool ATraits = false;  // the font has its section
        std::vector<TTrait> Traits;
    };
    // Reads the file; false, with nothing loaded, when it does not exist. A
    // malformed number raises EConvertError naming the file and the line.
    bool Charger(const std::string& NomFichier);
    bool Chargee() const { return m_chargee; }
    void Vider();
    bool TailleExiste() const { return m_tailleExiste; }
    // nullptr when the font has no section for that letter.
    const std::vector<TTrait>* Traits(std::string_view Lettre) const;
    // The letter's advance; -1 when "#Taille" exists without it; 10 without "#Taille".
    int32_t Largeur(std::string_view Lettre) const;
    // nullptr when the font says nothing of that letter.
    const TLettre* Lettre(std::string_view Lettre) const;
    // A letter (one character: at most four bytes) as a number; 0 for any
    // other text.
    static uint64_t CleLettre(std::string_view Lettre);
    // The strokes of a letter of this font scaled by (UX, UY), from the
    // letter's origin, with the box that holds their ends (empty without
    // strokes: XMin above XMax). A board's fields come in a few sizes used
    // over and over, so each glyph is scaled once per size and kept until
    // the font changes.
    struct TEchelle {
        std::vector<TTrait> Traits;
        int32_t XMin = 1, YMin = 1, XMax = 0, YMax = 0;
    };
    const TEchelle& ALEchelle(const TLettre& L, int32_t UX, int32_t UY) const;

private:
    struct TCleEchelle {
        uint64_t Lettre;
        int32_t UX, UY;
        bool operator==(const TCleEchelle&) const = default;
    };
    struct THacheEchelle {
        size_t operator()(const TCleEchelle& C) const;
    };
    bool m_chargee = false;
    bool m_tailleExiste = false;
    platform::TTableCle<uint64_t, TLettre> m_lettres;
    mutable std::unordered_map<TCleEchelle, TEchelle, THacheEchelle> m_echelles;
};

class TTamponGerber;
class TComposantsAvance;

// Where a Gerber file's bytes go when they are streamed to disk as they are
// written rather than held whole in memory.
class TSortieGerber {
public:
    virtual ~TSortieGerber() = default;
    virtual void Ecrire(std::string_view Octets) = 0;
    // Takes the bytes of Tampon, which is left empty: by default they are
    // written at once; an output may instead keep the buffer itself and
    // give Tampon another.
    virtual void Recevoir(TTamponGerber& Tampon);
};

// The bytes of one Gerber file as they go to disk: each statement is
// appended with its CR LF, and the generator formats its numbers straight
// into it. A large board writes tens of megabytes of statements: a string
// per line, or a copy of the whole file to put its header in front, would
// cost more than the file itself. Everything written is ASCII, so these
// bytes are also the file's Windows-1252 text.
class TTamponGerber {
public:
    TTamponGerber() = default;
    TTamponGerber(const TTamponGerber& Autre);
    TTamponGerber(TTamponGerber&& Autre) noexcept;
    TTamponGerber& operator=(TTamponGerber Autre) noexcept;
    ~TTamponGerber();

    void Ligne(std::string_view L)
    {
        char* p = Place(L.size() + 2);
        if (!L.empty()) std::memcpy(p, L.data(), L.size());
        p[L.size()] = '\r';
        p[L.size() + 1] = '\n';
        m_fin += L.size() + 2;
    }
    void Ajouter(const TTamponGerber& Autre) { AjouterOctets(Autre.Octets()); }
    void AjouterOctets(std::string_view Octets);
    // Room for n more bytes at the end: where they go. Avancer(p) then
    // takes what was written up to p.
    char* Place(size_t n)
    {
        if (m_fin + n > m_capacite) Grandir(n);
        return m_octets + m_fin;
    }
    void Avancer(char* p) { m_fin = size_t(p - m_octets); }
    // Keeps n bytes free before the first line, so that a header known
    // only at the end can go in front without moving the file.
    void PlaceEnTete(size_t n);
    // Puts the lines of EnTete before the ones already written.
    void Prefixer(const TTamponGerber& EnTete);
    void Vider() { m_debut = m_fin = 0; }
    void Reserve(size_t n);
    // From now on the bytes go to Sortie whenever Taille of them are
    // waiting, and on Vidanger: the buffer then never holds the whole file.
    void Diriger(TSortieGerber* Sortie, size_t Taille);
    void Vidanger();
    bool Vide() const { return m_fin == m_debut; }
    size_t Capacite() const { return m_capacite; }
    // Trades bytes and memory with Autre; where each goes stays.
    void EchangerOctets(TTamponGerber& Autre) noexcept;
    std::string_view Octets() const { return {m_octets + m_debut, m_fin - m_debut}; }

    // Reading the lines back, for checks and callers that want a list:
    // each call splits the whole text.
    std::vector<std::string> Lignes() const;
    platform::TStringList Liste() const;
    int Count() const;
    std::string operator[](int i) const;

private:
    void Grandir(size_t n);
    // Grown with realloc: a large block then changes its address without
    // copying its bytes.
    char* m_octets = nullptr;
    size_t m_debut = 0, m_fin = 0, m_capacite = 0;
    TSortieGerber* m_sortie = nullptr;
};

// What a generation gives: the lines of each file and what the journal and
// the saving need to know.
struct TFichiersGerber {
    std::array<TTamponGerber, 6> Fichiers;         // ".ge1" to ".ge6"
    platform::TStringList ListeAperture;           // ".app" (RS274-D)
    bool PoliceChargee = false;
    bool Arrondi = false;  // rounded-rectangle apertures
    bool Excentre = false; // eccentric-rectangle apertures
};

class TGenerateurGerber {
public:
    TGenerateurGerber(const TTypon& Typon, TPoint Origine, const TParamGerber& Param);

    // The two generations. A malformed font file raises EConvertError before
    // anything is produced.
    TFichiersGerber GenererRS274X();
    TFichiersGerber GenererRS274D();
    // The RS274-X generation written straight into the files the options
    // choose, under Base + ".ge1" ..., with the journal and the warnings of
    // EnregistrerRS274X and the same bytes. A large board's files are never
    // held whole in memory (tens of megabytes of fresh memory cost more
    // than the formatting): a first pass, which writes nothing, settles the
    // aperture table and the digits the header declares, so the second
    // writes each file from its first line on through a small buffer.
    bool GenererEtEnregistrerRS274X(const std::string& Base);

    // ---- Building blocks (public for the tests)
    TFormatGerber Format;
    std::vector<std::unique_ptr<TAperture>> Apertures;
    TPoliceVectorielle Police;
    int32_t CodeCourant = 0;

    TPoint PointGerber(TPoint P) const;
    // The coordinate's text; notes how many integer digits it needed.
    std::string TexteCoord(TPoint P) const;
    // The same text followed by Fin, written as one line of L.
    void EcrireCoord(TPoint P, std::string_view Fin, TTamponGerber& L) const;
    // The most integer digits a coordinate written since the start of the
    // generation needed.
    int32_t EntiersNecessaires() const;
    int32_t ApertureD(uint8_t Forme, double Hauteur, double Largeur);
    int32_t ApertureX(uint8_t Forme, double Trou, double Hauteur, double Largeur);
    int32_t ApertureDForme(const TDimPastille& D);
    int32_t ApertureXForme(const TDimPastille& D, double Trou);
    int32_t AperturePastille(const TDimPastille& D, double Trou);
    // Dialecte 0 RS274-D, 1 RS274-X.
    void EcrireSegment(uint8_t Dialecte, const TCustomA1A2& S, TTamponGerber& L, int32_t Code) const;
    void EcrireSegment(uint8_t Dialecte, TPoint A1, TPoint A2, TTamponGerber& L, int32_t Code) const;
    // Flashes select in the generation's dialect (Format.Dialecte).
    void EcrireFlash(TPoint P, int32_t Code, TTamponGerber& L) const;
    void EcrirePastille(const TPastille& P, int32_t Code, TTamponGerber& L) const;
    void EcrirePastillePM(const TPM_Pastille& P, TTamponGerber& L, int32_t Code) const;
    void EcrireTrou(TPoint P, int32_t Code, TTamponGerber& L) const;
    void EcrireArc(const TArc& A, int32_t Code, TTamponGerber& L) const;
    void EcrireRegion(const TCustomZone& Z, TTamponGerber& L) const;
    // The ".app" lines, in table order.
    void EcrireListeAperture(platform::TStringList& L) const;
    // Puts the definitions of every aperture at the top of L, in table order.
    void InsererApertures(TTamponGerber& L) const;

    // Loads the stroke font the options name; false, and texts left out,
    // when that file does not exist. A malformed number raises EConvertError.
    bool ChargerVectorisation();
    // Strokes of a text of size (W, H) at P in the current aperture; writes
    // nothing for a text without letters.
    void VectoriserTexte(const std::string& Texte, TPoint P, uint8_t Dialecte, TTamponGerber& L,
                         bool Miroir, const TPolice& Police, TPoint Taille);
    int32_t LargeurLettre(std::string_view Lettre, bool Avertir) const;

private:
    friend class TComposantsAvance;

    const TTypon& m_typon;
    TPoint m_origine;
    TParamGerber m_param;
    // The smallest and largest number of the coordinates written since the
    // start of the generation (when m_coordonnee): the digits grow with the
    // value, so these two tell how many the widest text needed.
    mutable bool m_coordonnee = false;
    mutable int32_t m_plusPetit = 0, m_plusGrand = 0;
    // Notes the numbers of a coordinate written, as EcrireCoord does.
    void NoterNombres(int32_t Petit, int32_t Grand) const;
    // In the first pass, notes the extremes of a letter's strokes at (X, Y)
    // from its box; false when they are to be noted stroke by stroke.
    bool NoterBoite(const TPoliceVectorielle::TEchelle& E, int32_t X, int32_t Y) const;
    // The first pass of a streamed generation: coordinates are only
    // measured and selections not written.
    bool m_aBlanc = false;
    // The second pass: the journal heard the font's complaints in the first.
    bool m_silencieux = false;
    struct TLettreTexte {
        std::string_view Texte;
        const TPoliceVectorielle::TLettre* Lettre;
    };
    std::vector<TLettreTexte> m_lettres;
    // The second pass of a streamed generation: the components formatted
    // ahead by other threads.
    TComposantsAvance* m_avance = nullptr;
    // The widths of the fields of the component being written, when they
    // were measured beforehand (on a thread formatting ahead).
    const std::array<int32_t, 4>* m_largeursChamps = nullptr;

    // A generator of the same board, format, apertures and font, for
    // another thread: it writes nothing to the journal.
    std::unique_ptr<TGenerateurGerber> CopieDeTravail() const;
    // The width a field's text is drawn at.
    static int32_t LargeurChamp(const TChamp& Champ);

    void Commencer(uint8_t Dialecte);
    void DebutRS274X();
    void CorpsRS274X(std::array<TTamponGerber, 6>& F);
    // The lines every file starts with; notes the rounded and eccentric
    // macros in R and puts the declared digits into Format.NbEntier.
    TTamponGerber EnTeteRS274X(TFichiersGerber& R);
    int32_t LargeurTrait() const;
    int32_t LargeurBordure() const;
    void EcrireSelection(uint8_t Dialecte, int32_t Code, TTamponGerber& L) const;
    void EcrirePlans(std::array<TTamponGerber, 6>& F);
    void EcrirePlanFace(const class TPlanMasse& P, int32_t Face, TTamponGerber& L);
    void EcrireFondsTextes(std::array<TTamponGerber, 6>& F);
    // The flashes of a component's pads on the solder side, on the
    // component side and in the holes' file.
    void EcrirePastillesX(const TComposant& C, TTamponGerber& Cuivre, TTamponGerber& Composant,
                          TTamponGerber& Trous);
    void EcrireSerigraphieX(const TComposant& C, TTamponGerber& L);
    void EcrireChamps(uint8_t Dialecte, const TComposant& C, TTamponGerber& L);
    void EcrireTextesLibres(uint8_t Dialecte, std::array<TTamponGerber, 6>& F);
};

// Saving: each chosen file is written (through a temporary file and a
// rename) under Base + ".ge1" ... and, for RS274-D, Base + ".app". A file
// that cannot be written warns "Impossible de créer le fichier ..." and stops
// the saving; false then.
bool EnregistrerRS274X(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param);
bool EnregistrerRS274D(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param);
// The name of file N (1 to 6, 7 the ".app" list) of a layout in a folder.
std::string NomFichierGerber(const std::string& Dossier, const std::string& NomTypon, int N);
