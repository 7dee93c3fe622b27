// The stroke font that turns texts into Gerber lines.
#include <algorithm>
#include <climits>
#include <filesystem>

#include "foundation/Journal.h"
#include "foundation/SectionTexte.h"
#include "layout/output/Gerber.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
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

// The advance of a letter as the font gives it, 10 with a warning in the
// journal when "#Taille" leaves it out.
int32_t LargeurVectorisee(const TPoliceVectorielle& Police, std::string_view Lettre,
                          const TPoliceVectorielle::TLettre* E, bool Avertir)
{
    const int32_t l = !Police.TailleExiste() ? 10 : E && E->ALargeur ? E->Largeur : -1;
    if (l >= 0) return l;
    if (Avertir) {
        const std::string lettre(Lettre);
        Journal().Afficher();
        Journal().Texte(lettre + ": " + "Lettre" + " " + lettre + ": " + "Taille non présente", CouleurJournalRouge);
    }
    return 10;
}

// Characters a text may hold for a sign that the font keeps under another
// code: the font's "£" is the ohm sign, as in the suite's own screen font,
// and Windows-1252 has only the micro sign.
std::string_view Equivalent(std::string_view Lettre)
{
    if (Lettre == "\u03A9" || Lettre == "\u2126") return "\u00A3"; // Omega, ohm sign
    if (Lettre == "\u03BC") return "\u00B5";                        // Greek mu
    return {};
}

// The journal's one line for a text whose letters the font lacks: the text
// and each letter left out, once.
void SignalerAbsentes(const std::string& Texte, const std::vector<std::string_view>& Absentes)
{
    std::string liste;
    for (const auto& a : Absentes) liste += (liste.empty() ? "\"" : ", \"") + std::string(a) + "\"";
    Journal().Afficher();
    Journal().Texte("Texte \"" + Texte + "\": " + (Absentes.size() == 1 ? "lettre non présente" : "lettres non présentes")
                        + ": " + liste,
                    CouleurJournalRouge);
}

} // namespace

uint64_t TPoliceVectorielle::CleLettre(std::string_view Lettre)
{
    if (Lettre.empty() || Lettre.size() > 4) return 0;
    uint64_t c = uint64_t(Lettre.size()) << 32;
    for (size_t i = 0; i < Lettre.size(); ++i) c |= uint64_t(static_cast<unsigned char>(Lettre[i])) << (8 * i);
    return c;
}

size_t TPoliceVectorielle::THacheEchelle::operator()(const TCleEchelle& C) const
{
    const uint64_t taille = (uint64_t(uint32_t(C.UX)) << 32) | uint32_t(C.UY);
    return size_t(platform::HacherEntiers(C.Lettre, taille));
}

