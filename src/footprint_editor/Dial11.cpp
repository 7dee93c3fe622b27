#include "footprint_editor/Dial11.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg11::TDlg11(TContour* contour, TArc* arc, QWidget* parent) : QDialog(parent), Contour(contour), Arc(arc)
{
    setObjectName("Dlg11");
    auto* l = new QVBoxLayout(this);
    SN1 = EntreeNombre("SN1", "Epaisseur", "mm", 0, 10, 0.1, true);
    l->addWidget(SN1);
    CoB1 = new QComboBox;
    CoB1->setObjectName("CoB1");
    l->addWidget(CoB1);
    CB1 = new QCheckBox("Appliquer à tous les contours");
    CB1->setObjectName("CB1");
    CB2 = new QCheckBox("Appliquer à tous les arcs");
    CB2->setObjectName("CB2");
    CB3 = new QCheckBox;
    CB3->setObjectName("CB3");
    for (QCheckBox* c : {CB1, CB2, CB3})
        l->addWidget(c);
    BoutonsDialogue(this, l, "Dlg_contour", [this] { OKClick(); });
    FormShow();
}

TDlg11::~TDlg11()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg11::showEvent(QShowEvent* e)
{
    // The check boxes come back as they were; the width and style are the object's.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    FormShow();
    QDialog::showEvent(e);
}

void TDlg11::FormShow()
{
    CoB1->clear();
    if (Arc) {
        setWindowTitle("Modifier un arc");
        SN1->SetValeurR(Arc->Width / 100.0);
        CB3->setText("Appliquer à tous les arcs");
        CoB1->addItems({"Extérieur", "Camembert", "Plein"});
        CoB1->setCurrentIndex(Arc->Style <= asPle ? Arc->Style : -1);
    } else if (Contour) {
        setWindowTitle("Modifier un contour");
        SN1->SetValeurR(Contour->Width / 100.0);
        CB3->setText("Appliquer à tous les contours");
        for (uint8_t s = 0; s <= 5; ++s)
            CoB1->addItem(QString::fromStdString(TexteStyloStyle(s)));
        // A style beyond the list (drawn as nothing) shows no choice and is kept.
        CoB1->setCurrentIndex(Contour->Style <= pDashDot ? Contour->Style : -1);
    }
}

void TDlg11::OKClick()
{
    if (!SN1->ValeurValide(true))
        return;
    const int32_t largeur = platform::Round(SN1->GetValeurR() * 100);
    const int style = CoB1->currentIndex();
    if (Arc) {
        Arc->Width = largeur;
        if (style >= 0)
            Arc->Style = static_cast<TArcStyle>(style);
    } else if (Contour) {
        Contour->Width = largeur;
        if (style >= 0)
            Contour->Style = static_cast<TStyloStyle>(style);
    }
    accept();
}
