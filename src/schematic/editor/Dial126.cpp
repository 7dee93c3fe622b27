/*
 * Extends TDlg112 with a box that picks the sheet the new one goes before, then inserts and fills
 * the new sheet on OK. Box rows follow ListFo, so the chosen row is the insertion index.
 */
#include "schematic/editor/Dial126.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "schematic/model/Schema.h"

TDlg126::TDlg126(QWidget* parent, TSchema& sch) : TDlg112(parent, sch, true)
{
    auto* position = new QGroupBox(QStringLiteral("Position"), this);
    auto* p = new QVBoxLayout(position);
    p->addWidget(new QLabel(QStringLiteral("Insérer avant la feuille:"), position));
    CBox = new QComboBox(position);
    CBox->setObjectName(QStringLiteral("CBox"));
    p->addWidget(CBox);
    Corps->insertWidget(2, position);
}

void TDlg126::showEvent(QShowEvent* e)
{
    // Refilled at each show, so the rows match the sheets of that moment.
    CBox->clear();
    for (int i = 0; i < Sch->ListFo.Count(); ++i)
        CBox->addItem(QString::fromStdString(Sch->ListFo.Folio(i)->TextePublic()));
    CBox->setCurrentIndex(Sch->Dive.FActif);
    TDlg112::showEvent(e);
}

void TDlg126::OKClick()
{
    // With row 2 chosen, the new sheet takes index 2 and the former one becomes 3; an empty box
    // gives -1, hence the check.
    const int32_t indice = CBox->currentIndex();
    if (!Sch->FolioValide(indice))
        return;
    // The sheet, not its index: inserting before it moves it on.
    const TFolio* visible = Sch->FolioActif();
    Sch->InsererUnFolio(indice, Edit1->text().toStdString());
    FolioInsere = indice;
    TFolio& nouveau = *Sch->Folio(indice);
    Copier(visible, nouveau, indice);
    accept();
}
