#include "foundation/SectionTexte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "foundation/EcritureDocument.h"
#include "foundation/LignesDocument.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

TChampsLigne ListeData;

void ChampManquant(int i, int n)
{
    if (i < 0) platform::IndiceHorsLimites(i);
    throw platform::ERangeError("Ligne incompl\u00E8te : " + platform::IntToStr(n) + (n > 1 ? " champs" : " champ")
                                + " au lieu d'au moins " + platform::IntToStr(int64_t(i) + 1));
}

void CoordonneeHorsLimites(int64_t v)
{
    throw platform::ERangeError("Coordonn\u00E9e hors limites (" + platform::IntToStr(v) + ", au plus "
                                + platform::IntToStr(CoordonneeMax) + " en valeur absolue)");
}

void DimensionHorsLimites(int64_t v)
{
    throw platform::ERangeError("Dimension hors limites (" + platform::IntToStr(v) + ", au plus "
                                + platform::IntToStr(DimensionMax) + " en valeur absolue)");
}

int32_t EtendueTexteSaturee(double longueur)
{
    if (!(longueur == longueur)) return 0;
    return platform::Round(std::clamp(longueur, -double(EtendueTexteMax), double(EtendueTexteMax)));
}

void VerifierChampsLongs(std::string_view ligne)
{
    for (;;) {
        const size_t sep = ligne.find(SeparateurChamp);
        const std::string_view champ = ligne.substr(0, sep);
        // Fewer bytes than the limit hold fewer characters.
        if (champ.size() > LongueurChampMax) {
            if (const size_t n = platform::LongueurCaracteres(champ); n > LongueurChampMax)
                throw platform::ERangeError("Champ trop long (" + platform::IntToStr(int64_t(n))
                                            + " caract\u00E8res, au plus " + platform::IntToStr(LongueurChampMax)
                                            + ")");
        }
        if (sep == std::string_view::npos) return;
        ligne.remove_prefix(sep + SeparateurChamp.size());
    }
}

void VerifierEnteteLong(std::string_view ligne)
{
    if (const size_t n = platform::LongueurCaracteres(ligne); n > LongueurChampMax)
        throw platform::ERangeError("En-t\u00EAte trop long (" + platform::IntToStr(int64_t(n)) + " caract\u00E8res, au plus "
                                    + platform::IntToStr(LongueurChampMax) + ")");
}

int32_t HauteurMesureTexte(int32_t haut, std::string_view texte)
{
    constexpr double largeurMax = 1 << 24;
    const double pixels = std::abs(double(haut)) * double(platform::LongueurCaracteres(texte));
    if (pixels <= largeurMax) return haut;
    const auto h = static_cast<int32_t>(std::max(1.0, std::floor(std::abs(double(haut)) * largeurMax / pixels)));
    return haut < 0 ? -h : h;
}

