#include "foundation/EcritureDocument.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/LignesFichier.h"
#include "foundation/SectionTexte.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

namespace {

// "·" and "¤": one byte each in Windows-1252, two in UTF-8.
constexpr char kSep1252 = '\xB7';
constexpr char kMarque1252 = '\xA4';

} // namespace

TEcritureDocument::TEcritureDocument(platform::EncodageFichier enc)
    : m_utf8(enc == platform::EncodageFichier::Utf8)
{
}

TEcritureDocument::~TEcritureDocument() { std::free(m_octets); }

void TEcritureDocument::Reserver(size_t octets)
{
    if (m_taille + octets > m_capacite) Grandir(octets);
}

void TEcritureDocument::Grandir(size_t n)
{
    const size_t capacite = std::max({m_taille + n, m_capacite * 2, size_t{256}});
    auto* p = static_cast<char*>(std::realloc(m_octets, capacite));
    if (!p) throw std::bad_alloc();
    m_octets = p;
    m_capacite = capacite;
}

void TEcritureDocument::Encoder(std::string_view texte)
{
    char* out = Place(texte.size());
    if (m_utf8) {
        std::memcpy(out, texte.data(), texte.size());
        m_taille += texte.size();
    } else {
        // Never longer than the UTF-8 it comes from.
        m_taille = size_t(platform::EncoderCp1252(texte, out) - m_octets);
    }
}

void TEcritureDocument::Add(std::string_view ligne)
{
    Encoder(ligne);
    FinLigne();
}

void TEcritureDocument::Section(std::string_view nom)
{
    if (m_utf8) {
        Brut(MarqueSection).Brut(nom).Brut(MarqueSection);
    } else {
        *Place(1) = kMarque1252;
        ++m_taille;
        Encoder(nom);
        *Place(1) = kMarque1252;
        ++m_taille;
    }
    FinLigne();
}

TEcritureDocument& TEcritureDocument::Champ(std::string_view texte)
{
    m_champ.clear();
    AjouterChampNettoye(m_champ, texte);
    m_champ += SeparateurChamp;
    return Brut(m_champ);
}

TEcritureDocument& TEcritureDocument::Brut(std::string_view texte)
{
    Encoder(texte);
    return *this;
}

void TEcritureDocument::FinLigne()
{
    char* p = Place(2);
    p[0] = '\r';
    p[1] = '\n';
    m_taille += 2;
}

void TEcritureDocument::Enregistrer(const std::string& chemin, const std::string& modele,
                                    const platform::TProtectionFichier& retenue) const
{
    // The readers refuse a document larger than this: written, it could
    // never be opened again, and the file it would replace is kept instead.
    if (m_taille > platform::TailleDocumentMax)
        throw platform::EFileError("Le fichier " + platform::CiterChamp(chemin)
                                   + " dépasserait la taille permise d'un document : il n'est pas écrit.");
    platform::EcrireFichierAtomique(chemin, Octets(), modele, retenue);
}

void EcrireEnTeteDocument(TEcritureDocument& e, std::string_view titre, const TVersion& version)
{
    e.Add(titre);
    e.Section(SectionVersion);
    e.Add(TexteVersionFichier(version));
    e.Brut(Auteur()).Brut(SeparateurChamp).Brut("Varnosti").Brut(SeparateurChamp).FinLigne();
    e.Brut(TexteVersionInfo(version)).Brut(SeparateurChamp).FinLigne();
}

void EcrireFinDocument(TEcritureDocument& e)
{
    e.Section(SectionFin);
}

void AjouterLignesEcrites(const TEcritureDocument& e, platform::TStringList& L)
{
    // Every line the writer wrote ends with CR LF; only those split it (a
    // text written raw may hold a lone CR or LF, which stays in its line as a
    // string list would keep it).
    std::string_view t = e.Octets();
    while (!t.empty()) {
        const size_t fin = t.find("\r\n");
        if (fin == std::string_view::npos) {
            L.Add(std::string(t));
            break;
        }
        L.Add(std::string(t.substr(0, fin)));
        t.remove_prefix(fin + 2);
    }
}
