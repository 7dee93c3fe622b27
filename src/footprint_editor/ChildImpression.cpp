// The whole-footprint outputs of a window: printing at true size, the
// routing-pitch check in the journal and the object list.
#include <QApplication>

#include "footprint_editor/Child.h"
#include "footprint_editor/Dial10.h"
#include "footprint_editor/Impression_PV.h"
#include "footprint_editor/Option.h"
#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "platform/Imprimante.h"
#include "platform/StringList.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/impression0.h"

namespace {

void ReglerImpression()
{
    ParamImpCAO.NB = false;
    ParamImpCAO.Decal = {0, 0};
    ParamImpCAO.MethodeV = 1;
    ParamImpCAO.Zoom = 1;
    ParamImpCAO.Cont_Color = Option.Couleur[coContour];
    ParamImpCAO.Cont_Largeur = 20;
    ParamImpPV = TParamImpPV{};
    ParamImpPV.Face = fCu;
    ParamImpPV.FaceCMS = fCu;
    ParamImpPV.Pastille.Trou = true;
    ParamImpPV.Pastille.ColorNo = Option.Couleur[coPastille];
    ParamImpPV.Pastille.ColorCu = 0x008000;
    ParamImpPV.Pastille.ColorCo = 0x0000FF;
    ParamImpPV.Pastille.ColorNu = Option.Couleur[coNumero];
}

} // namespace

void TChild::Btn_Print()
{
    if (!platform::Printer().Connectee() || !LireImprimante()) {
        platform::MessageInformation("Aucune imprimante connectée");
        return;
    }
    ReglerImpression();
    // The numbers are printed as the window shows them.
    ParamImpPV.Pastille.Num = MDIState.NumP;
    platform::TImprimante& imp = platform::Printer();
    const TComposant& c = *m_com0;
    try {
        imp.DefinirTitre(Chemin());
        imp.DefinirDocument(Chemin(), "");
        // An Esc typed before, in the window, does not stop this job.
        CommencerJob(imp);
        // A footprint of a million shapes takes a while on paper: Esc
        // (in the window) stops it, the job dropped.
        TArretImpression arret;
        platform::TCanvas& cv = imp.Canvas();
        AffecterCouleurImp(Option.Couleur[coContour]);
        for (int i = 0; i < c.LCo.Count(); ++i) {
            arret();
            if (const auto* s = c.LCo.Objet<TContour>(i)) {
                cv.Pen.Width = Conversion_100mm_Imp(true, s->Width);
                ImprimerTrait(s->A1, s->A2);
            }
        }
        for (int i = 0; i < c.LAr.Count(); ++i) {
            arret();
            if (const auto* a = c.LAr.Objet<TArc>(i)) ImprimerArc(*a);
        }
        for (int i = 0; i < c.LZo.Count(); ++i) {
            arret();
            if (const auto* z = c.LZo.Objet<TZoneDessin>(i)) ImprimerZoneDessin(*z);
        }
        for (int i = 1; i <= 4; ++i)
            if (c.Champ(i).Visible) ImprimerChamp(c.Champ(i));
        for (int i = 0; i < c.LPa.Count(); ++i) {
            arret();
            if (const TPastille* p = c.LPa.GetPastille(i); p && (p->IsSurFace(fCu) || p->IsSurFace(fCo)))
                ImprimerPastille(*p);
        }
        imp.EndDoc();
    } catch (const platform::Exception& e) {
        // A job cut short is dropped, never put out half drawn.
        if (imp.Imprime()) imp.Abort();
        // No PDF file chosen, or the print stopped: the user's own choice,
        // nothing to report.
        if (!dynamic_cast<const platform::EImpressionAnnulee*>(&e))
            platform::MessageAvertissement(e.what());
    }
}

void TChild::MenuVerifierPasRoutage()
{
    struct TPasVerifie {
        double Pas;
        const char* Titre;
    };
    static const TPasVerifie pas[] = {{254, "Vérification au pas entier (2.54mm): "},
                                      {127, "Vérification au demi pas (1.27mm): "},
                                      {63.5, "Vérification au 1/4 de pas (0.635mm): "}};
    platform::TStringList liste;
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("RIRORERAZ", "Vérification du pas de routage");
    j.LigneVide();
    for (const TPasVerifie& v : pas) {
        j.Texte(v.Titre, CouleurJournalBleu, platform::fsBold);
        if (m_com0->VerifAupasR(liste, v.Pas)) {
            j.Texte("OK");
        } else {
            j.Texte("Les pastilles suivantes ne sont pas au pas: ");
            for (int i = 0; i < liste.Count(); ++i)
                j.Texte(liste[i]);
        }
        j.LigneVide();
        liste.Clear();
    }
    j.Afficher();
}

void TChild::MenuListeObjet()
{
    TDlg10 dlg(this);
    dlg.C = m_com0.get();
    dlg.FileName = Chemin();
    dlg.AfficherListe();
    Executer(dlg);
}