namespace {

// Length in bytes of the UTF-8 character that starts at the first byte of s
// (1 for a stray byte, never beyond s).
size_t LongueurPremierCaractere(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    size_t n = 1;
    if (c >= 0xF0 && c < 0xF8) n = 4;
    else if (c >= 0xE0) n = c < 0xF0 ? 3 : 1;
    else if (c >= 0xC0) n = 2;
    return n < s.size() ? n : s.size();
}

// Length in bytes of the UTF-8 character that ends s.
size_t LongueurDernierCaractere(std::string_view s)
{
    size_t n = 1;
    while (n < s.size() && n < 4 && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    // Continuation bytes that no lead byte starts are characters of their own.
    if ((static_cast<unsigned char>(s[s.size() - n]) & 0xC0) != 0xC0) return 1;
    return n;
}

bool EstFin(std::string_view ligne)
{
    // "#FIN" in upper case: only ASCII letters can give F, I and N.
    if (!EstEnteteSection(ligne)) return false;
    const std::string_view nom = LireSectionVue(ligne);
    if (nom.size() != SectionFin.size()) return false;
    for (size_t i = 0; i < nom.size(); ++i) {
        char c = nom[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != SectionFin[i]) return false;
    }
    return true;
}

// Replaces the lines of dest by lines [debut, fin) of the source, with room
// for plus lines more. Readers use one destination list for every section:
// its strings keep their storage from one section to the next, so reading a
// document allocates little.
void Copier(const std::vector<std::string>& source, size_t debut, size_t fin, std::vector<std::string>& dest,
            size_t plus)
{
    const size_t n = fin - debut;
    if (&source == &dest) {
        // A list read into itself: the section alone stays.
        std::vector<std::string> copie;
        copie.reserve(n + plus);
        copie.assign(source.begin() + static_cast<std::ptrdiff_t>(debut),
                     source.begin() + static_cast<std::ptrdiff_t>(fin));
        dest = std::move(copie);
        return;
    }
    // A line added past a full list would double it while the old copy is
    // still held.
    dest.reserve(n + plus);
    const size_t communs = std::min(n, dest.size());
    for (size_t k = 0; k < communs; ++k) dest[k] = source[debut + k];
    dest.resize(communs);
    dest.insert(dest.end(), source.begin() + static_cast<std::ptrdiff_t>(debut + communs),
                source.begin() + static_cast<std::ptrdiff_t>(fin));
}
} // namespace

std::string EcrireSection(std::string_view nom)
{
    std::string s;
    s.reserve(nom.size() + 2 * MarqueSection.size());
    s += MarqueSection;
    s += nom;
    s += MarqueSection;
    return s;
}

std::string_view LireSectionVueAutre(std::string_view ligne)
{
    if (ligne.size() >= 4 && ligne.starts_with(MarqueSection) && ligne.ends_with(MarqueSection))
        return ligne.substr(MarqueSection.size(), ligne.size() - 2 * MarqueSection.size());
    if (ligne.empty()) return {};
    ligne.remove_prefix(LongueurPremierCaractere(ligne));
    if (ligne.empty()) return {};
    ligne.remove_suffix(LongueurDernierCaractere(ligne));
    return ligne;
}

std::string LireSection(std::string_view ligne)
{
    return std::string(LireSectionVue(ligne));
}

void AjouterEntiers(std::string& ligne, std::initializer_list<int64_t> valeurs)
{
    // 20 characters for any 64-bit value, and the separator.
    const size_t debut = ligne.size();
    ligne.resize(debut + valeurs.size() * 22);
    char* p = ligne.data() + debut;
    for (const int64_t v : valeurs) {
        p = std::to_chars(p, p + 20, v).ptr;
        std::memcpy(p, SeparateurChamp.data(), SeparateurChamp.size());
        p += SeparateurChamp.size();
    }
    ligne.resize(static_cast<size_t>(p - ligne.data()));
}

std::string LigneEntiers(std::initializer_list<int64_t> valeurs)
{
    std::string s;
    AjouterEntiers(s, valeurs);
    return s;
}

std::string EcrirePoint(TPoint P)
{
    return LigneEntiers({P.X, P.Y});
}

void AjouterChampNettoye(std::string& dest, std::string_view texte)
{
    // A text longer than a reader takes is cut at the limit, between two
    // characters (a line break becomes one blank, so the count holds).
    if (texte.size() > LongueurChampMax) {
        size_t n = 0, i = 0;
        for (; i < texte.size(); ++i)
            if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) {
                if (n == LongueurChampMax) break;
                ++n;
            }
        texte = texte.substr(0, i);
    }
    if (texte.starts_with(MarqueSection)) {
        dest += '?';
        texte.remove_prefix(MarqueSection.size());
    }
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r') {
            dest += ' ';
            if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            dest += ' ';
        } else if (texte.substr(i).starts_with(SeparateurChamp)) {
            dest += "\u2022";
            i += SeparateurChamp.size() - 1;
        } else {
            dest += c;
        }
    }
}

