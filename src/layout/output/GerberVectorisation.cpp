// The stroke font that turns texts into Gerber lines.
#include <filesystem>

#include "foundation/Journal.h"
#include "foundation/SectionTexte.h"
#include "layout/output/Gerber.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/CustomA1A2.h"

namespace {

// The length in bytes of the UTF-8 character that starts with byte c.
size_t LongueurCaractere(unsigned char c)
{
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

std::vector<std::string> Caracteres(const std::string& s)
{
    std::vector<std::string> r;
    for (size_t i = 0; i < s.size();) {
        const size_t n = std::min(LongueurCaractere(static_cast<unsigned char>(s[i])), s.size() - i);
        r.push_back(s.substr(i, n));
        i += n;
    }
    return r;
}

int32_t Champ(int i)
{
    if (i >= ListeData.Count()) throw platform::EConvertError("Champ " + std::to_string(i + 1) + " manquant");
    return platform::StrToInt(ListeData[i]);
}

} // namespace

void TPoliceVectorielle::Vider()
{
    m_chargee = false;
    m_tailleExiste = false;
    m_largeurs.clear();
    m_traits.clear();
}

bool TPoliceVectorielle::Charger(const std::string& NomFichier)
{
    std::error_code ec;
    if (NomFichier.empty() || !std::filesystem::is_regular_file(NomFichier, ec)) {
        m_chargee = false;
        return false;
    }
    TStringListFile lignes;
    lignes.LoadFromFile(NomFichier);
    TPoliceVectorielle lue;
    // Only the first section of a name counts, as for every section-text file.
    enum { Aucune, Taille, Lettre } section = Aucune;
    std::vector<TTrait>* traits = nullptr;
    std::map<std::string, bool> vues;
    for (int i = 0; i < lignes.Count(); ++i) {
        const std::string& l = lignes[i];
        if (l.empty()) continue;
        try {
            if (EstEnteteSection(l)) {
                const std::string nom = LireSection(l);
                section = Aucune;
                if (vues[nom]) continue;
                vues[nom] = true;
                if (nom == "#Taille") {
                    section = Taille;
                    lue.m_tailleExiste = true;
                } else if (nom.size() > 1 && nom[0] == '#' && Caracteres(nom.substr(1)).size() == 1) {
                    section = Lettre;
                    traits = &lue.m_traits[nom.substr(1)];
                }
                continue;
            }
            if (section == Taille) {
                const std::string lettre = Caracteres(l).front();
                SeparerData(l);
                const int32_t largeur = Champ(1);
                lue.m_largeurs.try_emplace(lettre, largeur);
            } else if (section == Lettre) {
                SeparerData(l);
                traits->push_back({Champ(0), Champ(1), Champ(2), Champ(3)});
            }
        } catch (...) {
            RelancerAvecLieu("Fichier " + NomFichier + ", ligne " + std::to_string(i + 1) + " : ");
        }
    }
    *this = std::move(lue);
    m_chargee = true;
    return true;
}

const std::vector<TPoliceVectorielle::TTrait>* TPoliceVectorielle::Traits(const std::string& Lettre) const
{
    const auto it = m_traits.find(Lettre);
    return it == m_traits.end() ? nullptr : &it->second;
}

int32_t TPoliceVectorielle::Largeur(const std::string& Lettre) const
{
    if (!m_tailleExiste) return 10;
    const auto it = m_largeurs.find(Lettre);
    return it == m_largeurs.end() ? -1 : it->second;
}

int32_t TGenerateurGerber::LargeurLettre(const std::string& Lettre, bool Avertir) const
{
    const int32_t l = Police.Largeur(Lettre);
    if (l >= 0) return l;
    if (Avertir) {
        Journal().Afficher();
        Journal().Texte(Lettre + ": " + "Lettre" + " " + Lettre + ": " + "Taille non présente", CouleurJournalRouge);
    }
    return 10;
}

void TGenerateurGerber::VectoriserTexte(const std::string& Texte, TPoint P, uint8_t Dialecte,
                                        platform::TStringList& L, bool Miroir, const TPolice& Pol, TPoint Taille)
{
    const std::vector<std::string> lettres = Caracteres(Texte);
    if (lettres.empty()) return;
    int64_t total = 0;
    for (const auto& c : lettres) total += LargeurLettre(c, true) + 2;
    // A font whose widths add up to nothing cannot place its letters.
    if (total <= 0) return;
    const int32_t W = Taille.X, H = Taille.Y;
    const int32_t ux = static_cast<int32_t>(W / total);
    const int32_t y0 = P.Y + H / 5;
    const int32_t uy = platform::Round((H - 2 * (H / 5)) / 7.0);
    int32_t cx = P.X;
    for (const auto& c : lettres) {
        const auto* traits = Police.Traits(c);
        if (!traits) {
            Journal().Afficher();
            Journal().Texte(c + ": " + "lettre non présente", CouleurJournalRouge);
            continue;
        }
        for (const auto& t : *traits) {
            TPoint a(t.X1 * ux + cx, t.Y1 * uy + y0), b(t.X2 * ux + cx, t.Y2 * uy + y0);
            auto appliquer = [&](auto f) { f(a); f(b); };
            const TPoint axe(W / 2 + P.X, y0);
            if (Pol.Angle == 0 && Miroir) {
                appliquer([&](TPoint& p) { MiroirPoint(p, axe, true); });
            } else if (Pol.Angle == 90 && Miroir) {
                const int32_t d = platform::Round(H / 2.0 + 3 * uy);
                appliquer([&](TPoint& p) {
                    MiroirPoint(p, axe, true);
                    TournerPoint(p, {P.X, y0}, 90);
                    p.X += d;
                });
            } else if (Pol.Angle == 90) {
                appliquer([&](TPoint& p) {
                    TournerPoint(p, {P.X, y0}, 90);
                    MiroirPoint(p, {P.X, y0}, true);
                    MiroirPoint(p, {P.X, W / 2 + y0}, false);
                });
            }
            EcrireSegment(Dialecte, a, b, L, CodeCourant);
        }
        cx += (LargeurLettre(c, false) + 2) * ux;
    }
}
