// Pictures of the controls and windows, for a person to look at: they land in
// build/sorties_tests/widgets/. The checks only make sure something was drawn.
#include "foundation/Texte.h"
#include "primitives/widgets/CAOGrid.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/Regle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/SecretPanel.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialinfo.h"
#include "primitives/widgets/dialjournal.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Creates the picture folder on demand and returns the full path for the file name given. mkpath
// also succeeds when the folder is already there; if it cannot be made, the save in Enregistrer is
// what fails.
QString Sortie(const char* nom)
{
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/widgets";
    QDir().mkpath(d);
    return d + "/" + nom;
}

// Renders the widget with its children into an image and writes it under Sortie. The function has
// to return void because a failing ASSERT does a bare return. That return leaves only this helper,
// so the calling test goes on to its next picture.
void Enregistrer(QWidget& w, const char* nom)
{
    const QImage im = w.grab().toImage();
    ASSERT_FALSE(im.isNull());
    ASSERT_TRUE(im.save(Sortie(nom)));
}

} // namespace

TEST(Galerie, Controles)
{
    QWidget g;
    g.resize(760, 520);
    g.setWindowTitle("Galerie");

    // The controls are made with new and handed a parent, so g, which lives on the stack, deletes
    // them when the test ends.
    auto* pc = new TJppPageControl(&g);
    pc->setGeometry(10, 10, 360, 230);
    auto* page = new QWidget;
    pc->addTab(page, "&Général");
    pc->addTab(new QWidget, "&Couleurs");
    pc->addTab(new QWidget, "&Impression");
    auto* sn1 = new TSaisieNombre(page);
    sn1->SetTexte1("Largeur de piste");
    sn1->SetTexte2("mm");
    sn1->SetMode(mReal);
    sn1->SetValeurR(0.8);
    sn1->move(0, 10);
    auto* sn2 = new TSaisieNombre(page);
    sn2->SetTexte1("Nb essai");
    sn2->SetTexte2("");
    sn2->SetMax(200);
    sn2->SetValeurI(5);
    sn2->move(0, 55);
    auto* sn3 = new TSaisieNombre(page);
    sn3->SetTexte1("Isolement");
    sn3->SetTexte2("pas");
    sn3->SetEnabled(false);
    sn3->move(0, 100);
    auto* couleur = new QLabel("Couleur", page);
    couleur->move(10, 150);
    auto* cp = new TColorPanel(page);
    cp->SetColor(0x0000FF);
    cp->move(118, 146);

    auto* zone = new QWidget(&g);
    zone->setGeometry(390, 10, 360, 230);
    auto* rh = new TRegleHori(zone);
    rh->setGeometry(0, 0, 360, 23);
    auto* rv = new TRegleVerti(zone);
    rv->setGeometry(0, 23, 23, 207);
    // The casts give both rulers one common type; the list in braces cannot mix two pointer types.
    for (TCustomRegle* r : {static_cast<TCustomRegle*>(rh), static_cast<TCustomRegle*>(rv)}) {
        r->SetEcart(50);
        r->SetNbDivSec(10);
        r->SetDecalage(40);
        r->SetPositionZ(40);
        r->Texte = {"0", "10", "20", "30", "40", "50", "60"};
    }
    rh->SetTexteZoneLibre("mm");
    rh->SetPosition(150);
    rv->SetPosition(80);
    auto* sb = new TScrollBoxPaint(zone);
    // Fills what the rulers leave free: 360 - 23 = 337 wide and 230 - 23 = 207 high.
    sb->setGeometry(23, 23, 337, 207);
    // Nothing is drawn here: the handler runs when the box paints, so it sets each brush and pen
    // it needs itself.
    sb->OnPaint = [sb](QObject*) {
        platform::TCanvas* c = sb->GetCanvas();
        c->Brush.Color = platform::clBlack;
        c->FillRect({0, 0, 337, 207});
        c->Pen.Color = platform::clRed;
        c->Pen.Width = 6;
        c->MoveTo(30, 40);
        c->LineTo(200, 40);
        c->LineTo(260, 100);
        c->Pen.Width = 1;
        c->Brush.Color = 0x00C0C0;
        // The discs are 16 across and centred on the ends of the line: (22 + 38) / 2 = 30 and (32
        // + 48) / 2 = 40 for the first, 260 and 100 for the second.
        c->Ellipse(22, 32, 38, 48);
        c->Ellipse(252, 92, 268, 108);
    };

    auto* grille = new TCAOGrid(&g);
    grille->setGeometry(10, 260, 360, 150);
    grille->SetRowCount(4);
    grille->SetNombreColonne(4);
    grille->SetFixedCols(0);
    grille->SetColonne(2, nBool);
    grille->SetColonne(3, nBool);
    grille->InitBoolCell();
    const char* titres[] = {"Composant", "Valeur", "Vi.", "Va."};
    for (int i = 0; i < 4; ++i)
        grille->SetCells(i, 0, titres[i]);
    grille->setColumnWidth(0, 90); // room for the title "Composant"
    const char* lignes[][2] = {{"R1", "10k"}, {"C3", "100n"}, {"U2", "LM358"}};
    // Row 0 holds the titles, so line r goes into row r + 1. The third column is true for R1 and
    // U2, the fourth for R1 alone.
    for (int r = 0; r < 3; ++r) {
        grille->SetCells(0, r + 1, lignes[r][0]);
        grille->SetCells(1, r + 1, lignes[r][1]);
        grille->SetBoolCells(2, r + 1, r != 1);
        grille->SetBoolCells(3, r + 1, r == 0);
    }

    auto* sp = new TSecretPanel(&g);
    sp->setGeometry(390, 260, 200, 150);
    sp->SetLines({"Défilement", "ligne après ligne", "", "fin"});
    sp->Play();
    // No event loop turns in this test, so the scrolling is moved on by calling the timer handler
    // directly.
    for (int i = 0; i < 90; ++i)
        sp->TimerExpired();

    g.show();
    Enregistrer(g, "galerie.png");
    // The rulers close up.
    const QImage regles = zone->grab(QRect(0, 0, 200, 120)).toImage();
    // Enlarges the corner where the rulers meet three times, without smoothing, so single pixels
    // stay visible.
    ASSERT_TRUE(regles.scaled(regles.size() * 3).save(Sortie("regles_x3.png")));
}

