/*
 * Edits a picture's file and size, and can move it into or out of the active sheet's title block.
 * Browsing loads the chosen file into the logo at once, while a typed name, the sizes and the
 * title block choice wait for OK. The two size fields drive each other through Prop_Ori, so a
 * field is muted while code sets it. Cancel in a modifying mode restores the copy taken on
 * opening.
 */
#include "schematic/editor/Dial129.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/NomsFichiers.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"

// ActionMode 1 modifies a picture, 2 modifies one of the title block, and other values place a new
// one. The copy is made in the initialiser list, before anything here can alter the logo.
TDlg129::TDlg129(TLogoDR& logo, TSchema& sch, int actionMode, QWidget* parent)
    : QDialog(parent), Lo(logo), Sch(sch), ActionMode(actionMode),
      m_avant(static_cast<TLogoDR*>(logo.Dupliquer()))
{
    auto* l = ColonneDialogue(this, "Dlg129");
    Pages = OngletsDialogue<TJppPageControl>(this, l);
    auto* pImage = new QWidget;
    auto* g = new QGridLayout(pImage);
    g->addWidget(new QLabel(QStringLiteral("Fichier"), pImage), 0, 0);
    Edit1 = new QLineEdit(pImage);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    g->addWidget(Edit1, 0, 1);
    SpeedButton1 = new QPushButton(QStringLiteral("Parcourir..."), pImage);
    SpeedButton1->setAutoDefault(false);
    g->addWidget(SpeedButton1, 0, 2);
    SN1 = SaisieNumerique(pImage, "SN1", "Largeur", "mm", mReal, 2, 0, 1000);
    SN2 = SaisieNumerique(pImage, "SN2", "Hauteur", "mm", mReal, 2, 0, 1000);
    g->addWidget(SN1, 1, 0, 1, 3);
    g->addWidget(SN2, 2, 0, 1, 3);
    CB10 = new QCheckBox(QStringLiteral("Respecter les proportions d'origine"), pImage);
    CB10->setChecked(true);
    g->addWidget(CB10, 3, 0, 1, 3);
    g->setRowStretch(4, 1);
    Pages->addTab(pImage, QStringLiteral("Image"));
    auto* pAvance = new QWidget;
    auto* la = new QVBoxLayout(pAvance);
    CreerChoixCartouche(pAvance, la, CBCartouche, Label10, Label11);
    la->addStretch();
    Pages->addTab(pAvance, QString::fromUtf8("Avancé"));

    ChoisirFichier = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir"), QString(),
                                            QStringLiteral("Image BMP et JPG (*.bmp *.jpg);;Image BMP (*.bmp);;"
                                                           "Image JPG (*.jpg)"))
            .toStdString();
    };
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    SN1->OnChange = [this](QObject*) { SN1Change(); };
    SN2->OnChange = [this](QObject*) { SN2Change(); };
    // Ticking the box fits the height to the current width; unticking changes no size.
    connect(CB10, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            SN1Change();
    });
    AjouterBoutonsDialogue(this, l, "Dlg_image", [this] { BitBtn1Click(); });
    FormShow();
}

// Defined here because the header only declares TLogoDR, and unique_ptr needs the full type to
// delete it.
TDlg129::~TDlg129() = default;

void TDlg129::FormShow()
{
    switch (ActionMode) {
    case 1: setWindowTitle(QStringLiteral("Modifier une image")); break;
    case 2: setWindowTitle(QStringLiteral("Modifier une image [ Cartouche ]")); break;
    default: setWindowTitle(QStringLiteral("Placer une image")); break;
    }
    Edit1->setText(QString::fromStdString(Lo.Fichier));
    // Muted so that the stored width and height both show as they are; the width's handler would
    // otherwise recompute the height. Sizes are stored in hundredths of a millimetre: 1250 shows
    // as 12.5.
    SN1->OnChangeActif = SN2->OnChangeActif = false;
    SN1->SetValeurR(Lo.L / 100.0);
    SN2->SetValeurR(Lo.H / 100.0);
    SN1->OnChangeActif = SN2->OnChangeActif = true;
    CB10->setChecked(Lo.Prop_Garder);
    static const TTextesCartouche textes{
        "Enlever cette image du cartouche",
        "( L'image ne sera pas effacée, mais",
        "ne sera plus intégrée au cartouche de cette feuille )",
        "Intégrer cette image au cartouche",
        "( Le'image sera intégrée au cartouche de cette feuille,"};
    TexterChoixCartouche(CBCartouche, Label10, Label11, ActionMode == 2, textes);
}

