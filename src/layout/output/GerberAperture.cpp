// The aperture table of a Gerber generation: lookup and numbering, the ".app"
// lines of RS274-D and the "%ADD" definitions and macros of RS274-X.
#include "layout/output/Gerber.h"

#include "foundation/Texte.h"
#include "platform/Conversions.h"

namespace {

bool FormeExcentreeRect(uint8_t f) { return f >= fExcReG && f <= fExcReH; }

// Definitions are always written in decimal notation: a fixed-digit form
// would read "1.6 mm" as "1600" and make every aperture a thousand times
// too large.
std::string NombreDefinition(const TFormatGerber& F, double v)
{
    return RealToStr(3, F.Unite == 0 ? v / 2540.0 : v / 100.0);
}

} // namespace

TPoint DecalageAperture(const TDimPastille& D)
{
    if (!FormeExcentree(D.Forme)) return {0, 0};
    // The model's offset is in document coordinates (y downward).
    const TPoint d = GetDecalageForme(D);
    return {d.X, -d.Y};
}

std::string TAperture::NomForme() const
{
    switch (Forme) {
    case fRonde: return "Round";
    case fRect: return "Rectangle";
    case fCarre: return "Square";
    case fEli: return "Oval";
    default: return {};
    }
}

std::string TAperture::Texte(const TFormatGerber& F, bool InclureX, bool SansTrou) const
{
    if (Format == 0) {
        auto n = [&](double v) { return TexteNombreGerber(F, platform::Round(v)); };
        return StringL("D" + std::to_string(Code), 15) + StringL(NomForme(), 15) + StringL(n(Largeur), 15) +
               StringL(n(Hauteur), 15);
    }
    auto n = [&](double v) { return NombreDefinition(F, v); };
    const std::string x = "X";
    const std::string prefixe = InclureX ? "X0Y0" : "0X0";
    std::string nom, param;
    switch (Forme) {
    case fRonde: nom = "C"; param = n(Largeur); break;
    case fRect: nom = "R"; param = n(Largeur) + x + n(Hauteur); break;
    case fCarre: nom = "R"; param = n(Largeur) + x + n(Largeur); break;
    case fEli: nom = "O"; param = n(Largeur) + x + n(Hauteur); break;
    case fHexa: nom = "P"; param = n(Largeur) + x + "6"; break;
    case fOcto:
        // A polygon is sized by its corners; an octagonal pad by its flats,
        // as the screen draws it: across corners it is 1/cos(22.5°) wider.
        nom = "P";
        param = n(Largeur / 0.92387953251128674) + x + "8X22.5";
        break;
    case fApertureFreinT1:
    case fApertureFreinT2:
        nom = Forme == fApertureFreinT1 ? "PASTFTUN" : "PASTFTDEUX";
        if (!MacroAvecTrou(*this, SansTrou)) nom += "S";
        param = prefixe + x + n(Largeur) + x + n(Hauteur) + x + n(Trou);
        break;
    default:
        if (FormeExcentreeRect(Forme)) {
            nom = MacroAvecTrou(*this, SansTrou) ? "PASTRE" : "PASTRES";
            param = prefixe + x + n(Largeur) + x + n(Hauteur) + x + n(Decalage.X) + x + n(Decalage.Y);
        } else {
            const double r = std::min(Largeur, Hauteur) / 3.0;
            nom = MacroAvecTrou(*this, SansTrou) ? "PASTRA" : "PASTRAS";
            param = prefixe + x + n(Largeur) + x + n(Hauteur - 2 * r) + x + n(Largeur - 2 * r) + x + n(Hauteur) + x +
                    n(2 * r) + x + n(-Largeur / 2 + r) + x + n(-Hauteur / 2 + r) + x + n(Largeur / 2 - r) + x +
                    n(Hauteur / 2 - r) + x + n(Decalage.X) + x + n(Decalage.Y);
        }
        break;
    }
    if (!SansTrou && Trou != 0) {
        // A hexagon's third parameter is its rotation: the hole comes fourth.
        if (Forme == fHexa) param += "X0";
        param += x + n(FormeExcentree(Forme) ? Trou / 2 : Trou);
    }
    return "%ADD" + std::to_string(Code) + nom + "," + param + "*%";
}

const std::vector<std::string>& MacroArrondi()
{
    static const std::vector<std::string> m = {
        "%AMPASTRA*", "21,1,$5,$6,$1+$12,$2+$13,0*", "21,1,$3,$4,$1+$12,$2+$13,0*", "1,1,$7,$10+$12,$11+$13*",
        "1,1,$7,$8+$12,$11+$13*", "1,1,$7,$10+$12,$9+$13*", "1,1,$7,$8+$12,$9+$13*", "1,0,$14,$1,$2*%"};
    return m;
}

const std::vector<std::string>& MacroExcentre()
{
    static const std::vector<std::string> m = {"%AMPASTRE*", "21,1,$3,$4,$1+$5,$2+$6,0*", "1,0,$7,$1,$2*%"};
    return m;
}