std::string NettoyerChamp(std::string_view texte)
{
    std::string s;
    s.reserve(texte.size());
    AjouterChampNettoye(s, texte);
    return s;
}

void TChampsLigne::Separer(std::string_view ligne, std::string_view sep)
{
    // The line may be one of this list's own fields (a field split again at
    // another character): it is copied into the other buffer before the
    // fields of this one are given up.
    // Only the record lines of documents are cut at "·" (what else is
    // split is no field of theirs).
    if (sep == SeparateurChamp) VerifierLongueurChamps(ligne);
    m_precedente.assign(ligne.data(), ligne.size());
    std::swap(m_ligne, m_precedente);
    m_champs.clear();
    const char* debut = m_ligne.data();
    const char* const fin = debut + m_ligne.size();
    if (sep == SeparateurChamp) {
        // Fields are a few bytes long: a plain scan beats a library search
        // started for each of them.
        const char* q = debut;
        while (q + 1 < fin) {
            if (q[0] != '\xC2' || q[1] != '\xB7') {
                ++q;
                continue;
            }
            m_champs.emplace_back(debut, size_t(q - debut));
            debut = q += 2;
            if (debut >= fin) return;
        }
        m_champs.emplace_back(debut, size_t(fin - debut));
        return;
    }
    const std::string_view texte(m_ligne);
    size_t d = 0;
    for (;;) {
        const size_t i = sep.empty() ? std::string_view::npos : texte.find(sep, d);
        if (i == std::string_view::npos) {
            m_champs.push_back(texte.substr(d));
            return;
        }
        m_champs.push_back(texte.substr(d, i - d));
        d = i + sep.size();
        if (d >= texte.size()) return;
    }
}

void SeparerData(std::string_view ligne)
{
    ListeData.Separer(ligne, SeparateurChamp);
}

void SeparerData(std::string_view ligne, char32_t separateur)
{
    const std::string sep = platform::Utf32VersUtf8(std::u32string_view(&separateur, 1));
    ListeData.Separer(ligne, sep);
}

namespace {

// The lines after the first header named cle, up to the first line for which
// estFin holds or the end, as [debut, fin) of the source. False when there is
// no such header.
template <class Source, class Fin>
bool ApresEntete(std::string_view cle, const Source& source, Fin estFin, size_t& debut, size_t& fin)
{
    const int entete = source.ChercherEntete(cle);
    if (entete < 0) return false;
    const auto& lignes = source.Lignes();
    debut = static_cast<size_t>(entete) + 1;
    fin = debut;
    while (fin < lignes.size() && !estFin(lignes[fin])) ++fin;
    return true;
}

bool EstEnteteSectionVue(std::string_view l) { return EstEnteteSection(l); }

// What ends a block: its "#FIN", or for a numbered block ("#Composant·3")
// also the header of another block of its series. Blocks never nest, so only
// a block that lost its "#FIN" meets one, and running on to the end of the
// file would make a file of such blocks cost time in the square of its size.
struct TFinBloc {
    explicit TFinBloc(std::string_view cle)
    {
        if (const size_t i = cle.rfind(SeparateurChamp); i != std::string_view::npos) {
            serie = MarqueSection;
            serie += cle.substr(0, i + SeparateurChamp.size());
        }
    }
    bool operator()(std::string_view l) const
    {
        return EstEnteteSection(l) && (EstFin(l) || (!serie.empty() && l.starts_with(serie)));
    }
    std::string serie;
};

const std::string LigneFin = EcrireSection(SectionFin);

template <class Fin>
bool CopierApresEntete(std::string_view cle, const TStringListFile& source, platform::TStringList& dest, Fin estFin,
                       size_t plus)
{
    if (auto* f = dynamic_cast<TStringListFile*>(&dest)) f->Invalider();
    size_t debut = 0, fin = 0;
    if (!ApresEntete(cle, source, estFin, debut, fin)) {
        dest.Clear();
        return false;
    }
    Copier(source.Lignes(), debut, fin, dest.Lignes(), plus);
    return true;
}

template <class Fin>
bool VuesApresEntete(std::string_view cle, const TVueLignes& source, TVueLignes& dest, Fin estFin)
{
    size_t debut = 0, fin = 0;
    if (!ApresEntete(cle, source, estFin, debut, fin)) {
        dest.Clear();
        return false;
    }
    dest.Assign(source, int(debut), int(fin));
    return true;
}

} // namespace