void TDlg129::SpeedButton1Click()
{
    const std::string chemin = ChoisirFichier ? ChoisirFichier() : std::string();
    if (chemin.empty())
        return;
    Edit1->setText(QString::fromStdString(chemin));
    Lo.Fichier = chemin;
    Lo.ChargerFichier();
    // The size is set afresh for the new file, so this follows the load and the fields are
    // refreshed after it.
    Lo.InitTaille();
    SN1->OnChangeActif = SN2->OnChangeActif = false;
    SN1->SetValeurR(Lo.L / 100.0);
    SN2->SetValeurR(Lo.H / 100.0);
    SN1->OnChangeActif = SN2->OnChangeActif = true;
}

// Prop_Ori is width over height: at 2, a width of 100 gives a height of 50. A zero ratio is
// skipped because it cannot divide, and an invalid entry leaves the other field alone.
void TDlg129::SN1Change()
{
    if (!CB10->isChecked() || Lo.Prop_Ori == 0 || !SN1->ValeurValide(false))
        return;
    SN2->OnChangeActif = false;
    SN2->SetValeurR(SN1->GetValeurR() / Lo.Prop_Ori);
    SN2->OnChangeActif = true;
}

// The inverse of SN1Change: at a ratio of 2, a height of 30 gives a width of 60.
void TDlg129::SN2Change()
{
    if (!CB10->isChecked() || Lo.Prop_Ori == 0 || !SN2->ValeurValide(false))
        return;
    SN1->OnChangeActif = false;
    SN1->SetValeurR(SN2->GetValeurR() * Lo.Prop_Ori);
    SN1->OnChangeActif = true;
}

void TDlg129::BitBtn1Click()
{
    const std::string chemin = Edit1->text().toStdString();
    if (chemin.empty()) {
        platform::MessageAvertissement("Il faut sélectionner un fichier");
        return;
    }
    // A relative name is the document's own, not the working folder's: the
    // picture the logo was read with must stay editable whatever folder the
    // program runs in.
    if (FichierImageExistant(Lo.CheminImage(chemin)).empty()) {
        SignalerFichierIntrouvable(chemin);
        return;
    }
    // Last check before the logo is written: a refusal up to here leaves the dialog open and the
    // logo as it was.
    if (!SN1->ValeurValide(true) || !SN2->ValeurValide(true))
        return;
    Lo.Fichier = chemin;
    Lo.L = platform::Round(SN1->GetValeurR() * 100);
    Lo.H = platform::Round(SN2->GetValeurR() * 100);
    Lo.Prop_Garder = CB10->isChecked();
    // Loaded again because Edit1 can hold a typed name that no browse has loaded. Unlike after a
    // browse, no InitTaille follows, as the sizes come from the fields.
    Lo.ChargerFichier();
    // A ticked box asks for a change of place: out of the title block in mode 2, into it
    // otherwise.
    if (CBCartouche->isChecked()) {
        TFolio* f = Sch.FolioActif();
        if (f)
            RangerSelonCartouche(ActionMode, Sch.ListLo, f->LCartoucheLog, Lo);
    }
    AvecCartouche = CBCartouche->isChecked();
    accept();
}

void TDlg129::reject()
{
    // A file browsed while modifying is loaded at once; Cancel puts back
    // the picture the object had.
    if (ActionMode != 0 && m_avant)
        Lo.Assign(*m_avant);
    QDialog::reject();
}
