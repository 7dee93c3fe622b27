#pragma once
// A document being written: its lines appended straight into one block of
// bytes in the file's encoding, record by record and field by field, with no
// string per line or field in between. Documents go to disk as Windows-1252
// with CR LF line ends; the same writer in UTF-8 gives the record line of one
// object, or a document's lines, in memory.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "foundation/Types.h"
#include "foundation/Version.h"
#include "foundation/u_objet.h"
#include "platform/StringList.h"

class TEcritureDocument {
public:
    explicit TEcritureDocument(platform::EncodageFichier enc = platform::EncodageFichier::Windows1252);
    ~TEcritureDocument();
    TEcritureDocument(const TEcritureDocument&) = delete;
    TEcritureDocument& operator=(const TEcritureDocument&) = delete;

    // Room for that many more bytes, so that a large document does not copy
    // its bytes over and over as it grows.
    void Reserver(size_t octets);

    // A whole line, given in UTF-8, then the line end.
    void Add(std::string_view ligne);
    // The header line of section nom: "¤" + nom + "¤".
    void Section(std::string_view nom);

    // Fields of the line being written, each followed by "·".
    // Inline: records are mostly integers, and a call for each of them costs
    // as much as writing it.
    TEcritureDocument& Entier(int64_t v)
    {
        // 20 characters for any 64-bit value, and the separator.
        char* p = Place(22);
        p = std::to_chars(p, p + 20, v).ptr;
        if (m_utf8) {
            p[0] = '\xC2';
            p[1] = '\xB7';
            p += 2;
        } else {
            *p++ = '\xB7';
        }
        m_taille = size_t(p - m_octets);
        return *this;
    }
    TEcritureDocument& Entiers(std::initializer_list<int64_t> valeurs)
    {
        Place(22 * valeurs.size());
        for (const int64_t v : valeurs) Entier(v);
        return *this;
    }
    TEcritureDocument& Point(TPoint p) { return Entiers({p.X, p.Y}); }
    TEcritureDocument& Booleen(bool b) { return Entier(b ? 1 : 0); }
    // A text made safe for a field (NettoyerChamp).
    TEcritureDocument& Champ(std::string_view texte);
    // Text given in UTF-8 written as it is, separators included: pieces of a
    // line that a record writer built itself.
    TEcritureDocument& Brut(std::string_view texte);
    // Ends the line being written.
    void FinLigne();
    // The record line of an object (its EcrireChamps), ended.
    template <class T>
    void Enregistrement(const T& objet)
    {
        objet.EcrireChamps(*this);
        FinLigne();
    }

    // The document being written lives at `document` and these lines go to
    // the file at `fichier` (a save under another name, a copy elsewhere):
    // a name the document holds relative to its own folder (a picture's) is
    // written as seen from that file. Neither is known for lines kept in
    // memory, whose names are written as they are.
    void Lieux(std::string document, std::string fichier)
    {
        m_document = std::move(document);
        m_fichier = std::move(fichier);
    }
    const std::string& Document() const { return m_document; }
    const std::string& Fichier() const { return m_fichier; }

    // What has been written, in the writer's encoding.
    std::string_view Octets() const { return {m_octets, m_taille}; }
    // Writes the bytes to the file at chemin through a temporary file and a
    // rename (EcrireFichierAtomique): a failed save never destroys the
    // previous file. A copy of a document names the document as modele: it
    // takes the document's permissions and group. A document window gives
    // the protection it kept of its file as retenue, for a document deleted
    // on disk meanwhile (see platform::TFichierAtomique).
    void Enregistrer(const std::string& chemin, const std::string& modele = {},
                     const platform::TProtectionFichier& retenue = {}) const;

private:
    // Room for n more bytes; gives where they go.
    char* Place(size_t n)
    {
        if (m_taille + n > m_capacite) Grandir(n);
        return m_octets + m_taille;
    }
    void Grandir(size_t n);
    void Encoder(std::string_view texte);

    char* m_octets = nullptr;
    size_t m_taille = 0;
    size_t m_capacite = 0;
    bool m_utf8;
    std::string m_champ; // a text field while it is made safe
    std::string m_document;
    std::string m_fichier;
};

// What ecrire(writer) writes, in UTF-8: the fields of a record line.
template <class F>
std::string LigneEcrite(F&& ecrire)
{
    TEcritureDocument e(platform::EncodageFichier::Utf8);
    ecrire(e);
    return std::string(e.Octets());
}

// The record line an object writes (its EcrireChamps), in UTF-8, without the
// line end.
template <class T>
std::string LigneEnregistrement(const T& objet)
{
    return LigneEcrite([&objet](TEcritureDocument& e) { objet.EcrireChamps(e); });
}

// The header line of section nom, then the record line of each item of
// liste (of class T); nothing for an empty list.
template <class T>
void EcrireSectionListe(TEcritureDocument& e, std::string_view nom, const TListObjet& liste)
{
    if (liste.Count() == 0) return;
    e.Section(nom);
    for (int i = 0; i < liste.Count(); ++i) {
        // The exact class is told by one comparison; only another class
        // (or an invalid item) takes the checked cast and its error.
        const TObject* o = liste.Items(i);
        const T* t = o && typeid(*o) == typeid(T) ? static_cast<const T*>(o) : liste.Objet<T>(i);
        e.Enregistrement(*t);
    }
}

// The five lines that open every document: the format's title line, the
// "#Version" header, the version line, the author line and the version-info
// line of the given version (the running program's by default).
void EcrireEnTeteDocument(TEcritureDocument& e, std::string_view titre, const TVersion& version = VersionProgramme);
// The header line of "#FIN" that closes every document.
void EcrireFinDocument(TEcritureDocument& e);

// Appends to L the lines a UTF-8 writer wrote.
void AjouterLignesEcrites(const TEcritureDocument& e, platform::TStringList& L);
// Appends to L, as lines, what ecrire(writer) writes.
template <class F>
void EcrireEnLignes(platform::TStringList& L, F&& ecrire)
{
    TEcritureDocument e(platform::EncodageFichier::Utf8);
    ecrire(e);
    AjouterLignesEcrites(e, L);
}