bool GetSection(std::string_view cle, const TStringListFile& source, platform::TStringList& dest)
{
    return CopierApresEntete(cle, source, dest, EstEnteteSectionVue, 0);
}

bool GetSectionMultiple(std::string_view cle, const TStringListFile& source, platform::TStringList& dest)
{
    if (!CopierApresEntete(cle, source, dest, TFinBloc(cle), 1)) return false;
    dest.Lignes().push_back(LigneFin);
    return true;
}

bool GetSection(std::string_view cle, const TVueLignes& source, TVueLignes& dest)
{
    return VuesApresEntete(cle, source, dest, EstEnteteSectionVue);
}

bool GetSectionMultiple(std::string_view cle, const TVueLignes& source, TVueLignes& dest)
{
    size_t debut = 0, fin = 0;
    if (!ApresEntete(cle, source, TFinBloc(cle), debut, fin)) {
        dest.Clear();
        return false;
    }
    dest.AssignBloc(source, int(debut), int(fin), LigneFin);
    return true;
}

bool EstEnteteFin(std::string_view ligne)
{
    return EstFin(ligne);
}

void FermerBloc(std::vector<std::string_view>&& lignes, TVueLignes& dest)
{
    lignes.push_back(LigneFin);
    dest.Remplacer(std::move(lignes));
}

void FermerBloc(std::vector<std::string_view>&& lignes, std::vector<int32_t>&& entetes, TVueLignes& dest)
{
    entetes.push_back(static_cast<int32_t>(lignes.size()));
    lignes.push_back(LigneFin);
    dest.Remplacer(std::move(lignes), std::move(entetes));
}

void BlocALaLigne(int entete, const TVueLignes& source, TVueLignes& dest)
{
    const TFinBloc estFin(LireSectionVue(source[entete]));
    const auto& lignes = source.Lignes();
    size_t fin = size_t(entete) + 1;
    while (fin < lignes.size() && !estFin(lignes[fin])) ++fin;
    dest.AssignBloc(source, entete + 1, int(fin), LigneFin);
}

int32_t TSectionsDuBloc::NoterParmi(std::string_view nom, int32_t ligne)
{
    if (m_lues.size() < kSansTable) {
        for (const auto& [autre, premiere] : m_lues)
            if (autre == nom) return premiere;
        m_lues.emplace_back(nom, ligne);
        return -1;
    }
    if (m_table.Vide())
        for (const auto& [autre, premiere] : m_lues) m_table.Noter(m_lignes, autre, premiere, HacherNomSection(autre));
    return m_table.Noter(m_lignes, nom, ligne, HacherNomSection(nom));
}

namespace {
const char* const MessageMemoire = "Mémoire insuffisante pour lire ce document";

// Rethrows the exception being handled as the first of these classes it is
// (the base Exception last), its message after lieu; any other passes on as it is.
template <class Erreur, class... Suivantes>
[[noreturn]] void RelancerCommeAvecLieu(const std::string& lieu)
{
    try {
        throw;
    } catch (const Erreur& e) {
        throw Erreur(lieu + e.Message());
    } catch (...) {
        if constexpr (sizeof...(Suivantes) > 0)
            RelancerCommeAvecLieu<Suivantes...>(lieu);
        else
            throw;
    }
}
} // namespace

