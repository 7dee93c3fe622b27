#pragma once
// Reading Windows-1252 text files into UTF-8, cut into lines as the platform's
// string list cuts them (CR LF, LF or a lone CR end a line; a last line
// without its end still counts). A document is decoded once into one block
// of memory and its lines are views into it: a large document should cost
// neither a copy of the whole file nor an allocation per line.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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

// Replaces texte by the decoded text of the file. Raises EFileError naming the
// file when it cannot be read; texte is then untouched.
void LireTexte1252(const std::string& chemin, TTexteDecode& texte);
// Replaces texte by the decoded Windows-1252 bytes.
void DecoderTexte1252(std::string_view octets, TTexteDecode& texte);
// For the tests: the widest instructions the decoding may use (0 none, 1
// SSSE3, 2 AVX-512 VBMI2; 2 by default), within what the processor has.
void LimiterDecodeur1252(int niveau);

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
// when it cannot be read; lignes is then untouched.
void LireLignes1252(const std::string& chemin, std::vector<std::string>& lignes);
// Replaces lignes by the lines of Windows-1252 bytes.
void DecouperLignes1252(std::string_view octets, std::vector<std::string>& lignes);
