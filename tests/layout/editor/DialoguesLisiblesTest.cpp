// Every dialog of the layout program shows its texts whole, at the default
// font and at a larger desktop font (pictures in sorties_tests/dialogues/plavirex).
#include "PetiteCarte.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Dial101.h"
#include "layout/editor/Dial103.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/Dial106.h"
#include "layout/editor/Dial107.h"
#include "layout/editor/Dial108.h"
#include "layout/editor/Dial110.h"
#include "layout/editor/Dial111.h"
#include "layout/editor/Dial112.h"
#include "layout/editor/Dial117.h"
#include "layout/editor/Dial120.h"
#include "layout/editor/Dial122.h"
#include "layout/editor/Dial123.h"
#include "layout/editor/Dial124.h"
#include "layout/editor/Dial126.h"
#include "layout/editor/Dial127.h"
#include "layout/editor/Dial128.h"
#include "layout/editor/Dial129.h"
#include "layout/editor/Dial130.h"
#include "layout/editor/Dial131.h"
#include "layout/editor/Dial132.h"
#include "layout/editor/DlgCouches.h"
#include "layout/editor/DlgOption.h"
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Faces.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/widgets/Dlg113.h"
#include "layout/model/widgets/Dlg121.h"
#include "layout/output/GerberOption.h"
#include "layout/output/Magasin.h"
#include "layout/output/widgets/Dial104.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial115.h"
#include "layout/output/widgets/Dial116.h"
#include "layout/output/widgets/Dial119.h"
#include "layout/output/widgets/Dlg118.h"
#include "layout/output/widgets/Dlg125.h"
#include "support/TextesCoupes.h"

namespace {

using namespace petite;

// Fills a table that pairs dialog names with functions and hands it to essai::VerifierDialogues.
// Filling it builds no dialog: a function creates its dialog when called, passes it to the measure
// it receives and destroys it on return. Dialogs that need nothing but constructor arguments go
// through DialogueFaitPV, the others have their own lambda. The objects they work on are locals of
// the test shared by reference, so a change one dialog makes to them is seen by those after it.
class DialoguesLisibles : public Outils {};

// Made here, measured, then let go.
template <class D, class... A>
std::function<void(const essai::TMesure&)> DialogueFaitPV(A&... a)
{
    // The pack is captured by reference, so each argument must be a named object that outlives the
    // returned function. A& also refuses temporaries: a literal such as false or nullptr does not
    // compile here.
    return [&a...](const essai::TMesure& m) {
        D d(a...);
        m(d);
    };
}

} // namespace

TEST_F(DialoguesLisibles, ToutesLesFenetresMontrentLeursTextesEntiers)
{
    TChild& w = Carte();
    TTypon& t = Doc();
    // A typed, named null pointer, because DialogueFaitPV cannot bind a bare nullptr.
    QWidget* p = nullptr;
    QWidget* fenetre = &w;
    TTitreFeuille titre{"Carte d'essai", {}};
    T1Feuille feuille("titre");
    TLogoPV logo;
    TPlanMasse plan;
    TDetection detection;
    TCV calques{};
    TListObjet pastilles, segments;
    TOptionGerber gerber;
    TOptionDetourage detourage;
    TMagasin magasin;
    TPoint origine{0, 0};
    const std::array<int32_t, 7> comptes{4, 2, 1, 1, 0, 4, 2};
    // Declared after the objects its functions refer to, so it is destroyed before them; keep that
    // order when adding an entry.
    const std::vector<essai::TCasDialogue> table = {
        {"Dlg100 Placer un composant", DialogueFaitPV<TDlg100>(p)},
        {"Dlg101", DialogueFaitPV<TDlg101>(fenetre)},
        {"Dlg102 Couches", DialogueFaitPV<TDlg102>(p)},
        {"Dlg103 Modifier le composant", [&](const essai::TMesure& m) {
             // Written out because this dialog takes its component, pad and document through
             // fields, set before FormShow() is called. The board must hold at least one component
             // with one pad.
             TDlg103 d(fenetre);
             TComposant* c = t.LCom.GetComposant(0);
             d.Composant = c;
             d.Pastille = c->GetPastille(0);
             d.Zoduv = &t;
             d.FormShow();
             m(d);
         }},
        {"Dlg104 Mise en page", DialogueFaitPV<TDlg104>(feuille)},
        {"Dlg105 Texte", DialogueFaitPV<TDlg105>(p)},
        {"Dlg106", DialogueFaitPV<TDlg106>(p)},
        {"Dlg107", DialogueFaitPV<TDlg107>(t)},
        {"Dlg108 Créer un contour de carte", DialogueFaitPV<TDlg108>(t)},
        {"Dlg110 Supprimer un objet", DialogueFaitPV<TDlg110>(comptes)},
        {"Dlg111", DialogueFaitPV<TDlg111>(p)},
        {"Dlg112 Titre", DialogueFaitPV<TDlg112>(titre)},
        {"Dlg113", DialogueFaitPV<TDlg113>(p)},
        {"Dlg114", DialogueFaitPV<TDlg114>(p)},
        {"Dlg115", DialogueFaitPV<TDlg115>(p)},
        {"Dlg116", DialogueFaitPV<TDlg116>(t)},
        {"Dlg117", DialogueFaitPV<TDlg117>(t)},
        {"Dlg118 Perçage", DialogueFaitPV<TDlg118>(t, origine, magasin)},
        {"Dlg119 Gerber", DialogueFaitPV<TDlg119>(t, origine, gerber)},
        {"Dlg120", [&](const essai::TMesure& m) {
             // Written out because Annuler() has to run between the measure and the destructor.
             TDlg120 d(t);
             m(d);
             d.Annuler();
         }},
        {"Dlg121 Contrôle", DialogueFaitPV<TDlg121>(t, pastilles, segments)},
        {"Dlg122 Plan de masse", [&](const essai::TMesure& m) {
             // Written out because the literal false cannot bind to the reference parameters of
             // DialogueFaitPV.
             TDlg122 d(t, *t.PlanMasse, false);
             m(d);
         }},
        {"Dlg123", DialogueFaitPV<TDlg123>(t)},
        {"Dlg124", DialogueFaitPV<TDlg124>(t, calques)},
        {"Dlg125 Détourage", DialogueFaitPV<TDlg125>(t, detourage, magasin)},
        {"Dlg126", DialogueFaitPV<TDlg126>(p)},
        {"Dlg127", DialogueFaitPV<TDlg127>(fenetre)},
        {"Dlg128", DialogueFaitPV<TDlg128>(fenetre)},
        {"Dlg129 Image", DialogueFaitPV<TDlg129>(logo)},
        {"Dlg130", DialogueFaitPV<TDlg130>(t, plan)},
        {"Dlg131 Objets détectés", DialogueFaitPV<TDlg131>(detection)},
        {"Dlg132", DialogueFaitPV<TDlg132>(t)},
        {"DlgOption Options", DialogueFaitPV<TDlgOption>(p)},
    };
    // The dialogs are built during this call, while the locals above are still alive.
    essai::VerifierDialogues("plavirex", table);
}
