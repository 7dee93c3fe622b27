/*
 * Lets the user set the margins, the border option and the two reference rulers of one sheet.
 * PageRegle builds the same page twice, once for each ruler, and stores the controls in CH or CG;
 * Regle gives the matching ruler of the sheet, so one flag selects both sides. FormShow copies the
 * sheet into the controls and OKClick copies them back after checking the numbers. The font and
 * line buttons work on the sheet directly and report it through Change.
 */
#include "schematic/editor/dial124.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editing/ControlesOption.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial108.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Folio.h"

using dialogue::Nomme;

namespace {

// One helper for the eight size fields, so that they share the same unit and limits.
TSaisieNombre* Millimetres(QWidget* parent, const char* nom, const char* texte, QLayout* disposition)
{
    return Nombre(parent, nom, texte, "mm", 0, 1000, false, disposition);
}

} // namespace

TDlg124::TDlg124(QWidget* parent, TSchema& sch, TFolio& f) : QDialog(parent), Sch(&sch), F(&f)
{
    auto* v = ColonneDialogue(this, "TDlg124", QStringLiteral("Cadre repère"));
    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
    auto* onglets = OngletsDialogue(this, v);

    auto* general = new QWidget(onglets);
    auto* gg = new QVBoxLayout(general);
    auto* espace = new QGroupBox(QStringLiteral("Espace Feuille / Cadre:"), general);
    auto* ge = new QVBoxLayout(espace);
    SNH = Millimetres(espace, "SNH", "Haut", ge);
    SNB = Millimetres(espace, "SNB", "Bas", ge);
    SNG = Millimetres(espace, "SNG", "Gauche", ge);
    SND = Millimetres(espace, "SND", "Droit", ge);
    gg->addWidget(espace);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Encadrer la feuille ( si repère absent )"), general), "CB1");
    gg->addWidget(CB1);
    gg->addStretch();
    onglets->addTab(general, QStringLiteral("Général"));
    onglets->addTab(PageRegle(CH, true), QStringLiteral("Colonne"));
    onglets->addTab(PageRegle(CG, false), QStringLiteral("Ligne"));
    AjouterBoutonsDialogue(this, v, "Dlg_Cadre_Repere", [this] { OKClick(); });
    // Must follow both calls to PageRegle, which set the control pointers FormShow reads.
    FormShow();
}

// Builds the page of one ruler and fills r with its controls. The digit p keeps object names
// distinct between the two pages: the first check box is CB10 for the horizontal ruler and CB20
// for the vertical one.
QWidget* TDlg124::PageRegle(TRegle& r, bool h)
{
    // Created without a parent: addTab in the constructor hands the page to the tab widget, which
    // then owns it.
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    const char* p = h ? "1" : "2";
    auto nom = [p](const char* suffixe) { return QByteArray("CB") + p + suffixe; };
    r.V1 = new QCheckBox(h ? QStringLiteral("Cadre Haut") : QStringLiteral("Cadre Gauche"), page);
    r.V2 = new QCheckBox(h ? QStringLiteral("Cadre Bas") : QStringLiteral("Cadre Droit"), page);
    r.V1->setObjectName(nom("0"));
    r.V2->setObjectName(nom("1"));
    const QString rb = QStringLiteral("RB") + QLatin1String(p);
    // Neither pair of radio buttons gets its real value here; FormShow checks one button in each
    // pair from the sheet.
    auto* type = CadreRadios(page, QStringLiteral("Type"),
                             {{&r.Chiffre, rb + QLatin1Char('0'), QStringLiteral("Chiffre")},
                              {&r.Lettre, rb + QLatin1Char('1'), QStringLiteral("Lettre")}},
                             -1);
    auto* sens = CadreRadios(page, h ? QStringLiteral("Sens ( vers la droite)") : QStringLiteral("Sens (vers le bas)"),
                             {{&r.Croissant, rb + QLatin1Char('2'), QStringLiteral("Croissant")},
                              {&r.Decroissant, rb + QLatin1Char('3'), QStringLiteral("Décroissant")}},
                             -1);
    const QByteArray sn = QByteArray("SN") + p;
    auto* tailles = new QHBoxLayout;
    r.DimA = Millimetres(page, (sn + "0").constData(), "Dim A", tailles);
    r.Largeur = Millimetres(page, (sn + "1").constData(), "Largeur", tailles);
    const char* suffixe = h ? "CH" : "CG";
    r.BtnPolice = new QPushButton(QStringLiteral("Police..."), page);
    r.BtnPolice->setObjectName(QByteArray("BtnPolice") + suffixe);
    r.BtnStyle = new QPushButton(QStringLiteral("Trait..."), page);
    r.BtnStyle->setObjectName(QByteArray("BtnStyle") + suffixe);
    r.PPolice = new QLabel(page);
    r.PPolice->setObjectName(QByteArray("PPolice") + suffixe);
    r.PPolice->setFrameShape(QFrame::Panel);
    // In a dialog, push buttons are auto-default, so Enter in a number field could otherwise open
    // the font or line dialog.
    for (QPushButton* b : {r.BtnPolice, r.BtnStyle})
        b->setAutoDefault(false);
    g->addWidget(r.V1, 0, 0);
    g->addWidget(r.V2, 0, 1);
    g->addWidget(type, 1, 0);
    g->addWidget(sens, 1, 1);
    g->addLayout(tailles, 2, 0, 1, 2);
    g->addWidget(r.BtnPolice, 3, 0);
    g->addWidget(r.PPolice, 3, 1);
    g->addWidget(r.BtnStyle, 4, 0);
    g->setRowStretch(5, 1);
    // The flag is captured by value because the click comes long after this method has returned.
    // The handler finds the ruler and its controls again from it.
    connect(r.BtnPolice, &QPushButton::clicked, this, [this, h] { BtnPoliceClick(h); });
    connect(r.BtnStyle, &QPushButton::clicked, this, [this, h] { BtnStyleClick(h); });
    return page;
}

