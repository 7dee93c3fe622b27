/*
 * Runs the link between document drawing and the current printer: it starts jobs, reads the
 * printer's resolution, paper and margins, and prints shapes and texts on its canvas. Lengths are
 * converted with ResolutionImprimante, which LireImprimante fills, and points then take the zoom
 * and offset of ParamImpCAO through GrilleImp. Both are process-wide, so resolution and parameters
 * must be set before anything is converted or printed. Arc and polygon geometry comes from the
 * helpers in canvasExt_CAO, which are given GrilleImp as their conversion.
 */
#include "primitives/impression0.h"

#include <algorithm>
#include <memory>

#include "foundation/Progression.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/DessinCanvas.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

int32_t ResolutionImprimante = 0;
TParamImpCAO ParamImpCAO;

void CommencerImpression(platform::TImprimante& imprimante)
{
    CommencerJob(imprimante);
    // A large document prints for many seconds: the running clock shows
    // that the job goes on.
    Progression().DemarrerChrono();
    Progression().ShowWithText("Impression en cours...", true);
}

void CommencerJob(platform::TImprimante& imprimante)
{
    imprimante.BeginDoc();
    // Cleared once BeginDoc has returned, so a stop requested while it was running is forgotten
    // too.
    ArretCalcul = false;
    // Each write is a long step (a piece of a compressed page): the clock is
    // read at every one.
    imprimante.ArretEcriture = [arret = std::make_shared<TArretPeriodique>(0.05, 1)] { return (*arret)(); };
}

std::optional<TRecouvrement> RecouvrementImprimante(int32_t ResolutionVue)
{
    try {
        const TPointCanvas papier = Printer().TaillePhysique(), decalage = Printer().DecalagePhysique();
        if (papier.X <= 0 || papier.Y <= 0)
            return std::nullopt;
        // The canvas starts at the printable corner, so the sheet itself starts at negative
        // coordinates: an offset of (50, 60) dots puts its corner at (-50, -60). The resolution is
        // not read here and must already be known.
        return TRecouvrement({-decalage.X, -decalage.Y}, papier.X, papier.Y, ResolutionImprimante, ResolutionVue);
    } catch (const EPrinterError&) {
        return std::nullopt;
    }
}

bool LireImprimante()
{
    // With no printer listed, ResolutionImprimante keeps its former value, possibly 0, which is
    // why the margin and page size functions return before converting anything.
    if (Printer().Imprimantes().empty())
        return false;
    try {
        ResolutionImprimante = Printer().PixelsParPouceX();
    } catch (const EPrinterError&) {
        ResolutionImprimante = 300;
        return false;
    }
    return true;
}

int32_t Conversion_Imp_100mm(int32_t V)
{
    // An inch is 2540 hundredths of a millimetre: at 600 dots per inch, 300 dots give 300 x 2540 /
    // 600 = 1270, or 12.7 mm.
    return Round(static_cast<double>(MultiplierVerifie(V, 2540)) / ResolutionImprimante);
}

int32_t Conversion_100mm_Imp(bool AvecZoom, double V)
{
    // At 600 dots per inch, a V of 254 gives 60 dots without zoom and 120 with a Zoom of 2.
    if (AvecZoom)
        return Round(V * ResolutionImprimante * ParamImpCAO.Zoom / 2540.0);
    return Round(V * ResolutionImprimante / 2540.0);
}

TPoint GrilleImp(TPoint P)
{
    // Decal is added after the zoom, so it is in printer dots and is not scaled with the drawing.
    return TPoint(AjouterVerifie(Conversion_100mm_Imp(true, P.X), ParamImpCAO.Decal.X),
                  AjouterVerifie(Conversion_100mm_Imp(true, P.Y), ParamImpCAO.Decal.Y));
}

bool AffecterMargeImprimante(int32_t& Haut, int32_t& Bas, int32_t& Droite, int32_t& Gauche, bool Arrondi)
{
    if (!LireImprimante()) {
        Haut = Bas = Droite = Gauche = 0;
        return false;
    }
    const TPointCanvas d = Printer().DecalagePhysique();
    Droite = Gauche = Conversion_Imp_100mm(d.X);
    Haut = Bas = Conversion_Imp_100mm(d.Y);
    // Integer division drops the remainder: 423 becomes 400, so a rounded margin can be up to 0.99
    // mm narrower than the real band.
    if (Arrondi)
        for (int32_t* v : {&Haut, &Bas, &Droite, &Gauche})
            *v = (*v / 100) * 100;
    return true;
}

