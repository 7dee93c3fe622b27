/*
 * Edits a mini drawing held by the window itself, either a pictogram chosen by number or a free
 * text. The caller fills M, then FormShow copies it into the controls; OKClick writes the entries
 * back and derives the width from the height. The two radio buttons decide which frame is enabled
 * and which branch OK takes.
 */
#include "symbol_editor/dial05.h"

#include <QComboBox>
#include <QGroupBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/MiniDessin.h"

int32_t LargeurTexteMiniDessin(const std::string& texte, int32_t h)
{
    // Half of h: a height of 500 gives a font height of 250.
    const int32_t hauteurPolice = platform::Round(h * 5.0 / 100 * 10);
    if (hauteurPolice <= 0 || texte.empty())
        return 0;
    auto c = platform::TCanvasQt::SurNouvelleImage(1, 1);
    c->Font.Name = "varnosti cao";
    c->Font.Style = 0;
    c->Font.Height = hauteurPolice;
    // Scales the measured width back by the same rounded font height: with h = 500, a text
    // measuring 300 gives 500 * 300 / 250 = 600.
    return platform::Round(static_cast<double>(h) * c->TextWidth(texte) / hauteurPolice);
}

TDlg05::TDlg05(QWidget* parent) : QDialog(parent), M(std::make_unique<TMiniDessin>())
{
    setObjectName("Dlg05");
    setWindowTitle("Placer un mini dessin");
    auto* l = new QVBoxLayout(this);
    l->addWidget(CadreRadiosEnLigne(nullptr, "Nature", {{&RB1, "RB1", "Mini dessin"}, {&RB2, "RB2", "Texte"}}, -1));
    SN1 = EntreeNombre("SN1", "Hauteur", "mm", 0, 100000, 1, false);
    l->addWidget(SN1);
    Edit1 = Nomme(new QLineEdit, "Edit1");
    Edit1->setFont(QFont(QStringLiteral("varnosti cao"), 10));
    m_texte = CadreEnColonne(l, "Texte", {Edit1});
    CB1 = Nomme(new QComboBox, "CB1");
    // Drawing codes run from 1 to 9, so a list index is the code minus one, here and in FormShow
    // and OKClick.
    for (int i = 1; i <= 9; ++i)
        CB1->addItem(QString::fromStdString(TexteMicroDessin(static_cast<uint8_t>(i))));
    m_dessin = CadreEnColonne(l, "Mini dessin", {CB1});
    connect(RB1, &QRadioButton::toggled, this, [this] { Activer(); });
    connect(RB2, &QRadioButton::toggled, this, [this] { Activer(); });
    BoutonsDialogue(this, l, "Dlg_minidessin", [this] { OKClick(); });
}

// Defined here because the unique_ptr needs the complete TMiniDessin to delete it, and the header
// only declares that class.
TDlg05::~TDlg05() = default;

void TDlg05::Activer()
{
    m_texte->setEnabled(RB2->isChecked());
    m_dessin->setEnabled(!RB2->isChecked());
}

void TDlg05::FormShow()
{
    SN1->SetValeurR(M->Taille.Y / 100.0);
    if (M->Dessin != mdTexte) {
        RB1->setChecked(true);
        CB1->setCurrentIndex(M->Dessin - 1);
    } else {
        RB2->setChecked(true);
        Edit1->setText(QString::fromStdString(M->Text));
        CB1->setCurrentIndex(0);
    }
    // A radio button already in the right state emits no toggled signal, so the frames are set
    // explicitly.
    Activer();
}

void TDlg05::OKClick()
{
    // A refused height leaves the window open and M unchanged.
    if (!SN1->ValeurValide(true))
        return;
    const int32_t H = platform::Round(SN1->GetValeurR() * 100);
    M->Taille.Y = H;
    if (RB2->isChecked()) {
        M->Dessin = mdTexte;
        M->Text = Edit1->text().toStdString();
        M->Taille.X = LargeurTexteMiniDessin(M->Text, H);
    } else {
        M->Dessin = static_cast<uint8_t>(CB1->currentIndex() + 1);
        // The infinity drawing is 3.2 times as wide as high, so H = 500 gives 1600; the others are
        // square.
        M->Taille.X = M->Dessin == mdInfini ? H * 32 / 10 : H;
    }
    accept();
}
