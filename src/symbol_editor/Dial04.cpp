/*
 * Edits the general properties of a symbol on three pages. The constructor builds the controls and
 * ends with FormShow, which copies the symbol into them. Nothing goes back until OKClick, which
 * first checks the price and then writes every editable value. S is a reference, so the symbol
 * must outlive the dialog.
 */
#include "symbol_editor/Dial04.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/Symbole.h"

TDlg04::TDlg04(TSymbole& s, QWidget* parent) : QDialog(parent), S(s)
{
    setObjectName("Dlg04");
    setWindowTitle("Définir les caractéristiques");
    auto* l = new QVBoxLayout(this);
    Pages = new TJppPageControl(this);
    l->addWidget(Pages);
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        CB1 = Nomme(new QCheckBox("Afficher les numéros"), "CB1");
        CB2 = Nomme(new QCheckBox("Afficher les noms"), "CB2");
        CB3 = Nomme(new QCheckBox("Afficher les broches d'alimentation"), "CB3");
        for (QCheckBox* c : {CB1, CB2, CB3})
            v->addWidget(c);
        CBox1 = Nomme(new QComboBox, "CBox1");
        // Entries are added in the order of their codes, so the row number is the value of
        // Special. FormShow and OKClick both rely on this and convert between the two without a
        // table.
        for (uint8_t i = 0; i <= 7; ++i)
            CBox1->addItem(QString::fromStdString(TexteSpecialDR(i)));
        CadreEnColonne(v, "Spécial", {new QLabel("Pour Hestrun"), new QLabel("ou Quobart"), CBox1});
        RB10 = Nomme(new QRadioButton("Aucune"), "RB10");
        RB20 = Nomme(new QRadioButton("CMOS"), "RB20");
        RB30 = Nomme(new QRadioButton("TTL"), "RB30");
        CadreEnColonne(v, "Technologie", {RB10, RB20, RB30});
        v->addStretch(1);
        Pages->addTab(page, " Principale ");
    }
    {
        auto* page = new QWidget;
        auto* f = new QFormLayout(page);
        Edit10 = SaisieFormulaire(f, "Nom", "Edit10");
        Edit11 = SaisieFormulaire(f, "Ref. 1", "Edit11");
        Edit12 = SaisieFormulaire(f, "Ref. 2", "Edit12");
        Pages->addTab(page, "  Ref. constructeur  ");
    }
    {
        auto* page = new QWidget;
        auto* f = new QFormLayout(page);
        Edit3 = SaisieFormulaire(f, "Commentaire:", "Edit3");
        SN1 = EntreeNombre("SN1", "Prix", "€", 0, 2000000, 1, true);
        f->addRow(SN1);
        Label10 = Nomme(new QLabel, "Label10");
        Label13 = Nomme(new QLabel, "Label13");
        f->addRow("Dossier:", Label10);
        f->addRow("Fichier:", Label13);
        Pages->addTab(page, "Autre");
    }
    BoutonsDialogue(this, l, "Dlg_carac", [this] { OKClick(); });
    // Comes last because FormShow writes to controls of all three pages.
    FormShow();
}

void TDlg04::FormShow()
{
    CB1->setChecked(S.Divers.AfficherNumeroBroche);
    CB2->setChecked(S.Divers.AfficherNomBroche);
    CB3->setChecked(S.Divers.AfficherAlim);
    // A kind beyond the list shows no choice and is kept.
    CBox1->setCurrentIndex(S.Divers.Special <= 7 ? S.Divers.Special : -1);
    // Any technology other than cmos or ttl shows as "Aucune".
    const uint8_t t = S.Technologie();
    (t == cmos ? RB20 : t == ttl ? RB30 : RB10)->setChecked(true);
    Edit10->setText(QString::fromStdString(S.RefConstr.Nom));
    Edit11->setText(QString::fromStdString(S.RefConstr.Ref1));
    Edit12->setText(QString::fromStdString(S.RefConstr.Ref2));
    Edit3->setText(QString::fromStdString(S.Divers.Commentaire));
    // The price is stored in hundredths: 1250 shows as 12.5, and OKClick rounds 12.5 * 100 back to
    // 1250.
    SN1->SetValeurR(S.Divers.Prix / 100.0);
    // The folder and file are labels for information only; OKClick does not read them back.
    Label10->setText(QString::fromStdString(S.Divers.Path));
    Label13->setText(QString::fromStdString(S.Divers.Name));
}

void TDlg04::OKClick()
{
    // Checked before the first assignment, so a refused price leaves the symbol unchanged and the
    // dialog open.
    if (!SN1->ValeurValide(true))
        return;
    S.Divers.AfficherNumeroBroche = CB1->isChecked();
    S.Divers.AfficherNomBroche = CB2->isChecked();
    S.Divers.AfficherAlim = CB3->isChecked();
    // A row of -1 means that Special was beyond the list or that nothing is selected; writing it
    // would turn into 255 in a uint8_t.
    if (CBox1->currentIndex() >= 0)
        S.Divers.Special = static_cast<uint8_t>(CBox1->currentIndex());
    S.RefConstr.Nom = Edit10->text().toStdString();
    S.RefConstr.Ref1 = Edit11->text().toStdString();
    S.RefConstr.Ref2 = Edit12->text().toStdString();
    S.Divers.Commentaire = Edit3->text().toStdString();
    // Called on every OK, even when the technology was not changed. The chosen technology is
    // passed on to the symbol, with tNone when neither CMOS nor TTL is checked.
    S.ChangerBrocheTypeT(RB20->isChecked() ? cmos : RB30->isChecked() ? ttl : tNone);
    S.Divers.Prix = platform::Round(SN1->GetValeurR() * 100);
    // Tests the stored value rather than the list, after Special has been updated above. It
    // therefore runs both when this kind has just been chosen and when the symbol already had it.
    if (S.Divers.Special == sSondeD)
        S.LBr.ModifierSondeD();
    accept();
}
