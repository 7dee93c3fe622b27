// The commands of the Optimisation menu that act on the whole layout without
// a dialog of their own (component texts and styles, renumbering, track
// clean-ups, oblique segments, connection reduction), the analysis, the
// summary box and the mail command.
#include <string>

#include "editing/TamponDessin.h"
#include "foundation/Courrier.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/Dlg121.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Dial_police.h"

namespace {

// At most that many decimals, without trailing zeros ("12.5", "12").
std::string AuPlus(double valeur, int decimales)
{
    std::string s = platform::FormatFloatFixe(valeur, decimales);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// Within one of the closed intervals of the straight and 45-degree angles.
bool AngleDroit(double a)
{
    for (double centre : {0.0, 45.0, 90.0, 135.0, 180.0})
        if (a >= centre - 0.5 && a <= centre + 0.5)
            return true;
    return false;
}

} // namespace

void TChild::MenuTypon(int tag)
{
    switch (tag) {
    case 311: AfficherTousChamps(1, true); break;
    case 312: AfficherTousChamps(1, false); break;
    case 321: AfficherTousChamps(2, true); break;
    case 322: AfficherTousChamps(2, false); break;
    case 331: AfficherTousChamps(3, true); break;
    case 332: AfficherTousChamps(3, false); break;
    case 314: ModifierStyleChamp(1); break;
    case 323: ModifierStyleChamp(2); break;
    case 333: ModifierStyleChamp(3); break;
    case 313: MenuRenumeroter(); break;
    case 340: MenuClasserPiste(); break;
    case 341: MenuSupprimerAngleInutile(); break;
    case 343: MenuSegmentsObliques(); break;
    case 344: MenuReduireConnexions(); break;
    case 364: MenuAnalyser(); break;
    case 1101: Btn_Info(); break;
    default: break;
    }
}

void TChild::AfficherTousChamps(int champ, bool visible)
{
    for (int i = 0; i < m_zoduv->LCom.Count(); ++i)
        if (TComposant* c = m_zoduv->LCom.GetComposant(i))
            c->Champ(champ).Visible = visible;
    Rafraichir();
    FichierSale();
}

void TChild::ModifierStyleChamp(int champ)
{
    TDlgPolice d(this);
    d.Police = TPolice{};
    d.Police.Nom = "varnosti cao";
    d.ShowOrientation = true;
    d.ShowCouleur = true;
    d.setWindowTitle(QString::fromUtf8(champ == 1   ? "Modifier tous les noms"
                                       : champ == 2 ? "Modifier toutes les valeurs"
                                                    : "Modifier tous les champs 3"));
    if (Executer(d) != QDialog::Accepted)
        return;
    for (int i = 0; i < m_zoduv->LCom.Count(); ++i)
        if (TComposant* c = m_zoduv->LCom.GetComposant(i))
            c->Champ(champ).Police = d.Police;
    Rafraichir();
    FichierSale();
}

void TChild::MenuRenumeroter()
{
    if (!platform::QuestionOuiNon("TOUT les composants vont être SYSTEMATIQUEMENT renuméroter.\r"
                                  "(R1,R2,R3... C1,C2...)\r\rContinuer ?"))
        return;
    // Shown and marked modified within: a board renumbered is never left
    // looking unchanged.
    ExecuterEnEntier(ptComposantsChanges, [this] {
        m_zoduv->LCom.Renumeroter(true);
        Rafraichir();
        FichierSale();
        if (m_cadre)
            m_cadre->RafraichirPalette(m_zoduv.get());
    });
}

void TChild::MenuClasserPiste()
{
    m_zoduv->LSeg.ClasserPiste();
    Rafraichir();
    FichierSale();
}

void TChild::MenuSupprimerAngleInutile()
{
    // Segments are merged and freed: an open tool may hold some of them.
    if (RefuserOperation())
        return;
    ExecuterEnEntier(ptSegmentsChanges, [this] {
        m_zoduv->LSeg.SupprimerAngleInutile();
        NettoyerSurbrillance();
        FichierSale();
        Rafraichir();
    });
}

void TChild::MenuSegmentsObliques()
{
    if (RefuserOperation())
        return;
    EffacerBrilleSegment();
    TListSeg& l = m_zoduv->LSeg;
    l.OptimiserNul();
    l.SupprimerDouble();
    NettoyerSurbrillance();
    for (int i = l.Count() - 1; i >= 0; --i) {
        TSegment* s = l.GetSegment(i);
        if (!s)
            continue;
        s->Ordonner();
        if (!AngleDroit(s->Angle()))
            BrilleSegment.Add(s);
    }
    if (BrilleSegment.Count() == 0) {
        Rafraichir();
        platform::MessageInformation("Tous les segments sont horizontaux, verticaux ou à 45°.");
        return;
    }
    BrilleSegmentOn = true;
    Rafraichir();
}

void TChild::MenuReduireConnexions()
{
    if (RefuserOperation())
        return;
    // The pads' nets are computed anew and the guides replaced.
    ExecuterEnEntier(ptGuides | ptComposantsEntiers, [this] {
        m_zoduv->ReduireConnexion();
        ReduireConnexionsAffichage();
    });
}

void TChild::ReduireConnexionsAffichage()
{
    // Only the unrouted connections stay shown, as command 825 does.
    for (int i = 0; i < m_zoduv->LGui.Count(); ++i)
        if (TGuide* g = m_zoduv->LGui.GetGuide(i))
            g->Visible = g->StateR == 0;
    NettoyerSurbrillance();
    Rafraichir();
    FichierSale();
}

void TChild::MenuAnalyser()
{
    // The clearance check builds the copper figures, which tidy and
    // renumber the tracks an open tool may hold.
    if (RefuserOperation())
        return;
    EffacerBrilleSegment();
    EffacerBrillePastille();
    TDlg121 d(*m_zoduv, BrillePastille, BrilleSegment, this);
    d.FormShow();
    Executer(d);
    NettoyerSurbrillance();
    if (d.ResultatDRC) {
        BrilleSegmentOn = BrillePastilleOn = true;
        SB->Dessiner([this](platform::TCanvas&) {
            DessinerBrillePastille(true);
            DessinerBrilleSegment(true);
        });
    } else {
        Rafraichir();
    }
}

std::string TChild::TexteInfo() const
{
    const TTypon& d = *m_zoduv;
    int32_t contours = 0, arcs = 0, pastilles = 0, zones = 0, traversees = 0;
    for (int i = 0; i < d.LCom.Count(); ++i)
        if (const TComposant* c = d.LCom.GetComposant(i)) {
            contours += c->LCo.Count();
            arcs += c->LAr.Count();
            pastilles += c->LPa.Count();
            zones += c->LZo.Count();
            traversees += c->IsTraverse() ? 1 : 0;
        }
    double longueur = 0;
    for (int i = 0; i < d.LSeg.Count(); ++i)
        if (const TSegment* s = d.LSeg.GetSegment(i))
            longueur += s->Longueur();
    auto n = [](int64_t v) { return platform::IntToStr(v); };
    std::string t = "Ce typon contient:\r\rComposant: " + n(d.LCom.Count());
    t += "\r - Contour: " + n(contours);
    t += "\r - Arc: " + n(arcs);
    t += "\r - Pastille: " + n(pastilles);
    t += "\r - Contour fermé: " + n(zones);
    t += "\rPiste: " + n(NombrePiste(d.LSeg, true));
    t += "\r - Segment: " + n(d.LSeg.Count());
    t += "\rBordure: " + n(d.LBor.Count());
    t += "\rPlan de masse: " + n(d.LPlanM.Count());
    t += "\rTexte: " + n(d.LTexte.Count());
    t += "\rImage: " + n(d.LLogo.Count());
    t += "\r\rConnexion: " + n(d.LGui.Count()) + " dont " + n(d.LGui.NbGuideNonRoute()) + " non routées";
    t += "\rLongueur des pistes: " + AuPlus(longueur / 1000.0, 1) + " cm";
    t += "\rTraversée: " + n(traversees);
    TTaille r;
    d.CalculerRectBordure(r);
    const double l = (static_cast<double>(r.Xmax) - r.Xmin) / 1000.0;
    const double h = (static_cast<double>(r.Ymax) - r.Ymin) / 1000.0;
    if (l > 0 && h > 0)
        t += "\r\rDim. maxi: " + AuPlus(l, 2) + " cm x " + AuPlus(h, 2) + " cm";
    else
        t += "\r\rDimensions non calculables";
    return t;
}

void TChild::Btn_Info()
{
    platform::MessageInformation(TexteInfo());
}

void TChild::MenuEnvoyerMail()
{
    // Only a file that was just written is mailed: never an older version
    // after a failed write, nor a missing file after a cancelled Save As.
    if (MenuFichierSauver())
        MailZipFile(m_zoduv->NomFichier);
}