void TPoliceVectorielle::Vider()
{
    m_chargee = false;
    m_tailleExiste = false;
    m_lettres.clear();
    m_echelles.clear();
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
                    const uint64_t cle = CleLettre(nom.substr(1));
                    TLettre& e = lue.m_lettres[cle];
                    e.Cle = cle;
                    e.ATraits = true;
                    traits = &e.Traits;
                }
                continue;
            }
            if (section == Taille) {
                const std::string lettre = Caracteres(l).front();
                SeparerData(l);
                const int32_t largeur = Champ(1);
                const uint64_t cle = CleLettre(lettre);
                TLettre& e = lue.m_lettres[cle];
                e.Cle = cle;
                // The first line of a letter counts.
                if (!e.ALargeur) {
                    e.ALargeur = true;
                    e.Largeur = largeur;
                }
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

const TPoliceVectorielle::TLettre* TPoliceVectorielle::Lettre(std::string_view Lettre) const
{
    const auto it = m_lettres.find(CleLettre(Lettre));
    return it == m_lettres.end() ? nullptr : &it->second;
}

const std::vector<TPoliceVectorielle::TTrait>* TPoliceVectorielle::Traits(std::string_view L) const
{
    const TLettre* e = Lettre(L);
    return e && e->ATraits ? &e->Traits : nullptr;
}

int32_t TPoliceVectorielle::Largeur(std::string_view L) const
{
    if (!m_tailleExiste) return 10;
    const TLettre* e = Lettre(L);
    return e && e->ALargeur ? e->Largeur : -1;
}

const TPoliceVectorielle::TEchelle& TPoliceVectorielle::ALEchelle(const TLettre& L, int32_t UX, int32_t UY) const
{
    const auto [it, nouveau] = m_echelles.try_emplace(TCleEchelle{L.Cle, UX, UY});
    if (nouveau) {
        TEchelle& e = it->second;
        e.Traits.reserve(L.Traits.size());
        for (const TTrait& t : L.Traits) {
            const TTrait& a = e.Traits.emplace_back(TTrait{t.X1 * UX, t.Y1 * UY, t.X2 * UX, t.Y2 * UY});
            const bool premier = e.Traits.size() == 1;
            e.XMin = premier ? std::min(a.X1, a.X2) : std::min({e.XMin, a.X1, a.X2});
            e.XMax = premier ? std::max(a.X1, a.X2) : std::max({e.XMax, a.X1, a.X2});
            e.YMin = premier ? std::min(a.Y1, a.Y2) : std::min({e.YMin, a.Y1, a.Y2});
            e.YMax = premier ? std::max(a.Y1, a.Y2) : std::max({e.YMax, a.Y1, a.Y2});
        }
    }
    return it->second;
}

int32_t TGenerateurGerber::LargeurLettre(std::string_view Lettre, bool Avertir) const
{
    return LargeurVectorisee(Police, Lettre, Police.Lettre(Lettre), Avertir);
}

bool TGenerateurGerber::NoterBoite(const TPoliceVectorielle::TEchelle& E, int32_t X, int32_t Y) const
{
    if (E.XMin > E.XMax) return true; // no stroke, nothing written
    // The box's corners in Gerber coordinates; a box reaching past what a
    // coordinate holds goes stroke by stroke, as it is written.
    const int64_t gauche = int64_t(E.XMin) + X - m_origine.X, droite = int64_t(E.XMax) + X - m_origine.X;
    const int64_t bas = -(int64_t(E.YMax) + Y - m_origine.Y), haut = -(int64_t(E.YMin) + Y - m_origine.Y);
    for (int64_t v : {gauche, droite, bas, haut})
        if (v < INT32_MIN || v > INT32_MAX) return false;
    NoterNombres(int32_t(std::min(gauche, bas)), int32_t(std::max(droite, haut)));
    return true;
}

void TGenerateurGerber::VectoriserTexte(const std::string& Texte, TPoint P, uint8_t Dialecte, TTamponGerber& L,
                                        bool Miroir, const TPolice& Pol, TPoint Taille)
{
    // Kept from text to text: a board has thousands of fields.
    auto& lettres = m_lettres;
    lettres.clear();
    std::vector<std::string_view> absentes;
    for (size_t i = 0; i < Texte.size();) {
        const size_t n = std::min(LongueurCaractere(static_cast<unsigned char>(Texte[i])), Texte.size() - i);
        const std::string_view c(Texte.data() + i, n);
        const TPoliceVectorielle::TLettre* e = Police.Lettre(c);
        if (!(e && e->ATraits)) {
            if (const std::string_view autre = Equivalent(c); !autre.empty()) {
                const TPoliceVectorielle::TLettre* a = Police.Lettre(autre);
                if (a && a->ATraits) e = a;
            }
            if (!(e && e->ATraits) && std::find(absentes.begin(), absentes.end(), c) == absentes.end())
                absentes.push_back(c);
        }
        lettres.push_back({c, e});
        i += n;
    }
    if (lettres.empty()) return;
    // A letter left out is named once, with its text; the width it lacks
    // too is no second complaint.
    if (!absentes.empty() && !m_silencieux) SignalerAbsentes(Texte, absentes);
    int64_t total = 0;
    for (const auto& c : lettres)
        total += LargeurVectorisee(Police, c.Texte, c.Lettre, !m_silencieux && c.Lettre && c.Lettre->ATraits) + 2;
    // A font whose widths add up to nothing cannot place its letters.
    if (total <= 0) return;
    const int32_t W = Taille.X, H = Taille.Y;
    const int32_t ux = static_cast<int32_t>(W / total);
    const int32_t y0 = P.Y + H / 5;
    const int32_t uy = platform::Round((H - 2 * (H / 5)) / 7.0);
    const TPoint axe(W / 2 + P.X, y0);
    const int32_t d = platform::Round(H / 2.0 + 3 * uy);
    int32_t cx = P.X;
    // Strokes drawn where the font puts them: the first pass, which only
    // notes the extremes of the coordinates, takes each letter's box.
    const bool transforme = Pol.Angle == 90 || (Pol.Angle == 0 && Miroir);
    for (const auto& c : lettres) {
        if (!c.Lettre || !c.Lettre->ATraits) continue;
        const auto& echelle = Police.ALEchelle(*c.Lettre, ux, uy);
        if (m_aBlanc && !transforme && NoterBoite(echelle, cx, y0)) {
            cx += (LargeurVectorisee(Police, c.Texte, c.Lettre, false) + 2) * ux;
            continue;
        }
        for (const auto& t : echelle.Traits) {
            TPoint a(t.X1 + cx, t.Y1 + y0), b(t.X2 + cx, t.Y2 + y0);
            auto appliquer = [&](auto f) { f(a); f(b); };
            if (Pol.Angle == 0 && Miroir) {
                appliquer([&](TPoint& p) { MiroirPoint(p, axe, true); });
            } else if (Pol.Angle == 90 && Miroir) {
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
        cx += (LargeurVectorisee(Police, c.Texte, c.Lettre, false) + 2) * ux;
    }
}