bool AffecterDimPageImprimante(int32_t& Largeur, int32_t& Hauteur, bool Paysage)
{
    if (!LireImprimante()) {
        // 1 keeps both dimensions non-zero for callers that ignore the result, as ValeurImprimante
        // does.
        Largeur = Hauteur = 1;
        return false;
    }
    const TPointCanvas t = Printer().TaillePhysique();
    const int32_t w = Conversion_Imp_100mm(t.X), h = Conversion_Imp_100mm(t.Y);
    // Sorting the two sides makes the printer's own orientation irrelevant: 21000 x 29700 gives a
    // Largeur of 29700 with Paysage and 21000 without.
    Largeur = Paysage ? std::max(w, h) : std::min(w, h);
    Hauteur = Paysage ? std::min(w, h) : std::max(w, h);
    return true;
}

std::string QuestionPageHorsImprimante(TPoint Dim, bool Paysage, int32_t MargeH, int32_t MargeB, int32_t MargeD,
                                       int32_t MargeG)
{
    int32_t l = 0, h = 0;
    AffecterDimPageImprimante(l, h, Paysage);
    int32_t ih = 0, ib = 0, id = 0, ig = 0;
    // The band is compared after being cut to whole millimetres: a band of 423 becomes 400, so a
    // page margin of 400 is accepted.
    AffecterMargeImprimante(ih, ib, id, ig, true);
    // Paper 21000 wide accepts a page up to 21100. The sum is done in 64 bits so that adding the
    // tolerance cannot overflow.
    const bool feuille = int64_t(l) + 100 < Dim.X || int64_t(h) + 100 < Dim.Y;
    std::string liste;
    auto ajouter = [&liste](bool petite, const char* mot) {
        if (petite) liste += std::string(" ") + mot;
    };
    ajouter(MargeH < ih, "Haute");
    ajouter(MargeB < ib, "Basse");
    ajouter(MargeD < id, "Droite");
    ajouter(MargeG < ig, "Gauche");
    if (!feuille && liste.empty()) return {};
    const std::string marges = "Marge(s) ( " + liste + " )" + " " + "trop petite(s)";
    // The margin text is used only when at least one margin was listed; a sheet that is too small
    // is reported alone or ahead of it.
    const std::string texte = !feuille ? marges : liste.empty() ? "Feuille trop petite" : "Feuille + " + marges;
    return texte + "\n( Par comparaison à l'imprimante connectée )\n\nPoursuivre  ?";
}

void ValeurImprimante(bool Paysage, bool Arrondi, TPage& Page)
{
    AffecterDimPageImprimante(Page.X, Page.Y, Paysage);
    AffecterMargeImprimante(Page.mH, Page.mB, Page.mD, Page.mG, Arrondi);
    // Orient is the printer's current setting and may differ from Paysage, which alone decides how
    // X and Y are ordered.
    Page.Orient = Printer().Orientation();
}

std::string NomImprimanteSelon(TVersionWindows version)
{
    const auto liste = Printer().Imprimantes();
    const int i = Printer().IndiceImprimante();
    // An index outside the list gives an empty name.
    if (i < 0 || static_cast<size_t>(i) >= liste.size())
        return {};
    std::string nom = liste[static_cast<size_t>(i)];
    switch (version) {
    case TVersionWindows::WIN95:
    case TVersionWindows::WIN98:
    case TVersionWindows::WINNT351:
    case TVersionWindows::WINNT4:
    case TVersionWindows::WIN2000: {
        // A printer "Laser" on port "LPT1" becomes "Laser sur LPT1"; with an empty port, or for
        // versions not listed here, the name stands alone.
        const std::string port = Printer().Port(nom);
        if (!port.empty())
            nom += " sur " + port;
        break;
    }
    default:
        break;
    }
    return nom;
}

// CUPS keeps a device for every printer, as the NT family's registry kept a
// port: the name is given with it, as there.
void GetNomImprimante(std::string& Nom) { Nom = NomImprimanteSelon(TVersionWindows::WIN2000); }

void ConfigurerImprimante(void* Owner)
{
    if (LireImprimante())
        Printer().DialogueConfiguration(Owner);
    else
        Printer().Avertir(Owner, "Aucune imprimante connectée");
}

int32_t CouleurImp(int32_t C) { return ParamImpCAO.NB ? 0 : C; }