void RelancerAvecLieu(const std::string& lieu)
{
    using namespace platform;
    try {
        RelancerCommeAvecLieu<EConvertError, ERangeError, EIntOverflow, EInvalidCast, EAbstractError, EFileError,
                              EOutOfMemory, Exception>(lieu);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory(lieu + MessageMemoire);
    } catch (const std::length_error&) {
        throw EOutOfMemory(lieu + MessageMemoire);
    }
}

int TDocumentCharge::NumeroLigne(int indice) const
{
    // Counted only when a line is reported: a document read without fault
    // never pays for it.
    if (indice >= 0 && indice < Lignes.Count() && Texte.Contient(Lignes[indice]))
        return Texte.NumeroLigne(Lignes[indice]);
    return indice + 1;
}

std::string TDocumentCharge::Lieu(int indice) const
{
    return "Fichier " + Chemin + ", ligne " + platform::IntToStr(NumeroLigne(indice)) + " : ";
}

namespace {

// Each kind of document of the suite: its title line, what a file of it is,
// and the same without the program.
struct TSorteDocument {
    std::string_view Titre, Nom, Genre;
};
constexpr TSorteDocument SortesDocument[] = {
    {TitreTypon, "un typon Plavirex", "un typon"},
    {TitreComposant, "une empreinte Riroreraz", "une empreinte"},
    {TitreSchema, "un sch\u00E9ma Dravenel", "un sch\u00E9ma"},
    {TitreSymbole, "un symbole Kolmerig", "un symbole"},
};

const TSorteDocument* SorteDocument(std::string_view titre)
{
    // Blanks a text editor may have left around the title change nothing.
    while (!titre.empty() && (titre.back() == ' ' || titre.back() == '\t')) titre.remove_suffix(1);
    while (!titre.empty() && (titre.front() == ' ' || titre.front() == '\t')) titre.remove_prefix(1);
    for (const TSorteDocument& s : SortesDocument)
        if (s.Titre == titre) return &s;
    return nullptr;
}

} // namespace

std::string RefusAutreFormat(const std::string& chemin, std::string_view premiere, const TFormatDocument& format)
{
    const TSorteDocument* lue = SorteDocument(premiere);
    const TSorteDocument* attendue = SorteDocument(format.Titre);
    if (!lue || !attendue || lue == attendue) return {};
    return "Le fichier " + chemin + " est " + std::string(lue->Nom) + ", pas " + std::string(attendue->Genre);
}

namespace {

bool EstNomBloc(std::string_view nom, const TFormatDocument& format)
{
    for (std::string_view b : format.Blocs)
        if (b.ends_with(SeparateurChamp) ? nom.starts_with(b) : nom == b) return true;
    return false;
}

bool EstNomSection(std::string_view nom, const TFormatDocument& format)
{
    if (nom == SectionVersion) return true;
    for (std::string_view s : format.Sections)
        if (nom == s) return true;
    return false;
}

// Whether the first bytes of a file can begin a document (see
// VerifierDebutDocument).
bool DebutDeDocument(std::string_view octets)
{
    bool premiere = true;
    size_t debut = 0;
    while (debut < octets.size()) {
        size_t fin = octets.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = octets.size();
        const std::string_view ligne = octets.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.empty()) continue;
        // "\u00A4" is the byte A4 in the file.
        if (ligne[0] == '\xA4') return true;
        if (ligne.find('\0') != std::string_view::npos) return false;
        if (premiere && SorteDocument(platform::Cp1252VersUtf8(ligne))) return true;
        premiere = false;
    }
    return false;
}

