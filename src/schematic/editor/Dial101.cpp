#include "schematic/editor/Dial101.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "schematic/editor/DialObjet.h"
#include "schematic/model/Folio.h"

TDlg101::TDlg101(QWidget* parent, TListFolio& folios) : QDialog(parent), ListFo(&folios)
{
    setObjectName(QStringLiteral("TDlg101"));
    setWindowTitle(QStringLiteral("Changer les noms"));
    auto* v = new QVBoxLayout(this);
    SG = new QTableWidget(folios.Count(), 2, this);
    SG->setObjectName(QStringLiteral("SG"));
    SG->setHorizontalHeaderLabels({QStringLiteral("ancien nom"), QStringLiteral("nouveau nom")});
    SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SG->setMinimumSize(420, 240);
    for (int i = 0; i < folios.Count(); ++i) {
        const QString nom = QString::fromStdString(folios.Folio(i)->Nom);
        auto* ancien = new QTableWidgetItem(nom);
        ancien->setFlags(ancien->flags() & ~Qt::ItemIsEditable);
        SG->setItem(i, 0, ancien);
        SG->setItem(i, 1, new QTableWidgetItem(nom));
    }
    v->addWidget(SG);
    AjouterBoutonsDialogue(this, v, "Dlg_Changer_Les_Noms", [this] { OKClick(); });
}

void TDlg101::OKClick()
{
    // A cell still being typed in counts as typed: leaving it commits it.
    SG->setCurrentIndex(QModelIndex());
    for (int i = 0; i < ListFo->Count() && i < SG->rowCount(); ++i) {
        const QTableWidgetItem* item = SG->item(i, 1);
        ListFo->Folio(i)->Nom = item ? item->text().toStdString() : std::string();
    }
    accept();
}
