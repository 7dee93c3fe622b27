/*
 * Lets the user pick a picture file and set its size, its faces and whether its proportions are
 * kept. The constructor copies the given picture into m_copie and fills the controls from it, and
 * choosing a file reloads that copy. While CB10 is checked, each size entry recomputes the other
 * through the ratio Prop_Ori. OK then writes the controls, plus the copy's ratio, to the caller's
 * picture. The model holds sizes in hundredths of a millimetre, the entries show millimetres.
 */
#include "layout/editor/Dial129.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "layout/editor/ControlesDialogue.h"
#include "layout/model/LogoPV.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"


// Only a reference to logo is kept, so the picture must outlive the dialog.
TDlg129::TDlg129(TLogoPV& logo, QWidget* parent) : QDialog(parent), m_logo(logo), m_copie(std::make_unique<TLogoPV>())
{
    auto* principal = ColonneDialogue(this, "Dlg129", "Placer une image");
    m_copie->Assign(logo);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel("Fichier"));
    Edit1 = Nomme(new QLineEdit, "Edit1");
    ligne->addWidget(Edit1, 1);
    SpeedButton1 = Nomme(new QToolButton, "SpeedButton1");
    SpeedButton1->setText("Parcourir...");
    ligne->addWidget(SpeedButton1);
    principal->addLayout(ligne);

    auto* milieu = new QHBoxLayout;
    auto* taille = new QVBoxLayout;
    SN1 = EntreeMillimetres("SN1", "Largeur", 0, 1000, 1);
    SN2 = EntreeMillimetres("SN2", "Hauteur", 0, 1000, 1);
    CB10 = Nomme(new QCheckBox("Respecter les proportions d'origine"), "CB10");
    CB10->setChecked(true);
    taille->addWidget(SN1);
    taille->addWidget(SN2);
    taille->addWidget(CB10);
    milieu->addLayout(taille);
    // Without a parent until its row joins the dialog, so that it comes
    // after the size entries when tabbing.
    milieu->addWidget(CadreCases(nullptr, "Implantation",
                                 {{&CB1, "CB1", "Côté cuivre", true},
                                  {&CB2, "CB2", "Côté composant"},
                                  {&CB3, "CB3", "Implantation"}}));
    principal->addLayout(milieu);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    // A cancelled Qt file dialog returns a null QString, which becomes the empty string
    // SpeedButton1Click tests for.
    ChoisirFichier = [this] {
        return QFileDialog::getOpenFileName(this, QString(), Edit1->text(),
                                            "Image BMP et JPG (*.bmp *.jpg);;Image BMP (*.bmp);;Image JPG (*.jpg)")
            .toStdString();
    };
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(CB10, &QCheckBox::clicked, this, [this] { CB10Click(); });
    RelierOKAnnulerAide(this, boutons, "Dlg_PlacerImage", [this] { OK(); });
    // Filled before the OnChange handlers exist: CB10 is still checked here, so showing a stored
    // width would otherwise recompute the height.
    FormShow();
    SN1->OnChange = [this](QObject*) { SN1Change(); };
    SN2->OnChange = [this](QObject*) { SN2Change(); };
}

// Defined here because the header only declares TLogoPV, and unique_ptr needs the full type to
// delete it.
TDlg129::~TDlg129() = default;

void TDlg129::FormShow()
{
    const TLogoPV& l = *m_copie;
    Edit1->setText(QString::fromStdString(l.Fichier));
    SN1->SetValeurR(l.L / 100.0);
    SN2->SetValeurR(l.H / 100.0);
    Faces().Montrer(l.Face);
    CB10->setChecked(l.Prop_Garder);
}

void TDlg129::SpeedButton1Click()
{
    const std::string f = ChoisirFichier ? ChoisirFichier() : std::string();
    if (f.empty())
        return;
    Edit1->setText(QString::fromStdString(f));
    m_copie->Fichier = f;
    m_copie->ChargerFichier();
    m_copie->InitTaille();
    // Both sizes come from the picture: neither recomputes the other.
    SN1->OnChangeActif = SN2->OnChangeActif = false;
    SN1->SetValeurR(m_copie->L / 100.0);
    SN2->SetValeurR(m_copie->H / 100.0);
    SN1->OnChangeActif = SN2->OnChangeActif = true;
}

// Prop_Ori is width over height: a width of 60 at ratio 1.5 gives a height of 40. A zero ratio
// would divide by zero.
void TDlg129::SN1Change()
{
    if (!CB10->isChecked() || m_copie->Prop_Ori == 0 || !SN1->ValeurValide(false))
        return;
    // Muted so that SN2Change does not write back into the entry being typed.
    SN2->OnChangeActif = false;
    SN2->SetValeurR(SN1->GetValeurR() / m_copie->Prop_Ori);
    SN2->OnChangeActif = true;
}

void TDlg129::SN2Change()
{
    if (!CB10->isChecked() || m_copie->Prop_Ori == 0 || !SN2->ValeurValide(false))
        return;
    SN1->OnChangeActif = false;
    SN1->SetValeurR(SN2->GetValeurR() * m_copie->Prop_Ori);
    SN1->OnChangeActif = true;
}

// The width is the reference when proportions are locked again; unchecking changes neither size.
void TDlg129::CB10Click()
{
    if (CB10->isChecked())
        SN1Change();
}

TCasesFaces TDlg129::Faces() const
{
    return {CB1, CB2, CB3};
}

// Both checks come before the first write, so a refused OK leaves the picture untouched.
void TDlg129::OK()
{
    if (!Faces().UneAuMoins("L'image"))
        return;
    if (!SN1->ValeurValide(true) || !SN2->ValeurValide(true))
        return;
    TLogoPV& l = m_logo;
    l.Fichier = Edit1->text().toStdString();
    // Rounded because the product may fall just short: 0.29 * 100 gives 28.999... in floating
    // point.
    l.L = platform::Round(SN1->GetValeurR() * 100);
    l.H = platform::Round(SN2->GetValeurR() * 100);
    l.Face = Faces().Face();
    l.Prop_Garder = CB10->isChecked();
    l.Prop_Ori = m_copie->Prop_Ori;
    // Loads from the path stored above, so it must follow that assignment.
    l.ChargerFichier();
    accept();
}