// A reader takes the first header of each name: one that repeats it would
// never be read, and a file whose every line was doubled would open empty.
// A header too long to quote or look up is refused on the way.
void RefuserEntetesEnDouble(const TDocumentCharge& doc, const TFormatDocument& format)
{
    const auto& lignes = doc.Lignes.Lignes();
    // The format's sections and blocks met: a file may hold any number of
    // blocks of a series, of names it chooses, so they go in a table of the
    // same kind as a block's sections.
    TSectionsDuBloc vues(lignes);
    TSectionsDuBloc duBloc(lignes);
    bool dansBloc = false;
    auto refuser = [&doc](std::string_view nom, int i, int premiere) {
        throw platform::EFileError(doc.Lieu(i) + "Section " + platform::CiterChamp(nom) + " en double (d\u00E9j\u00E0 ligne "
                                   + platform::IntToStr(doc.NumeroLigne(premiere)) + ")");
    };
    for (const int32_t i : doc.Lignes.Entetes()) {
        const std::string_view ligne = lignes[size_t(i)];
        // Every header passes here once: one too long is refused at its line.
        try {
            VerifierLongueurEntete(ligne);
        } catch (const platform::Exception&) {
            RelancerAvecLieu(doc.Lieu(i));
        }
        if (EstFin(ligne)) {
            dansBloc = false;
            continue;
        }
        const std::string_view nom = LireSectionVue(ligne);
        const bool bloc = EstNomBloc(nom, format);
        if (dansBloc && !bloc) {
            if (const int32_t premiere = duBloc.Noter(nom, i); premiere >= 0) refuser(nom, i, premiere);
            continue;
        }
        if (!bloc && !EstNomSection(nom, format)) continue;
        if (const int32_t premiere = vues.Noter(nom, i); premiere >= 0) refuser(nom, i, premiere);
        if (bloc) {
            dansBloc = true;
            duBloc.Vider();
        }
    }
}

} // namespace

void VerifierDebutDocument(const std::string& chemin, const TFormatDocument& format)
{
    // A file too large for a document is refused here, before any of it is
    // decoded.
    if (!DebutDeDocument(platform::LireDebutFichier(chemin, TailleDebutDocument, platform::TailleDocumentMax)))
        throw platform::EFileError("Le fichier " + chemin + " n'est pas " + std::string(format.Nature));
}

void ChargerDocument(const std::string& chemin, const TFormatDocument& format, TDocumentCharge& doc)
{
    VerifierDebutDocument(chemin, format);
    doc.Chemin = chemin;
    std::vector<std::string_view> lignes;
    std::vector<int32_t> entetes;
    LireTexte1252EnLignes(chemin, doc.Texte, lignes, entetes);
    doc.Lignes.Remplacer(std::move(lignes), std::move(entetes));
    // The kinds share section names ("#Texte", "#Logo", "#Autre"): read as
    // this one, a file of another would open as a document with little or
    // nothing in it, which a save would then write over it.
    if (doc.Lignes.Count() > 0)
        if (std::string refus = RefusAutreFormat(chemin, doc.Lignes[0], format); !refus.empty())
            throw platform::EFileError(refus);
    bool section = false;
    for (std::string_view nom : format.Sections)
        if (doc.Lignes.ChercherEntete(nom) >= 0) {
            section = true;
            break;
        }
    if (!section) throw platform::EFileError("Le fichier " + chemin + " n'est pas " + std::string(format.Nature));
    RefuserEntetesEnDouble(doc, format);
}

std::string TexteSectionIncomplete(std::string_view nom, int lues, int attendues)
{
    return "Section " + platform::CiterChamp(nom) + " incompl\u00E8te : " + platform::IntToStr(lues)
           + (lues > 1 ? " lignes" : " ligne") + " au lieu de " + platform::IntToStr(attendues);
}

void ExigerLignesSection(const TVueLignes& lignes, std::string_view nom, int attendues, const TLieuLigne& lieu)
{
    const int entete = lignes.ChercherEntete(nom);
    if (entete < 0) return;
    const int lues = lignes.FinSection(entete) - entete - 1;
    if (lues >= attendues) return;
    throw platform::ERangeError((lieu ? lieu(entete + lues) : std::string()) + TexteSectionIncomplete(nom, lues, attendues));
}

