/*
 * Turns a list of coloured, optionally bold lines into an RTF document, or into plain UTF-8 text
 * when rich text is not asked for. TexteRTF builds the whole document in memory, passing each
 * line's text through Echapper, and EcrireRTF hands those bytes to the atomic file writer.
 * EcrireLignes chooses between the two forms.
 */
#include "foundation/EcritureRTF.h"

#include <algorithm>
#include <cstdio>

#include "platform/Codec1252.h"
#include "platform/StringList.h"

namespace {

std::string Echapper(const std::string& utf8)
{
    std::string r;
    for (char32_t c : platform::Utf8VersUtf32(utf8)) {
        if (c == '\\' || c == '{' || c == '}') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c == '\t') {
            r += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            r += static_cast<char>(c);
        } else {
            const std::string u8 = platform::Utf32VersUtf8(std::u32string(1, c));
            const std::string b = platform::Utf8VersCp1252(u8);
            char tampon[24];
            if (b.size() == 1 && b != "?") {
                std::snprintf(tampon, sizeof tampon, "\\'%02x", static_cast<unsigned char>(b[0]));
            } else {
                // RTF's \u takes a signed 16-bit value, then a fallback character.
                const int v = c > 0xFFFF ? '?' : static_cast<int>(static_cast<int16_t>(c));
                std::snprintf(tampon, sizeof tampon, "\\u%d?", v);
            }
            r += tampon;
        }
    }
    return r;
}

} // namespace

std::string TexteRTF(const std::vector<TLigneRiche>& lignes)
{
    // Each distinct colour once, in order of first use; a line's \cf number depends on this order.
    std::vector<int32_t> couleurs;
    for (const TLigneRiche& l : lignes)
        if (std::find(couleurs.begin(), couleurs.end(), l.Couleur) == couleurs.end())
            couleurs.push_back(l.Couleur);
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n{\\colortbl ;";
    for (int32_t c : couleurs)
        r += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
             std::to_string((c >> 16) & 0xFF) + ";";
    r += "}\r\n\\f0\\fs20\r\n";
    for (const TLigneRiche& l : lignes) {
        // Entry 0 of the colour table is the empty one before the first ";", so the first colour
        // found is \cf1. Bold is written on or off for every line because \pard does not reset it.
        const auto indice = std::find(couleurs.begin(), couleurs.end(), l.Couleur) - couleurs.begin() + 1;
        r += "\\pard\\cf" + std::to_string(indice) + (l.Gras ? "\\b " : "\\b0 ") + Echapper(l.Texte) + "\\par\r\n";
    }
    r += "}\r\n";
    return r;
}

void EcrireRTF(const std::string& chemin, const std::vector<TLigneRiche>& lignes)
{
    platform::EcrireFichierAtomique(chemin, TexteRTF(lignes));
}

void EcrireLignes(const std::string& chemin, const std::vector<TLigneRiche>& lignes, bool rtf)
{
    if (rtf) {
        EcrireRTF(chemin, lignes);
        return;
    }
    platform::TStringList l;
    for (const TLigneRiche& x : lignes)
        l.Add(x.Texte);
    // Read by a person in an editor: UTF-8 keeps the accents.
    l.SaveToFile(chemin, platform::EncodageFichier::Utf8);
}
