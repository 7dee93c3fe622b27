#pragma once
// INI files with the toolkit's semantics: sections and keys case-insensitive,
// first key of a name wins, booleans written 1/0 and read as any non-zero integer,
// a missing key gives the default, section names may hold dots.
// TMemIniFile keeps everything in memory until UpdateFile; TIniFile writes the
// whole file after each change. Both write through a temporary file and a rename.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/HachageCle.h"
#include "platform/StringList.h"

namespace platform {

class TMemIniFile {
public:
    // Reads the file when it exists (UTF-8, or Windows-1252 when not valid UTF-8).
    explicit TMemIniFile(std::string chemin,
                         EncodageFichier enc = EncodageFichier::Utf8);
    virtual ~TMemIniFile() = default;

    const std::string& FileName() const { return m_chemin; }

    std::string ReadString(const std::string& section, const std::string& cle,
                           const std::string& defaut) const;
    // A value that is not an integer gives the default (a hand-edited setting).
    int32_t ReadInteger(const std::string& section, const std::string& cle, int32_t defaut) const;
    bool ReadBool(const std::string& section, const std::string& cle, bool defaut) const;
    double ReadFloat(const std::string& section, const std::string& cle, double defaut) const;

    virtual void WriteString(const std::string& section, const std::string& cle, const std::string& valeur);
    void WriteInteger(const std::string& section, const std::string& cle, int32_t valeur);
    void WriteBool(const std::string& section, const std::string& cle, bool valeur);
    void WriteFloat(const std::string& section, const std::string& cle, double valeur);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& cle) const;
    // Key names of a section, in file order.
    void ReadSection(const std::string& section, TStringList& cles) const;
    // Section names, in file order.
    void ReadSections(TStringList& sections) const;
    // "key=value" lines of a section, in file order.
    void ReadSectionValues(const std::string& section, TStringList& valeurs) const;
    virtual void EraseSection(const std::string& section);
    virtual void DeleteKey(const std::string& section, const std::string& cle);
    // Empties everything (the file is untouched until UpdateFile).
    void Clear();

    // Writes the whole file (temporary file and rename). Raises EFileError on
    // failure. A file that could not be read, or whose text would pass the
    // size its reader takes, is left as it is: the user is told once per file
    // (the first reader of an unreadable one, the first changed write of the
    // other), never at each writer.
    virtual void UpdateFile() const;
    // The file's text as UpdateFile writes it (UTF-8).
    std::string Texte() const;

    // How many times a file was parsed in this process: the readers of one
    // file share what was read until the file changes on disk.
    static uint64_t NombreLectures();
    // Forgets what was read of every file (a test's fresh start).
    static void OublierLectures();

protected:
    // An entry's key and value are places in the content's text: a file of millions of
    // short or empty entries costs little more than its text, where two
    // strings each would cost some thirty times that.
    struct Entree { uint32_t cle, lgCle, valeur, lgValeur; };
    struct Section {
        std::string nom;
        std::vector<Entree> entrees;
        // The first entry of each key in upper case, made at the first look-up
        // in a long section, so that reading its keys one by one does not walk
        // all of it for each.
        mutable TTableCle<std::string, uint32_t> cles;
        mutable bool indexee = false;
    };
    const Section* Trouver(const std::string& section) const;
    Section* Trouver(const std::string& section);
    const Entree* TrouverCle(const std::string& section, const std::string& cle) const;
    // The entry of that key in the section, or -1.
    int64_t IndexCle(const Section& s, const std::string& cle) const;
    // Appends an empty section (the name not yet present).
    Section& AjouterSection(const std::string& nom);
    std::string_view Cle(const Entree& e) const { return {m_c->texte.data() + e.cle, e.lgCle}; }
    std::string_view Valeur(const Entree& e) const { return {m_c->texte.data() + e.valeur, e.lgValeur}; }
    // Keeps a written text at the end of the text; gives its place.
    uint32_t Garder(std::string_view texte);

    // What was read of a file and written since. Readers of one file share
    // it (see Detacher): a settings file read by several dialogs and at each
    // look-up of the registry is parsed once per start, not once per reader.
    struct Contenu {
        // The file's text as read, then the keys and values written since.
        std::string texte;
        std::vector<Section> sections;
        // The position of each section by its name in upper case: a file of
        // many sections (the registry stand-in) is read in time linear in its size.
        TTableCle<std::string, size_t> index;
        // The file exists but could not be read (too large, no permission).
        bool nonLu = false;
        // The size of the file's bytes at the start of texte, when they are
        // its text as they are.
        std::optional<size_t> tailleLue;
        // The size and hash of the text last written to the file by a reader
        // of this content, once texte no longer starts with the file's bytes.
        std::optional<std::pair<size_t, size_t>> ecrit;
    };
    // Makes the content this reader's own before a change.
    void Detacher();
    void Lire();

    std::string m_chemin;
    EncodageFichier m_enc;
    std::shared_ptr<Contenu> m_c;
    // A change was made since the file was read: an unchanged one is never
    // refused at its write (the exit would be stopped by a file nobody touched).
    bool m_modifie = false;
};

// Writes the file after every change, like the toolkit's TIniFile over the
// system's profile functions. A failed write raises EFileError.
class TIniFile : public TMemIniFile {
public:
    using TMemIniFile::TMemIniFile;
    void WriteString(const std::string& section, const std::string& cle, const std::string& valeur) override;
    void EraseSection(const std::string& section) override;
    void DeleteKey(const std::string& section, const std::string& cle) override;
};

} // namespace platform