// Returns a reference into the sheet itself, so writing through it changes the sheet at once. The
// method can be const because only the pointer F belongs to the dialog.
TCadreRepere& TDlg124::Regle(bool h) const
{
    return h ? F->CH : F->CG;
}

void TDlg124::FormShow()
{
    // The sheet stores sizes in hundredths of a millimetre and the fields show millimetres: 1500
    // appears as 15.
    SNH->SetValeurI(F->AutourHaut / 100);
    SNB->SetValeurI(F->AutourBas / 100);
    SNG->SetValeurI(F->AutourGauche / 100);
    SND->SetValeurI(F->AutourDroit / 100);
    CB1->setChecked(F->Encadre);
    // Both rulers are loaded by the same code. A Repere other than tLettre selects Chiffre and a
    // Sens other than sDecroissant selects Croissant, so each pair ends with one button checked.
    for (bool h : {true, false}) {
        TRegle& r = h ? CH : CG;
        const TCadreRepere& c = Regle(h);
        r.V1->setChecked(c.V1);
        r.V2->setChecked(c.V2);
        (c.Repere == tLettre ? r.Lettre : r.Chiffre)->setChecked(true);
        (c.Sens == sDecroissant ? r.Decroissant : r.Croissant)->setChecked(true);
        r.DimA->SetValeurI(c.DimA / 100);
        r.Largeur->SetValeurI(c.Largeur / 100);
        SetPanelPolice(r.PPolice, c.Police);
    }
}

void TDlg124::BtnPoliceClick(bool h)
{
    TCadreRepere& c = Regle(h);
    // The font of the sheet's ruler is passed directly, so there is nothing to copy back. A false
    // result leaves the panel and Change as they were.
    if (!EditerPoliceObjet(this, c.Police, false, true, c.Marque(1)))
        return;
    SetPanelPolice((h ? CH : CG).PPolice, c.Police);
    // Change is not set back to false in this class, so it still tells the caller about the font
    // after a later Cancel.
    Change = true;
}

void TDlg124::BtnStyleClick(bool h)
{
    TDlg108 dlg(Regle(h).Style, *Sch, nullptr, 0, this);
    // The three display choices are made before FormShow is called by hand, so that it runs with
    // them in place.
    dlg.ShowInterieur = false;
    dlg.ShowStyleR = false;
    dlg.ShowStyleL = true;
    dlg.FormShow();
    if (ExecuterDialogue(dlg) == QDialog::Accepted)
        Change = true;
}

void TDlg124::OKClick()
{
    // The eight fields are checked before the first write. A refused value keeps the dialog open
    // with none of the values below written to the sheet.
    for (TSaisieNombre* n : {SNH, SNB, SNG, SND, CH.DimA, CH.Largeur, CG.DimA, CG.Largeur})
        if (!n->ValeurValide(true))
            return;
    // Inverse of the division in FormShow: 15 is stored as 1500.
    F->AutourHaut = SNH->GetValeurI() * 100;
    F->AutourBas = SNB->GetValeurI() * 100;
    F->AutourGauche = SNG->GetValeurI() * 100;
    F->AutourDroit = SND->GetValeurI() * 100;
    F->Encadre = CB1->isChecked();
    for (bool h : {true, false}) {
        const TRegle& r = h ? CH : CG;
        TCadreRepere& c = Regle(h);
        c.V1 = r.V1->isChecked();
        c.V2 = r.V2->isChecked();
        // One button of each pair is enough to decide, since the other one is the remaining case.
        c.Repere = r.Lettre->isChecked() ? tLettre : tChiffre;
        c.Sens = r.Decroissant->isChecked() ? sDecroissant : sCroissant;
        c.DimA = r.DimA->GetValeurI() * 100;
        c.Largeur = r.Largeur->GetValeurI() * 100;
    }
    // Values written here are reported by the accepted result and not by Change, so a caller has
    // to look at both.
    accept();
}
