/*
 * Edits a set of on/off switches, one per kind of object, through a grid of check boxes. FormShow
 * copies the switches into the boxes, the three buttons change the boxes alone, and OKClick copies
 * the boxes back before closing. Box, label and switch are tied together by their index.
 */
#include "layout/editor/Dial131.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "primitives/widgets/Aide.h"

// Stops at the first switch that is off.
bool ToutDetecte(const TDetection& d)
{
    for (bool k : d.Kinds)
        if (!k)
            return false;
    return true;
}

TDlg131::TDlg131(TDetection& filtre, QWidget* parent) : QDialog(parent), m_filtre(filtre)
{
    setObjectName(QStringLiteral("Dlg131"));
    setWindowTitle(QString::fromUtf8("Objets détectés"));
    // The order must follow the TDetection enum, as the index alone links a label to its switch.
    static const char* const textes[TDetection::Nombre] = {"Pastille", "Champ", "Piste", "Bordure",
                                                           "Texte", "Connexion", "Plan de masse", "Image"};
    auto* l = new QVBoxLayout(this);
    auto* grille = new QGridLayout;
    for (int i = 0; i < TDetection::Nombre; ++i) {
        auto* b = new QCheckBox(QString::fromUtf8(textes[i]), this);
        b->setObjectName(QStringLiteral("CB%1").arg(i + 1));
        CB[static_cast<size_t>(i)] = b;
        // Fills columns of four from top to bottom: index 5, \"Connexion\", is named CB6 and lands
        // in row 1, column 1.
        grille->addWidget(b, i % 4, i / 4);
    }
    l->addLayout(grille);
    auto* rangee = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Tout"), this);
    Button2 = new QPushButton(QStringLiteral("Rien"), this);
    Button3 = new QPushButton(QStringLiteral("Inverser"), this);
    for (QPushButton* b : {Button1, Button2, Button3}) {
        // Push buttons in a QDialog are auto-default, so without this Enter could trigger one of
        // these instead of OK.
        b->setAutoDefault(false);
        rangee->addWidget(b);
    }
    l->addLayout(rangee);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BitBtn3 = boutons->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
    l->addWidget(boutons);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(boutons, &QDialogButtonBox::accepted, this, [this] { OKClick(); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_detection"); });
    FormShow();
}

void TDlg131::FormShow()
{
    for (int i = 0; i < TDetection::Nombre; ++i)
        CB[static_cast<size_t>(i)]->setChecked(m_filtre[i]);
}

// The only place that writes the caller's switches, which is why Cancel needs no undo.
void TDlg131::OKClick()
{
    for (int i = 0; i < TDetection::Nombre; ++i)
        m_filtre[i] = CB[static_cast<size_t>(i)]->isChecked();
    accept();
}

void TDlg131::Button1Click()
{
    for (QCheckBox* b : CB)
        b->setChecked(true);
}

void TDlg131::Button2Click()
{
    for (QCheckBox* b : CB)
        b->setChecked(false);
}

void TDlg131::Button3Click()
{
    for (QCheckBox* b : CB)
        b->setChecked(!b->isChecked());
}
