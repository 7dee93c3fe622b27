#include "platform/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"

#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

// Calls f on each line of the text that is neither blank nor a comment,
// without its blanks. The lines are taken where they stand, cut as a string
// list cuts them (CR, LF or CR LF end one): a string for each would cost a
// file of empty lines some thirty times its size, and seconds at every read.
template <class F>
void PourLignesIni(std::string_view texte, F&& f)
{
    for (size_t debut = 0, fin = 0; debut < texte.size(); debut = fin + 1) {
        fin = debut;
        while (fin < texte.size() && texte[fin] != '\r' && texte[fin] != '\n') ++fin;
        const std::string_view ligne = SansBlancs(texte.substr(debut, fin - debut));
        if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#') continue;
        f(ligne);
    }
}

bool EstEnteteIni(std::string_view ligne) { return ligne.front() == '[' && ligne.back() == ']'; }

} // namespace

namespace {

// Which file, as it is on disk now: another write (a rename over it, or the
// same file grown or touched) changes one of them.
struct IdentiteIni {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t taille = 0;
    int64_t mtime = 0;
    bool operator==(const IdentiteIni&) const = default;
};

std::optional<IdentiteIni> Identite(const std::string& chemin)
{
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return IdentiteIni{st.st_dev, st.st_ino, st.st_size,
                       int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

template <class C>
struct LectureGardee {
    IdentiteIni identite;
    EncodageFichier enc;
    std::shared_ptr<const C> contenu;
};

uint64_t g_lectures = 0;

// The files whose fault was already told the user in this process: a file
// read by every dialog says it once, not at each reader.
std::unordered_set<std::string>& FautesDites()
{
    static std::unordered_set<std::string> dites;
    return dites;
}

bool DireUneFois(const std::string& chemin)
{
    return FautesDites().insert(chemin).second;
}

} // namespace

// Kept for the thread that read them: a reader's section indexes are made at
// its first look-up, which another thread must not see half made.
template <class C>
static std::unordered_map<std::string, LectureGardee<C>>& Gardees()
{
    thread_local std::unordered_map<std::string, LectureGardee<C>> gardees;
    return gardees;
}

uint64_t TMemIniFile::NombreLectures() { return g_lectures; }

void TMemIniFile::OublierLectures()
{
    Gardees<Contenu>().clear();
    FautesDites().clear();
}

TMemIniFile::TMemIniFile(std::string chemin, EncodageFichier enc)
    : m_chemin(std::move(chemin)), m_enc(enc)
{
    if (m_chemin.empty()) {
        m_c = std::make_shared<Contenu>();
        return;
    }
    const std::optional<IdentiteIni> id = Identite(m_chemin);
    auto& gardees = Gardees<Contenu>();
    if (!id) {
        gardees.erase(m_chemin);
        m_c = std::make_shared<Contenu>();
        return;
    }
    if (const auto it = gardees.find(m_chemin);
        it != gardees.end() && it->second.identite == *id && it->second.enc == m_enc) {
        // Shared until this reader changes something (Detacher).
        m_c = std::const_pointer_cast<Contenu>(it->second.contenu);
        return;
    }
    m_c = std::make_shared<Contenu>();
    Lire();
    ++g_lectures;
    // A program reads a handful of settings files; other files read through
    // this class (a stock file chosen by the user) must not pile up for the
    // whole run: past a few, what was kept is let go.
    constexpr size_t FichiersGardes = 16;
    if (gardees.size() >= FichiersGardes) gardees.clear();
    gardees[m_chemin] = {*id, m_enc, m_c};
    if (m_c->nonLu && DireUneFois(m_chemin)) {
        // Its settings all read as defaults: unsaid, a question they answer
        // (the file association) would come back at every start.
        const bool tropGrand = static_cast<uint64_t>(id->taille) > TailleListeMax;
        MessageAvertissement("Le fichier de réglages " + CiterChamp(m_chemin) +
                             (tropGrand ? " dépasse la taille permise (" + std::to_string(TailleListeMax >> 20) +
                                              " Mio)"
                                        : " n'a pas pu être lu") +
                             " : ses réglages sont ignorés et il n'est pas réécrit.");
    }
}

void TMemIniFile::Detacher()
{
    m_modifie = true;
    // Others read it too (the readers of the same file, what is kept of it
    // for the next reader): this reader's changes are its own until written.
    // When what is kept for the next reader is the only other holder (the
    // exit, where each writer changes the file alone), it is let go rather
    // than copied: a file of a million sections would be held twice at the
    // very end. A next reader reads the file again, as it would anyway once
    // this writer has written it.
    if (m_c.use_count() == 2) {
        auto& gardees = Gardees<Contenu>();
        if (const auto it = gardees.find(m_chemin); it != gardees.end() && it->second.contenu == m_c)
            gardees.erase(it);
    }
    if (m_c.use_count() > 1) m_c = std::make_shared<Contenu>(*m_c);
}

void TMemIniFile::Lire()
{
    std::string octets;
    try {
        octets = LireFichierEntier(m_chemin, TailleListeMax);
    } catch (const EFileError&) {
        // An unreadable file reads as an empty one, like the toolkit's; but
        // what it holds is not known, so it is never written over.
        m_c->nonLu = true;
        return;
    }
    std::string tampon;
    std::string_view texte = TexteDepuisOctets(octets, m_enc, tampon);
    // The text is kept where it was read or decoded; the entries point into it.
    std::string& source = texte.data() >= octets.data() && texte.data() <= octets.data() + octets.size() ? octets : tampon;
    const size_t decalage = static_cast<size_t>(texte.data() - source.data());
    const size_t taille = texte.size();
    // Bytes read that need no decoding are what a write of the same
    // settings would put back: such a write can be left out.
    const bool telQuel = &source == &octets && decalage == 0 && taille == octets.size();
    m_c->texte = std::move(source);
    texte = std::string_view(m_c->texte).substr(decalage, taille);
    if (telQuel) m_c->tailleLue = taille;
    // How many entries follow each section header, so that a section's list
    // is sized once: grown entry by entry, a section of millions of entries
    // would be moved over and over onto fresh memory.
    std::vector<uint32_t> comptes;
    PourLignesIni(texte, [&comptes](std::string_view ligne) {
        if (EstEnteteIni(ligne)) comptes.push_back(0);
        else if (!comptes.empty() && ligne.find('=') != std::string_view::npos) ++comptes.back();
    });
    const auto place = [this](std::string_view t) { return static_cast<uint32_t>(t.data() - m_c->texte.data()); };
    Section* courante = nullptr;
    size_t entete = 0;
    PourLignesIni(texte, [&](std::string_view ligne) {
        if (EstEnteteIni(ligne)) {
            const std::string nom = Trim(ligne.substr(1, ligne.size() - 2));
            courante = Trouver(nom);
            if (!courante) courante = &AjouterSection(nom);
            // A section named again grows by doubling, not by its few entries each time.
            auto& entrees = courante->entrees;
            if (const size_t n = entrees.size() + comptes[entete++]; n > entrees.capacity())
                entrees.reserve(std::max(n, 2 * entrees.capacity()));
            return;
        }
        const auto egal = ligne.find('=');
        if (egal == std::string_view::npos || !courante) return;
        const std::string_view cle = SansBlancs(ligne.substr(0, egal));
        const std::string_view valeur = SansBlancs(ligne.substr(egal + 1));
        courante->entrees.push_back({place(cle), static_cast<uint32_t>(cle.size()), place(valeur),
                                     static_cast<uint32_t>(valeur.size())});
    });
}

const TMemIniFile::Section* TMemIniFile::Trouver(const std::string& section) const
{
    // Names compare as EgalSansCasse does: equal once both are in upper case.
    const auto it = m_c->index.find(MajusculesTexte(section));
    return it == m_c->index.end() ? nullptr : &m_c->sections[it->second];
}

TMemIniFile::Section* TMemIniFile::Trouver(const std::string& section)
{
    return const_cast<Section*>(std::as_const(*this).Trouver(section));
}

TMemIniFile::Section& TMemIniFile::AjouterSection(const std::string& nom)
{
    m_c->sections.push_back({nom, {}, {}, false});
    m_c->index.emplace(MajusculesTexte(nom), m_c->sections.size() - 1);
    return m_c->sections.back();
}

uint32_t TMemIniFile::Garder(std::string_view texte)
{
    const size_t place = m_c->texte.size();
    m_c->texte.append(texte);
    return static_cast<uint32_t>(place);
}

int64_t TMemIniFile::IndexCle(const Section& s, const std::string& cle) const
{
    // A short section is walked: an index would cost more than it saves.
    constexpr size_t Courte = 32;
    if (s.entrees.size() <= Courte) {
        for (size_t i = 0; i < s.entrees.size(); ++i)
            if (EgalSansCasse(Cle(s.entrees[i]), cle)) return static_cast<int64_t>(i);
        return -1;
    }
    if (!s.indexee) {
        s.cles.clear();
        for (size_t i = 0; i < s.entrees.size(); ++i)
            s.cles.try_emplace(MajusculesTexte(Cle(s.entrees[i])), static_cast<uint32_t>(i));
        s.indexee = true;
    }
    const auto it = s.cles.find(MajusculesTexte(cle));
    return it == s.cles.end() ? -1 : static_cast<int64_t>(it->second);
}

const TMemIniFile::Entree* TMemIniFile::TrouverCle(const std::string& section, const std::string& cle) const
{
    const Section* s = Trouver(section);
    if (!s) return nullptr;
    const int64_t i = IndexCle(*s, cle);
    return i < 0 ? nullptr : &s->entrees[static_cast<size_t>(i)];
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& cle,
                                    const std::string& defaut) const
{
    const Entree* e = TrouverCle(section, cle);
    return e ? std::string(Valeur(*e)) : defaut;
}

int32_t TMemIniFile::ReadInteger(const std::string& section, const std::string& cle, int32_t defaut) const
{
    const Entree* e = TrouverCle(section, cle);
    return e ? StrToIntDef(std::string(Valeur(*e)), defaut) : defaut;
}

bool TMemIniFile::ReadBool(const std::string& section, const std::string& cle, bool defaut) const
{
    return ReadInteger(section, cle, defaut ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(const std::string& section, const std::string& cle, double defaut) const
{
    const Entree* e = TrouverCle(section, cle);
    double v;
    return e && TryStrToFloat(std::string(Valeur(*e)), v) ? v : defaut;
}

void TMemIniFile::WriteString(const std::string& section, const std::string& cle, const std::string& valeur)
{
    // A line break would split the entry into two lines of the file.
    std::string v = valeur;
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    // The same value written again changes nothing: the content stays shared
    // and the file is not counted as changed.
    if (const Entree* e = TrouverCle(section, cle); e && Valeur(*e) == v) return;
    Detacher();
    Section* s = Trouver(section);
    if (!s) s = &AjouterSection(section);
    if (const int64_t i = IndexCle(*s, cle); i >= 0) {
        Entree& e = s->entrees[static_cast<size_t>(i)];
        if (Valeur(e) != v) e = {e.cle, e.lgCle, Garder(v), static_cast<uint32_t>(v.size())};
        return;
    }
    const uint32_t placeCle = Garder(cle);
    const uint32_t placeValeur = Garder(v);
    s->entrees.push_back({placeCle, static_cast<uint32_t>(cle.size()), placeValeur, static_cast<uint32_t>(v.size())});
    if (s->indexee) s->cles.try_emplace(MajusculesTexte(cle), static_cast<uint32_t>(s->entrees.size() - 1));
}

void TMemIniFile::WriteInteger(const std::string& section, const std::string& cle, int32_t valeur)
{
    WriteString(section, cle, IntToStr(valeur));
}

void TMemIniFile::WriteBool(const std::string& section, const std::string& cle, bool valeur)
{
    WriteString(section, cle, valeur ? "1" : "0");
}

void TMemIniFile::WriteFloat(const std::string& section, const std::string& cle, double valeur)
{
    WriteString(section, cle, FloatToStr(valeur));
}

bool TMemIniFile::SectionExists(const std::string& section) const
{
    return Trouver(section) != nullptr;
}

bool TMemIniFile::ValueExists(const std::string& section, const std::string& cle) const
{
    return TrouverCle(section, cle) != nullptr;
}

void TMemIniFile::ReadSection(const std::string& section, TStringList& cles) const
{
    cles.Clear();
    if (const Section* s = Trouver(section))
        for (const auto& e : s->entrees) cles.Add(std::string(Cle(e)));
}

void TMemIniFile::ReadSections(TStringList& sections) const
{
    sections.Clear();
    for (const auto& s : m_c->sections) sections.Add(s.nom);
}

void TMemIniFile::ReadSectionValues(const std::string& section, TStringList& valeurs) const
{
    valeurs.Clear();
    if (const Section* s = Trouver(section))
        for (const auto& e : s->entrees) {
            std::string l(Cle(e));
            l += '=';
            l += Valeur(e);
            valeurs.Add(std::move(l));
        }
}

void TMemIniFile::EraseSection(const std::string& section)
{
    if (!Trouver(section)) return;
    Detacher();
    const Section* s = Trouver(section);
    m_c->sections.erase(m_c->sections.begin() + (s - m_c->sections.data()));
    // The sections after it moved down by one.
    m_c->index.clear();
    for (size_t i = 0; i < m_c->sections.size(); ++i) m_c->index.emplace(MajusculesTexte(m_c->sections[i].nom), i);
}

void TMemIniFile::DeleteKey(const std::string& section, const std::string& cle)
{
    if (!TrouverCle(section, cle)) return;
    Detacher();
    Section* s = Trouver(section);
    const int64_t i = IndexCle(*s, cle);
    s->entrees.erase(s->entrees.begin() + i);
    // The entries after it moved down by one.
    s->indexee = false;
    s->cles.clear();
}

void TMemIniFile::Clear()
{
    // Emptied on purpose: the file may be replaced whole.
    m_c = std::make_shared<Contenu>();
    m_modifie = true;
}

std::string TMemIniFile::Texte() const
{
    // Written straight into one text: a list of a line each would cost a
    // file of millions of empty entries several times its size.
    size_t n = 0;
    for (const auto& s : m_c->sections) {
        n += s.nom.size() + 6;
        for (const auto& e : s.entrees) n += e.lgCle + e.lgValeur + 3;
    }
    std::string t;
    t.reserve(n);
    for (const auto& s : m_c->sections) {
        t += '[';
        t += s.nom;
        t += "]\r\n";
        for (const auto& e : s.entrees) {
            t += Cle(e);
            t += '=';
            t += Valeur(e);
            t += "\r\n";
        }
        t += "\r\n";
    }
    return t;
}

void TMemIniFile::UpdateFile() const
{
    // Settings read as empty from a file too large or unreadable would
    // replace all of it with the few entries written since.
    // The user was told so when it was read, once: it is kept as it is.
    if (m_c->nonLu) return;
    const std::string texte = Texte();
    // Nor is a file written that its reader would refuse: the settings in it
    // would all read as defaults at the next start. A file nobody changed
    // stays as it is without a word (its lines written as a write puts them
    // may grow past the limit). A change refused is told here, once per file
    // and whoever wrote it: several writers (the bars, each dialog's stored
    // values, the options) write the file at the exit, some of them without
    // a word of their own.
    if (texte.size() > TailleListeMax) {
        if (m_modifie && DireUneFois(m_chemin))
            MessageAvertissement("Le fichier de réglages " + CiterChamp(m_chemin) +
                                 " dépasserait la taille permise (" + std::to_string(TailleListeMax >> 20) +
                                 " Mio) : il n'est pas réécrit.");
        return;
    }
    // The file already holds exactly this: rewriting it would only cost a
    // copy of it and a sync at every exit.
    if (m_enc != EncodageFichier::Windows1252 &&
        ((m_c->tailleLue && texte == std::string_view(m_c->texte).substr(0, *m_c->tailleLue)) ||
         (m_c->ecrit && *m_c->ecrit == std::pair{texte.size(), std::hash<std::string>{}(texte)}))) {
        std::error_code ec;
        if (std::filesystem::file_size(m_chemin, ec) == texte.size() && !ec) return;
    }
    const std::string octets = m_enc == EncodageFichier::Windows1252 ? Utf8VersCp1252(texte) : texte;
    EcrireFichierAtomique(m_chemin, octets);
    // What was written is what the next reader would read (the writers that
    // follow at the exit): it is kept for it instead of the file being parsed
    // again. Not when a reading would not give back this very text (a
    // character the file's encoding cannot hold).
    std::string tampon;
    if (TexteDepuisOctets(octets, m_enc, tampon) != texte) return;
    if (const std::optional<IdentiteIni> id = Identite(m_chemin)) {
        // Its text is no longer the file's bytes; what they are is kept short.
        m_c->tailleLue.reset();
        m_c->ecrit = std::pair{texte.size(), std::hash<std::string>{}(texte)};
        Gardees<Contenu>()[m_chemin] = {*id, m_enc, m_c};
    }
}

void TIniFile::WriteString(const std::string& section, const std::string& cle, const std::string& valeur)
{
    TMemIniFile::WriteString(section, cle, valeur);
    UpdateFile();
}

void TIniFile::EraseSection(const std::string& section)
{
    TMemIniFile::EraseSection(section);
    UpdateFile();
}

void TIniFile::DeleteKey(const std::string& section, const std::string& cle)
{
    TMemIniFile::DeleteKey(section, cle);
    UpdateFile();
}

} // namespace platform