// Without a hole the macros end before the hole's exposure-off circle: given
// no diameter, that circle is a zero-size primitive, and flashed in clear
// polarity over a ground plane gerbv clears the whole plane with it.
const std::vector<std::string>& MacroArrondiSansTrou()
{
    static const std::vector<std::string> m = {
        "%AMPASTRAS*", "21,1,$5,$6,$1+$12,$2+$13,0*", "21,1,$3,$4,$1+$12,$2+$13,0*", "1,1,$7,$10+$12,$11+$13*",
        "1,1,$7,$8+$12,$11+$13*", "1,1,$7,$10+$12,$9+$13*", "1,1,$7,$8+$12,$9+$13*%"};
    return m;
}

const std::vector<std::string>& MacroExcentreSansTrou()
{
    static const std::vector<std::string> m = {"%AMPASTRES*", "21,1,$3,$4,$1+$5,$2+$6,0*%"};
    return m;
}

bool MacroAvecTrou(const TAperture& A, bool SansTrou) { return !SansTrou && A.Trou != 0; }

// The centre of a relief is the hole's circle: a generation without holes
// gives it no size, so its reliefs leave it out.
const std::vector<std::string>& MacroFreinT1SansCentre()
{
    static const std::vector<std::string> m = {"%AMPASTFTUNS*", "21,1,$5,$4,$1,$2,0*", "21,1,$3,$5,$1,$2,0*%"};
    return m;
}

const std::vector<std::string>& MacroFreinT2SansCentre()
{
    static const std::vector<std::string> m = {"%AMPASTFTDEUXS*", "21,1,$5,$4,$1,$2,45*", "21,1,$3,$5,$1,$2,45*%"};
    return m;
}

// The spokes are copper (exposure on) laid across the plane's clear
// isolation; the centre is cleared for the hole and the pad's own flash
// fills it again.
const std::vector<std::string>& MacroFreinT1()
{
    static const std::vector<std::string> m = {"%AMPASTFTUN*", "21,1,$5,$4,$1,$2,0*", "21,1,$3,$5,$1,$2,0*",
                                               "1,0,$6,$1,$2*%"};
    return m;
}

const std::vector<std::string>& MacroFreinT2()
{
    static const std::vector<std::string> m = {"%AMPASTFTDEUX*", "21,1,$5,$4,$1,$2,45*", "21,1,$3,$5,$1,$2,45*",
                                               "1,0,$6,$1,$2*%"};
    return m;
}

int32_t TGenerateurGerber::ApertureD(uint8_t Forme, double Hauteur, double Largeur)
{
    for (const auto& a : Apertures)
        if (a->Forme == Forme && a->Largeur == Largeur && a->Hauteur == Hauteur) return a->Code;
    auto a = std::make_unique<TAperture>();
    a->Format = 0;
    a->Forme = Forme;
    a->Largeur = Largeur;
    a->Hauteur = Hauteur;
    // D20 to D69 are not aperture codes in RS274-D: after D19 comes D70.
    a->Code = static_cast<int32_t>(Apertures.size()) + 10;
    if (a->Code > 19) a->Code += 50;
    Apertures.push_back(std::move(a));
    return Apertures.back()->Code;
}

int32_t TGenerateurGerber::ApertureX(uint8_t Forme, double Trou, double Hauteur, double Largeur)
{
    const TPoint dec = DecalageAperture({platform::Round(Largeur), platform::Round(Hauteur), Forme});
    for (const auto& a : Apertures)
        if (a->Forme == Forme && a->Largeur == Largeur && a->Hauteur == Hauteur && a->Trou == Trou &&
            a->Decalage == dec)
            return a->Code;
    auto a = std::make_unique<TAperture>();
    a->Format = 1;
    a->Forme = Forme;
    a->Largeur = Largeur;
    a->Hauteur = Hauteur;
    a->Trou = Trou;
    a->Decalage = dec;
    a->Code = static_cast<int32_t>(Apertures.size()) + 10;
    Apertures.push_back(std::move(a));
    return Apertures.back()->Code;
}

int32_t TGenerateurGerber::ApertureDForme(const TDimPastille& D) { return ApertureD(D.Forme, D.H, D.L); }

int32_t TGenerateurGerber::ApertureXForme(const TDimPastille& D, double Trou)
{
    return ApertureX(D.Forme, Trou, D.H, D.L);
}

int32_t TGenerateurGerber::AperturePastille(const TDimPastille& D, double Trou)
{
    return ApertureXForme(D, m_param.Option.gX_sans_trou ? 0 : Trou);
}

void TGenerateurGerber::EcrireListeAperture(platform::TStringList& L) const
{
    for (const auto& a : Apertures) L.Add(a->Texte(Format, m_param.Option.gX_inclurex, m_param.Option.gX_sans_trou));
}

void TGenerateurGerber::InsererApertures(TTamponGerber& L) const
{
    TTamponGerber definitions;
    for (const auto& a : Apertures)
        definitions.Ligne(a->Texte(Format, m_param.Option.gX_inclurex, m_param.Option.gX_sans_trou));
    L.Prefixer(definitions);
}