TEST(Galerie, JournalEtAttente)
{
    TJournal j;
    // The first five lines copy the header that SetEnTete and StopTime write, with a fixed path,
    // date and duration.
    j.Texte("PLAVIREX");
    j.Texte("Analyse DRC");
    j.Texte("/home/utilisateur/journal.txt");
    j.Texte("Date de création: 12/03/2024 à 10:15:00");
    j.Texte("Durée du calcul: 00h00mn03s");
    j.Titre("Contrôle des isolements", "Typon carte.pv5");
    j.Texte("Avertissement n°1: piste trop proche de la pastille R1.1", CouleurJournalRouge, fsBold);
    j.Texte("Erreur fatale n°2: pastille hors du contour", CouleurJournalRouge);
    j.LigneVide();
    j.Texte("Contrôle terminé sans autre erreur", CouleurJournalVert, fsBold);
    j.show();
    Enregistrer(j, "journal.png");

    TWait w;
    w.ShowWithBar("Routage en cours", true);
    w.SetMax(10);
    // Six steps out of ten leave the bar partly filled.
    for (int i = 0; i < 6; ++i)
        w.Inc();
    double t = 45000;
    w.Horloge = [&] { return t; };
    // Times are in days, so 65.0 / 86400 puts the start 65 seconds back. The clock reads t by
    // reference, so t must outlive any call to it.
    w.TimeDebut = t - 65.0 / 86400;
    w.Timer1Timer();
    Enregistrer(w, "attente.png");
    w.hide();
}

TEST(Galerie, DialoguePoliceEtAPropos)
{
    TDlgPolice d;
    d.Police = TPolice{"arial", 250, 90, 0xFF0000, fsBold};
    d.ShowOrientation = true;
    // show returns at once, where exec would wait for someone to close the dialog before the
    // picture could be taken.
    d.show();
    Enregistrer(d, "police.png");

    TVersion v;
    v.Haute = 5;
    v.Basse = 2;
    TDlgInfo info(nullptr, v, "PLAVIREX");
    info.show();
    for (int i = 0; i < 200; ++i)
        info.SP->TimerExpired();
    Enregistrer(info, "a_propos.png");
}
