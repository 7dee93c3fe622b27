// Every dialog of the schematic program shows its texts whole, at the default
// font and at a larger desktop font (pictures in sorties_tests/dialogues/dravenel).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "primitives/widgets/dialinfo.h"
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/Dial100.h"
#include "schematic/editor/Dial101.h"
#include "schematic/editor/Dial104.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial106.h"
#include "schematic/editor/Dial107.h"
#include "schematic/editor/Dial108.h"
#include "schematic/editor/Dial109.h"
#include "schematic/editor/Dial110.h"
#include "schematic/editor/Dial111.h"
#include "schematic/editor/Dial112.h"
#include "schematic/editor/Dial113.h"
#include "schematic/editor/Dial114.h"
#include "schematic/editor/Dial115.h"
#include "schematic/editor/Dial116.h"
#include "schematic/editor/Dial117.h"
#include "schematic/editor/Dial118.h"
#include "schematic/editor/Dial119.h"
#include "schematic/editor/Dial120.h"
#include "schematic/editor/Dial121.h"
#include "schematic/editor/Dial122.h"
#include "schematic/editor/Dial123.h"
#include "schematic/editor/Dial125.h"
#include "schematic/editor/Dial126.h"
#include "schematic/editor/Dial127.h"
#include "schematic/editor/Dial129.h"
#include "schematic/editor/Dial131.h"
#include "schematic/editor/Dial132.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/dial103.h"
#include "schematic/editor/dial124.h"
#include "schematic/editor/dial133.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/TexteSchema.h"
#include "support/TextesCoupes.h"
#include "Support.h"

using namespace essai_dr;

namespace {

// Builds the schematic editor's dialogs on a copied document and on bare model objects, then
// checks what they show. The first test lists one entry per dialog and hands the table to a shared
// checker, which supplies the measuring function to each entry. The two others drive a single
// dialog step by step, letting Qt process its events before reading icons, pixels or text boxes.
// The model objects are locals of each test, and the dialogs work on them by reference.
class DialoguesLisibles : public TestFenetre {};

// Made here, measured, then let go.
template <class D, class... A>
std::function<void(const essai::TMesure&)> DialogueFait(A&... a)
{
    // The pack is captured by reference, so the arguments must outlive the returned function. A&
    // takes no temporaries: a literal 0 or nullptr does not compile here, and such dialogs get a
    // handwritten lambda in the table.
    return [&a...](const essai::TMesure& m) {
        // The dialog exists only during this call, so the measuring function must not keep a
        // reference to it.
        D d(a...);
        m(d);
    };
}

} // namespace

TEST_F(DialoguesLisibles, ToutesLesFenetresMontrentLeursTextesEntiers)
{
    TChild& c = Ouvrir(Copie("toutes_sortes.dr5"));
    TSchema& s = c.Sch();
    TTexte texte;
    TDessinDaT dat;
    TTraitStyle style{0, 20, 0, 0, 1, 0};
    TLabele label({0, 0}, "A", 0, 400);
    TEntreBus entree({0, 0}, {0, 400}, "D0", 4);
    TZoneTexte zone;
    TLogoDR logo;
    TSymbole symbole;
    int32_t index = 0;
    const std::array<int32_t, 11> comptes{0, 3, 5, 1, 2, 1, 4, 1, 1, 1, 1};
    // A named null parent, since DialogueFait cannot bind a bare nullptr to its reference
    // parameter.
    QWidget* p = nullptr;
    const std::string invite = "Nom de la fonction:";
    const std::string feuilles = "1, 2";
    const std::string fichier = s.FileName;
    // Entries only describe how to build a dialog; nothing is constructed until one is called.
    // They refer to the locals above, which therefore have to be declared first.
    const std::vector<essai::TCasDialogue> table = {
        {"Dlg100 Placer un symbole", DialogueFait<TDlg100>(p)},
        {"Dlg101 Nom des feuilles", DialogueFait<TDlg101>(p, s.ListFo)},
        {"Dlg103 Label", DialogueFait<TDlg103>(label)},
        {"Dlg104 Mise en page", DialogueFait<TDlg104>(p, s)},
        {"Dlg105 Texte", [&](const essai::TMesure& m) {
             TDlg105 d(texte, s, 0);
             m(d);
         }},
        {"Dlg106 Dessin Dat", DialogueFait<TDlg106>(dat, invite)},
        {"Dlg107 Liste des objets", DialogueFait<TDlg107>(p, s, fichier)},
        {"Dlg108 Trait", [&](const essai::TMesure& m) {
             TDlg108 d(style, s, nullptr, 0);
             m(d);
         }},
        {"Dlg109 Modifier le symbole", DialogueFait<TDlg109>(symbole)},
        {"Dlg110 Supprimer un objet", DialogueFait<TDlg110>(p, comptes)},
        {"Dlg111 Feuilles", DialogueFait<TDlg111>(p, feuilles)},
        {"Dlg112 Nouvelle feuille", DialogueFait<TDlg112>(p, s)},
        {"Dlg113 Numéroter", DialogueFait<TDlg113>(p, s)},
        {"Dlg114 Imprimer", DialogueFait<TDlg114>(p, s)},
        {"Dlg115 Feuille", DialogueFait<TDlg115>(p, s)},
        {"Dlg116 Transfert", DialogueFait<TDlg116>(p, s)},
        {"Dlg117 Entrée de bus", DialogueFait<TDlg117>(entree)},
        {"Dlg118 Liste des symboles", DialogueFait<TDlg118>(p, s)},
        {"Dlg119", DialogueFait<TDlg119>(p)},
        {"Dlg120 Riroreraz", DialogueFait<TDlg120>(p)},
        {"Dlg121 Labels", DialogueFait<TDlg121DR>(p, s)},
        {"Dlg122", DialogueFait<TDlg122>(p, s)},
        {"Dlg123 Cartouche", [&](const essai::TMesure& m) {
             // The active sheet is looked up when the entry runs, not when the table is built.
             TDlg123 d(p, s.FolioActif()->LCartoucheTex);
             m(d);
         }},
        {"Dlg124 Cadre repère", [&](const essai::TMesure& m) {
             TDlg124 d(p, s, *s.FolioActif());
             m(d);
         }},
        {"Dlg125", DialogueFait<TDlg125>(index, s)},
        {"Dlg126 Insérer une feuille", DialogueFait<TDlg126>(p, s)},
        {"Dlg127 Classer les feuilles", DialogueFait<TDlg127>(p, s)},
        {"Dlg129 Image", [&](const essai::TMesure& m) {
             TDlg129 d(logo, s, 0);
             m(d);
         }},
        {"Dlg131 Zone de texte", DialogueFait<TDlg131>(zone)},
        {"Dlg132 Commandes Hestrun", [&](const essai::TMesure& m) {
             TDlg132 d(p, s, 0, "");
             m(d);
         }},
        {"Dlg133 Netlist", DialogueFait<TDlg133>(p, s)},
        {"DlgOption Options", DialogueFait<TDlgOption>(p)},
    };
    // Has to run in this scope, while the document and the locals captured by the entries are
    // still alive.
    essai::VerifierDialogues("dravenel", table);
}

