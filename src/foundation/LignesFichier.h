#pragma once
// Reading Windows-1252 text files into UTF-8, cut into lines as the platform's
// string list cuts them (CR LF, LF or a lone CR end a line; a last line
// without its end still counts). A document is decoded once into one block
// of memory and its lines are views into it: a large document should cost
// neither a copy of the whole file nor an allocation per line.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A file's text decoded into UTF-8, owning the memory its lines point into.
class TTexteDecode {
public:
    std::string_view Texte() const { return {m_octets.get(), m_taille}; }
    // Whether the view points into this text.
    bool Contient(std::string_view v) const
    {
        return m_octets && v.data() >= m_octets.get() && v.data() <= m_octets.get() + m_taille;
    }
    // The number, from 1, of the line that starts at the view's first byte.
    int NumeroLigne(std::string_view ligne) const;

private:
    struct Liberer {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Liberer> m_octets;
    size_t m_taille = 0;
    friend class TDecodeur1252;
};

// Replaces texte by the decoded Windows-1252 bytes.
void DecoderTexte1252(std::string_view octets, TTexteDecode& texte);
// For the tests: the widest instructions the decoding may use (0 none, 1
// SSSE3, 2 AVX2, 3 AVX-512 VBMI2; 3 by default), within what the processor
// has.
void LimiterDecodeur1252(int niveau);

// The lines of a Windows-1252 file, decoded into UTF-8 and cut as
// LireTexte1252EnLignes cuts them (the empty ones left out), one after the
// other, with only a window of the file in memory: a reader that walks a
// large document once needs neither its whole text nor a view of each line.
class TFluxLignes1252 {
public:
    // Opens the file. Raises EFileError naming it when it cannot be read or
    // is larger than a document may be (platform::TailleDocumentMax).
    explicit TFluxLignes1252(const std::string& chemin);
    ~TFluxLignes1252();
    TFluxLignes1252(const TFluxLignes1252&) = delete;
    TFluxLignes1252& operator=(const TFluxLignes1252&) = delete;

    // The next line; false at the end of the file. The view stays valid
    // until the next call. Raises EFileError when the file cannot be read
    // on. Always inline: a reader calls it for every line, and in a large
    // unit the compiler would otherwise leave it out of line.
    [[gnu::always_inline]] bool Suivante(std::string_view& ligne)
    {
        if (m_prochaine < m_lignes.size()) {
            ligne = m_lignes[m_prochaine++];
            if (m_marque) m_marquees.emplace_back(uint32_t(ligne.data() - m_texte), uint32_t(ligne.size()));
            return true;
        }
        return SuivanteAutre(ligne);
    }
    // From the next line on, the lines given are kept in memory until
    // Demarquer; Marquees gives them (views valid until the next Suivante).
    void Marquer();
    void Marquees(std::vector<std::string_view>& dest) const;
    void Demarquer();
    // The file's size when opened, and how many of its bytes were read so far.
    uint64_t Taille() const { return m_taille; }
    uint64_t Lus() const { return m_lus; }

private:
    struct TEtat;
    void Remplir();
    bool SuivanteAutre(std::string_view& ligne);

    // The lines of the window decoded last, and the next one to give.
    std::vector<std::string_view> m_lignes;
    size_t m_prochaine = 0;
    std::unique_ptr<TEtat> m_etat;
    std::string m_chemin;
    uint64_t m_taille = 0, m_lus = 0;
    char* m_texte = nullptr; // the decoded window
    size_t m_capacite = 0, m_rempli = 0;
    size_t m_debutLigne = 0; // where the line being decoded starts
    bool m_marque = false;
    size_t m_origine = 0; // where the first marked line starts
    // Where each marked line starts in the window, and its length: a window
    // holds at most three times a document's bytes, within 32 bits, and a
    // block of short lines costs half as much to keep.
    std::vector<std::pair<uint32_t, uint32_t>> m_marquees;
};

// Calls chaque(ligne) for every line of the text, in order.
template <class F>
void PourChaqueLigne(std::string_view texte, F&& chaque)
{
    const char* p = texte.data();
    const char* const fin = p + texte.size();
    while (p < fin) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(fin - p)));
        const bool finParLf = lf != nullptr;
        if (!lf) lf = fin;
        // Lone CRs end lines too; one just before the LF is the CR LF pair.
        const char* q = p;
        for (;;) {
            const auto* cr = static_cast<const char*>(std::memchr(q, '\r', size_t(lf - q)));
            if (!cr) {
                if (finParLf || q < lf) chaque(std::string_view(q, size_t(lf - q)));
                break;
            }
            chaque(std::string_view(q, size_t(cr - q)));
            q = cr + 1;
            if (q == lf) break;
        }
        if (!finParLf) break;
        p = lf + 1;
    }
}

// Replaces lignes by the lines of the file. Raises EFileError naming the file
// when it cannot be read or is larger than platform::TailleListeMax; lignes is
// then untouched.
void LireLignes1252(const std::string& chemin, std::vector<std::string>& lignes);
// Replaces lignes by the lines of Windows-1252 bytes.
void DecouperLignes1252(std::string_view octets, std::vector<std::string>& lignes);