void AffecterColorPrinter(int32_t C)
{
    TCanvas& c = Printer().Canvas();
    // NB is not looked at here; AffecterCouleurImp applies it first.
    c.Pen.Color = C;
    c.Brush.SetColor(C);
    c.Font.Color = C;
}

void AffecterCouleurImp(int32_t C) { AffecterColorPrinter(CouleurImp(C)); }

void AffecterPoliceHoriImp(const TPolice& Police)
{
    TCanvas& c = Printer().Canvas();
    c.Font.Name = Police.Nom;
    c.Font.Height = Conversion_100mm_Imp(true, Police.Haut);
    c.Font.Style = Police.Style;
    c.Font.Color = CouleurImp(Police.Color);
    // Resets the angle so that one left on the font by an earlier text does not turn this one.
    c.Font.Escapement = 0;
}

void ImprimerTrait(TPoint A, TPoint B)
{
    // Pen width, colour and style are left as the caller set them.
    TCanvas& c = Printer().Canvas();
    const TPoint a = GrilleImp(A), b = GrilleImp(B);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

void ImprimerArc(const TArc& Arc)
{
    TCanvas& c = Printer().Canvas();
    // Only the width is set: unlike DessinerArcExt, the colour must have been chosen by the
    // caller, for instance with AffecterCouleurImp.
    c.Pen.Width = Conversion_100mm_Imp(true, Arc.Width);
    const auto [p1, p2, d, f] = PointsArcDevice(Arc, GrilleImp);
    switch (Arc.Style) {
    case asExt:
        c.Arc(p1.X, p1.Y, p2.X, p2.Y, d.X, d.Y, f.X, f.Y);
        break;
    case asCam:
        // With a clear brush the pie is just its outline, the arc and its two radii; the filled
        // case below differs only in the brush.
        c.Brush.Style = bsClear;
        c.Pie(p1.X, p1.Y, p2.X, p2.Y, d.X, d.Y, f.X, f.Y);
        break;
    case asPle:
        c.Brush.Style = bsSolid;
        c.Pie(p1.X, p1.Y, p2.X, p2.Y, d.X, d.Y, f.X, f.Y);
        break;
    default:
        break;
    }
}

void ImprimerZoneDessin(const TZoneDessin& Zone)
{
    TCanvas& c = Printer().Canvas();
    // The colour has to be set before the style, because setting it through SetColor can also
    // change the brush style.
    AffecterCouleurImp(Zone.ColorDef ? ParamImpCAO.Cont_Color : Zone.Color);
    c.Brush.Style = static_cast<TBrushStyle>(Zone.Style);
    c.Pen.Width = Conversion_100mm_Imp(true, ParamImpCAO.Cont_Largeur);
    if (Zone.Count() == 0)
        return;
    c.Polygon(PointsZoneDevice(Zone, GrilleImp));
}

void ImprimerTexteVertical(TCanvas& Canvas, TPoint P, const std::string& Texte, const std::string& NomPolice,
                           uint8_t Style, int32_t Haut, int32_t Couleur, int32_t Align)
{
    // The method is checked before anything is drawn. P is already in dots and Couleur is used as
    // given, so ImprimerChamp converts both before calling, while Haut is converted here.
    if (ParamImpCAO.MethodeV < 0 || ParamImpCAO.MethodeV > 255)
        throw ERangeError("Méthode de texte vertical hors limites (" + std::to_string(ParamImpCAO.MethodeV) + ")");
    DessinerTexteVertical(Canvas, P, Texte, NomPolice, Style, Conversion_100mm_Imp(true, Haut), Couleur, Align,
                          ParamImpCAO.MethodeV);
}

void ImprimerChamp(const TChamp& Champ)
{
    TCanvas& c = Printer().Canvas();
    const TPoint p = GrilleImp(Champ.Pos);
    // A clear brush keeps the text's background from covering what is already printed beneath it.
    c.Brush.Style = bsClear;
    if (Champ.Police.Angle == 90) {
        ImprimerTexteVertical(c, p, Champ.Text, Champ.Police.Nom, Champ.Police.Style, Champ.Police.Haut,
                              CouleurImp(Champ.Police.Color), Champ.Align);
    } else if (Champ.Police.Angle == 0) {
        AffecterPoliceHoriImp(Champ.Police);
        c.TextAlign = Champ.Align;
        c.Brush.Style = bsClear;
        c.TextOut(p.X, p.Y, Champ.Text);
    }
}