namespace {

// Whether num is k in decimal, as writers write it, for some k of 0 to n - 1.
bool NumeroCompte(std::string_view num, int32_t n)
{
    if (num.empty() || num.size() > 10 || (num.size() > 1 && num[0] == '0')) return false;
    int64_t k = 0;
    const auto [fin, erreur] = std::from_chars(num.data(), num.data() + num.size(), k);
    return erreur == std::errc() && fin == num.data() + num.size() && k >= 0 && k < n;
}

} // namespace

void ExigerBlocsComptes(const TVueLignes& lignes, std::string_view nombre, std::string_view prefixe, int32_t n,
                        const TLieuLigne& lieu)
{
    for (const int32_t i : lignes.Entetes()) {
        const std::string_view nom = LireSectionVue(lignes[i]);
        if (!nom.starts_with(prefixe) || NumeroCompte(nom.substr(prefixe.size()), n)) continue;
        const std::string bloc = platform::CiterChamp(nom);
        const int entete = lignes.ChercherEntete(nombre);
        if (entete < 0)
            throw platform::ERangeError((lieu ? lieu(i) : std::string()) + "Le bloc " + bloc
                                        + " n'est compt\u00E9 par aucune section " + std::string(nombre));
        throw platform::ERangeError((lieu ? lieu(entete + 1) : std::string()) + std::string(nombre) + " compte "
                                    + platform::IntToStr(n) + (n > 1 ? " blocs" : " bloc") + " : le bloc " + bloc
                                    + " n'est pas compt\u00E9");
    }
}

bool DocumentComplet(const TVueLignes& lignes, const TFormatDocument& format)
{
    const auto& l = lignes.Lignes();
    if (l.empty() || !EstFin(l.back())) return false;
    size_t fins = 0, blocs = 0;
    for (const int32_t i : lignes.Entetes()) {
        const std::string_view ligne = l[size_t(i)];
        if (EstFin(ligne)) {
            ++fins;
            continue;
        }
        const std::string_view nom = LireSectionVue(ligne);
        for (std::string_view b : format.Blocs)
            if (b.ends_with(SeparateurChamp) ? nom.starts_with(b) : nom == b) {
                ++blocs;
                break;
            }
    }
    return fins > blocs;
}

std::string TexteDocumentIncomplet(const std::string& chemin)
{
    return "Le fichier " + chemin + " semble incomplet : sa fin manque.\r"
           "Il est ouvert comme un nouveau document : l'enregistrer demandera un nom, "
           "pour ne pas remplacer le fichier par moins qu'il ne contenait.";
}

void EcrireEnTeteDocument(platform::TStringList& fichier, std::string_view titre, const TVersion& version)
{
    EcrireEnLignes(fichier, [&](TEcritureDocument& e) { EcrireEnTeteDocument(e, titre, version); });
}

void EcrireFinDocument(platform::TStringList& fichier)
{
    fichier.Add(EcrireSection(SectionFin));
}

namespace {

uint8_t OctetVersion(std::string_view champ)
{
    const int32_t v = platform::StrToInt(champ);
    if (v < 0 || v > 255)
        throw platform::ERangeError("Numéro de version hors limites (0 à 255) : '" + platform::CiterChamp(champ) + "'");
    return static_cast<uint8_t>(v);
}

} // namespace

bool LireVersionDocument(const TVueLignes& source, TVersion& version)
{
    TVueLignes lignes;
    if (!GetSection(SectionVersion, source, lignes) || lignes.Count() == 0) return false;
    SeparerData(lignes[0]);
    const uint8_t haute = OctetVersion(ListeData[0]);
    const uint8_t basse = OctetVersion(ListeData[1]);
    version.Haute = haute;
    version.Basse = basse;
    return true;
}
