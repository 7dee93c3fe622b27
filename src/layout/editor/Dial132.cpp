/*
 * Gives one width to the tracks of the chosen side, or of both sides. The constructor lists the
 * widths of TabLargeur in table order, so a row number in CBL is also an index into that table.
 * BitBtn1Click asks for confirmation, then writes the width straight into the segments of the
 * layout.
 */
#include "layout/editor/Dial132.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/Option.h"
#include "layout/editor/TableCommandes.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"

TDlg132::TDlg132(TTypon& zoduv, QWidget* parent) : QDialog(parent), Zoduv(zoduv)
{
    auto* v = ColonneDialogue(this, "Dlg132", "Changer la largeur des pistes");
    auto* largeurs = new QGroupBox("Largeurs des pistes");
    auto* vl = new QVBoxLayout(largeurs);
    vl->addWidget(new QLabel("Nouvelle largeur, en mm"));
    CBL = Nomme(new QComboBox, "CBL");
    for (int32_t l : TabLargeur)
        CBL->addItem(QString::fromStdString(TexteLargeur(l)));
    // Starts on the width set in the options; an index below 0 or past the end of the list falls
    // back to the first row.
    CBL->setCurrentIndex(Option.dem9 >= 0 && Option.dem9 < CBL->count() ? Option.dem9 : 0);
    vl->addWidget(CBL);
    v->addWidget(largeurs);
    v->addWidget(CadreRadios(this, "Appliquer aux pistes:",
                             {{&RB1, "RB1", "Côté cuivre"},
                              {&RB2, "RB2", "Côté composant"},
                              {&RB3, "RB3", "Côté cuivre + côté composant"}},
                             0));
    QPushButton* ok = BoutonsDialogue(this, v, "BitBtn1", "Dlg_ChangerLargeur");
    connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TDlg132::BitBtn1Click()
{
    // Qt reports -1 when no row is selected, which must not index the table.
    const int index = CBL->currentIndex() < 0 ? 0 : CBL->currentIndex();
    const int32_t w = TabLargeur[index];
    const char* quoi = RB1->isChecked()   ? "Mettre les pistes côté cuivre"
                       : RB2->isChecked() ? "Mettre les pistes côté composants"
                                          : "Mettre TOUTES les pistes";
    // Widths are in hundredths of a millimetre: 80 is announced as 0.8 mm.
    if (!platform::QuestionOuiNon(std::string(quoi) + " " + "à la largeur sélectionnée: " +
                                  platform::FormatFloatFixe(w / 100.0, 1) + " " + "mm" + " ?")) {
        reject();
        return;
    }
    for (int i = 0; i < Zoduv.LSeg.Count(); ++i) {
        TSegment* s = Zoduv.LSeg.GetSegment(i);
        // Face 0 is the copper side and face 1 the component side; RB3 takes every segment
        // whatever its face.
        if (RB3->isChecked() || (RB1->isChecked() && s->Face == 0) || (RB2->isChecked() && s->Face == 1))
            s->Largeur = w;
    }
    accept();
}