// The page setup's "Modèle" page: the chosen frame model shows its own
// picture, not one tinted over by the selection colour.
TEST_F(DialoguesLisibles, LeModeleChoisiMontreSonImage)
{
    TChild& c = Ouvrir(Copie("un_folio.dr5"));
    TDlg104 d(nullptr, c.Sch());
    d.show();
    QApplication::processEvents();
    for (int i = 0; i < d.LV1->count(); ++i) {
        // Qt derives a tinted Selected pixmap from the Normal one when an icon has none of its
        // own, so equal images show that no tint is applied.
        const QIcon icone = d.LV1->item(i)->icon();
        const QSize taille = d.LV1->iconSize();
        EXPECT_EQ(icone.pixmap(taille, QIcon::Selected).toImage().convertToFormat(QImage::Format_RGB32),
                  icone.pixmap(taille, QIcon::Normal).toImage().convertToFormat(QImage::Format_RGB32))
            << i;
    }
    // Drawn selected: the middle of the picture stays the page's white.
    d.LV1->setCurrentRow(3);
    // The list's own page must be in front before grabbing, as a page that is not current is
    // hidden and may not be laid out.
    d.PageControl1->setCurrentWidget(d.LV1->parentWidget());
    QApplication::processEvents();
    // visualRect answers in viewport coordinates, which is why the viewport is grabbed rather than
    // the whole list.
    const QRect r = d.LV1->visualRect(d.LV1->model()->index(3, 0));
    const QImage vue = d.LV1->viewport()->grab().toImage();
    // Half the icon height below the top of the item, not the item's centre, which a caption would
    // pull downwards: top 10 and height 80 give y = 50.
    const QPoint milieu(r.center().x(), r.top() + d.LV1->iconSize().height() / 2);
    EXPECT_EQ(vue.pixelColor(milieu), QColor(Qt::white));
}

// "Modifier le symbole": a click in "Valeur" then on the ohm button shows
// "10kΩ" in the box; the symbol keeps the suite font's character 163, which
// its file holds as the byte 0xA3.
TEST_F(DialoguesLisibles, LeSigneOhmSeVoitDansLeChampEtResteLOctetDuDocument)
{
    TSymbole s;
    s.Champ[1].Text = "R£";
    s.Champ[1].Police.Nom = "varnosti cao";
    s.Champ[2].Text = "10k";
    s.Champ[2].Police.Nom = "arial";
    // Set before the dialog is built, so the answer is ready whenever a question comes up.
    boite.reponses = {platform::ReponseMessage::Oui};
    TDlg109 d(s);
    d.show();
    // Qt gives keyboard focus only inside the active window, and the setFocus below relies on it.
    d.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(d.Edit[1]->text().toStdString(), "RΩ");
    // The ohm button has no field of its own: the sign goes to the box that had the focus, so this
    // change must be processed before the click.
    d.Edit[2]->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(d.SB_Ohm, Qt::LeftButton);
    EXPECT_EQ(d.Edit[2]->text().toStdString(), "10kΩ");
    // Writes the boxes back to the symbol, turning Ω into £ again. Field 1 returns unchanged,
    // while field 2 goes from "10kΩ" to "10k£" and leaves arial for the suite font, in which that
    // character shows as an ohm.
    d.OK();
    EXPECT_EQ(s.Champ[1].Text, "R£");
    EXPECT_EQ(s.Champ[2].Text, "10k£");
    EXPECT_EQ(s.Champ[2].Police.Nom, "varnosti cao");
}
