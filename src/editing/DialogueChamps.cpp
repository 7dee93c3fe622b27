/*
 * Lays out the four field rows, the abbreviation and the ohm button, and stores them on OK. The
 * document is reached only through Champ and LireDivers, which the derived editor supplies; the
 * constructor calls neither, as both are pure virtual, and leaves the filling to the editor.
 */
#include "editing/DialogueChamps.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "foundation/Texte.h"

TDialogueChamps::TDialogueChamps(QWidget* parent, const char* captionOhm) : QDialog(parent)
{
    setObjectName("Dlg02");
    setWindowTitle("Définir les champs");
    auto* l = Disposition = new QVBoxLayout(this);
    Grille = new QGridLayout;
    TLigneChampEdition::Entetes(this, Grille, 0);
    const char* const captions[4] = {"Nom", "Valeur", "Champ 3", "Champ 4"};
    // Grid row 0 holds the headings, so the row at index i takes grid row i + 1, which is also its
    // field number: "Nom" is index 0, field 1.
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)] = std::make_unique<TLigneChampEdition>(this, Grille, i + 1, i + 1, captions[i]);
    l->addLayout(Grille);
    Divers = new QGridLayout;
    Edit20 = new QLineEdit(this);
    Edit20->setObjectName("Edit20");
    Divers->addWidget(new QLabel("Abréviation"), 0, 0);
    Divers->addWidget(Edit20, 0, 1);
    // The button takes no focus: the focus stays on the text it adds to.
    SpeedButton1 = new QPushButton(QString::fromUtf8(captionOhm), this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Divers->addWidget(SpeedButton1, 0, 2);
    l->addLayout(Divers);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

QLineEdit* TDialogueChamps::EditActif() const
{
    return EditChampActif(Lignes, {Edit20});
}

void TDialogueChamps::SpeedButton1Click(QLineEdit* edit)
{
    // An edit passed in wins over the focused one. Only a number above 0 designates a field whose
    // font must change.
    const int numero = AjouterOhm(edit ? edit : EditActif(), Lignes);
    // The field takes the font at once, even if the dialog is then cancelled.
    if (numero > 0)
        Champ(numero).Police.Nom = PoliceOhm;
}

void TDialogueChamps::OKClick()
{
    // Every row is checked before anything is stored, so one refused row leaves the document as it
    // was and the dialog open.
    for (const auto& ligne : Lignes)
        if (!ligne->Valide())
            return;
    LireDivers();
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)]->Lire(Champ(i + 1));
    accept();
}
