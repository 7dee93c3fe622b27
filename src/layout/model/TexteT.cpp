/*
 * Reads and writes a text's record, measures it, and keeps its anchor, angle and alignment
 * consistent when it is turned or mirrored. Widths come from one measuring function shared by all
 * texts, or from an estimate when none is installed, and are scaled to document units. The
 * bounding box and the turn of a horizontal text both rest on that width, so a different measure
 * also changes where turned texts land.
 */
#include "layout/model/TexteT.h"

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "layout/model/LigneChamps.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

namespace {

TMesureTexte MesurerSurBitmap(const std::string& texte, const std::string& nom, uint8_t style, int32_t hauteur)
{
    platform::TFont police;
    police.Name = nom;
    police.Height = hauteur;
    police.Style = style;
    // Estimated: a board may hold thousands of sizes and long texts, and
    // its extent needs none of them laid out at its height.
    const platform::TTailleTexte t = platform::EstimerTexte(police, texte);
    return {t.Largeur, t.Hauteur};
}

TMesureurTexte& Mesureur()
{
    // Built on first use, so it can be set or read during start-up in whatever order. It starts
    // empty, which makes TailleX take the estimate.
    static TMesureurTexte m;
    return m;
}

} // namespace

void DefinirMesureurTexte(TMesureurTexte mesureur) { Mesureur() = std::move(mesureur); }

TTexteT::TTexteT(std::string_view Ligne)
{
    // The line has to be split before fields are read by index. The point takes fields 0 and 1,
    // and the font the five from 3 to 7, hence the jump to 8.
    SeparerData(Ligne);
    Pos = ChampPoint(0);
    Text = ChampTexte(2);
    Police = ChampPolice(3);
    Align = ChampEntier(8);
    EnMiroir = ChampBooleen(9);
    Face = ChampOctet(10);
    Transp = ChampBooleen(11);
}

TTexteT* TTexteT::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TTexteT::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(Pos).Champ(Text);
    EcrirePolice(e, Police);
    e.Entiers({Align, EnMiroir, Face, Transp, 0});
}

std::string TTexteT::TexteInfo() const
{
    return Text + ", " + "face=" + TexteSetFace(Face) + ", " + TextePolice(Police) + TexteAlign(Align) + ", "
           + "mirroir=" + TexteBoolean(EnMiroir, 2) + ", " + "Transp=" + TexteBoolean(Transp, 2);
}

int32_t TTexteT::TailleX() const
{
    const int32_t haut = Police.Haut;
    const int32_t pixels = HauteurMesureTexte(haut, Text);
    const TMesureTexte m = Mesureur() ? Mesureur()(Text, Police.Nom, Police.Style, pixels)
                                      : MesurerSurBitmap(Text, Police.Nom, Police.Style, pixels);
    // A measured height of zero would divide by zero. Otherwise the ratio is scaled to the
    // document height: 90 by 30 pixels with Haut 200 gives 600. The product is made in double so
    // that it cannot overflow an integer.
    if (m.Hauteur == 0) return 0;
    return EtendueTexteSaturee(double(m.Largeur) * haut / m.Hauteur);
}

void TTexteT::CalculerTaille(TTaille& R) const
{
    const int32_t l = TailleX();
    const int32_t h = Police.Haut;
    // A vertical text runs along Y. At (100,100), with length 600 and height 200, the box ends at
    // (300,700) instead of (700,300).
    if (Police.Angle == 90)
        R = {Pos.X, Pos.Y, platform::AjouterVerifie(Pos.X, h), platform::AjouterVerifie(Pos.Y, l)};
    else
        R = {Pos.X, Pos.Y, platform::AjouterVerifie(Pos.X, l), platform::AjouterVerifie(Pos.Y, h)};
}

bool TTexteT::EstVisible(const TCV& CV) const { return VisibleSurCouches(Face, CV); }

void TTexteT::Tourner(TPoint Centre, int32_t Angle)
{
    TAvecPosition::Tourner(Centre, Angle);
    using platform::AjouterVerifie;
    using platform::SoustraireVerifie;
    if (Police.Angle == 0) {
        Police.Angle = 90;
        // The anchor has already turned, and is now moved to the corner that suits the vertical
        // text. With height 200, length 600 and a turned anchor at (1000,1000), alignment 0 gives
        // (800,1600), 2 gives (800,400) and 6 gives (800,1000).
        const int32_t h = Police.Haut;
        switch (Align) {
        case 0: Pos = {SoustraireVerifie(Pos.X, h), AjouterVerifie(Pos.Y, TailleX())}; break;
        case 2: Pos = {SoustraireVerifie(Pos.X, h), SoustraireVerifie(Pos.Y, TailleX())}; break;
        case 6: Pos = {SoustraireVerifie(Pos.X, h), Pos.Y}; break;
        default: break;
        }
    } else if (Police.Angle == 90) {
        Police.Angle = 0;
    }
}

void TTexteT::Miroir(TPoint Centre, bool SurX)
{
    MiroirPoint(Pos, Centre, SurX);
    EnMiroir = !EnMiroir;
    // Mirroring along the text's direction swaps its alignment. Across it, the box still grows
    // from Pos towards larger values, so Pos steps back by the height: a mirrored X of -100 with
    // height 200 becomes -300, covering -300 to -100.
    if (SurX) {
        if (Police.Angle == 0) InverserAlign();
        else if (Police.Angle == 90) Pos.X = platform::SoustraireVerifie(Pos.X, Police.Haut);
    } else {
        if (Police.Angle == 90) InverserAlign();
        else if (Police.Angle == 0) Pos.Y = platform::SoustraireVerifie(Pos.Y, Police.Haut);
    }
}

void TTexteT::InverserAlign()
{
    if (Align == 0) Align = 2;
    else if (Align == 2) Align = 0;
}
