/*
 * Edits one net label in place through a small dialog. The constructor builds the controls and
 * ends with FormShow, which loads the label; BitBtn1Click writes the text and shape back, while
 * the font button writes at once. The index of a radio button is also its index in Formes, which
 * converts between button and shape in both directions.
 */
#include "schematic/editor/dial103.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/FilBus.h"

namespace {

// The shape of each radio button RB200 to RB208.
constexpr std::array<uint8_t, 9> Formes = {la_sim, la_siD, la_siG, la_S_G, la_S_D, la_ESD, la_E_G, la_E_D, la_ESG};

} // namespace

TDlg103::TDlg103(TLabele& label, QWidget* parent) : QDialog(parent), L(label)
{
    auto* l = ColonneDialogue(this, "Dlg103", QStringLiteral("Placer un label"));
    Edit1 = SaisieLibellee(this, l, QStringLiteral("Texte"), "Edit1", QStringLiteral("Label"));

    // Same order as Formes: index 4 is RB204, shown as "Sortie" in the right-hand box, and stands
    // for la_S_D. Changing one order means changing the other.
    static const char* const textes[9] = {"Aucun", "Droite", "Gauche", "Entrée", "Sortie", "E / S",
                                          "Entrée", "Sortie", "E / S"};
    for (size_t i = 0; i < RB.size(); ++i) {
        RB[i] = new QRadioButton(QString::fromUtf8(textes[i]), this);
        RB[i]->setObjectName(QStringLiteral("RB%1").arg(200 + static_cast<int>(i)));
    }
    auto* formes = new QHBoxLayout;
    auto* cadre = new QGroupBox(QString::fromUtf8("Cadre ( longueur proportionnelle )"), this);
    auto* lc = new QVBoxLayout(cadre);
    for (size_t i = 0; i < 3; ++i)
        lc->addWidget(RB[i]);
    formes->addWidget(cadre);
    auto* droite = new QGroupBox(QStringLiteral("Droite:"), this);
    auto* ld = new QVBoxLayout(droite);
    for (size_t i = 3; i < 6; ++i)
        ld->addWidget(RB[i]);
    formes->addWidget(droite);
    auto* gauche = new QGroupBox(QStringLiteral("Gauche:"), this);
    auto* lg = new QVBoxLayout(gauche);
    for (size_t i = 6; i < 9; ++i)
        lg->addWidget(RB[i]);
    formes->addWidget(gauche);
    l->addLayout(formes);
    // One group for the nine buttons whatever box shows them.
    for (QRadioButton* b : RB)
        b->setAutoExclusive(false);
    for (QRadioButton* b : RB)
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            // Unchecking a button also emits toggled. Ignoring that case keeps the clearing below
            // from starting further rounds.
            if (!on)
                return;
            for (QRadioButton* autre : RB)
                if (autre != b)
                    autre->setChecked(false);
        });

    AjouterLignePolice(this, l, BtnPolice, PPolice);
    connect(BtnPolice, &QPushButton::clicked, this, [this] { BtnPoliceClick(); });
    AjouterBoutonsDialogue(this, l, "Dlg_Definir_Label", [this] { BitBtn1Click(); });
    // Comes last because FormShow uses the edit field, the nine buttons and the font panel.
    FormShow();
}

void TDlg103::FormShow()
{
    Edit1->setText(QString::fromStdString(L.Text));
    // A Tipe that is not in Formes leaves the nine buttons unchecked.
    for (size_t i = 0; i < RB.size(); ++i)
        RB[i]->setChecked(Formes[i] == L.Tipe);
    SetPanelPolice(PPolice, L.Police);
    Edit1->setFocus();
    Edit1->selectAll();
}

void TDlg103::BitBtn1Click()
{
    L.Text = Edit1->text().toStdString();
    // When no button is checked, Tipe keeps its earlier value.
    for (size_t i = 0; i < RB.size(); ++i)
        if (RB[i]->isChecked())
            L.Tipe = Formes[i];
    accept();
}

void TDlg103::BtnPoliceClick()
{
    // The font is written into the label at once: Cancel keeps it.
    if (EditerPoliceObjet(this, L.Police, false, true, L.Text))
        SetPanelPolice(PPolice, L.Police);
}
