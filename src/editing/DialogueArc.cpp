/*
 * Builds the arc dialog from the editor's TFormeDialogueArc and moves values between the arc and
 * the controls. The constructor creates and wires the controls, then FormShow loads them from the
 * arc; from there on edits live in the controls alone, and OKClick checks them and writes them
 * back. The radius is stored in hundredths of a millimetre and shown divided by m_unite, so 635
 * with a unit of 254 shows as 2.5. The preview is drawn from the pickers and the style list, not
 * from the arc.
 */
#include "editing/DialogueArc.h"

#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "editing/Rond.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/widgets/SaisieNombre.h"

// The arc is held by reference, so it must outlive the dialog.
TDialogueArc::TDialogueArc(TArc& arc, const TFormeDialogueArc& forme, QWidget* parent)
    : QDialog(parent), Ar(arc), m_unite(forme.unite)
{
    setObjectName("Dlg03");
    setWindowTitle("Placer un arc de cercle");
    auto* l = Disposition = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    l->addLayout(haut);
    auto picker = [&](const char* titre, TRond*& rond, TSaisieNombre*& sn, const char* nomRond, const char* nomSN) {
        auto* g = new QGroupBox(titre);
        auto* gl = new QVBoxLayout(g);
        rond = new TRond;
        rond->setObjectName(nomRond);
        rond->setToolTip("Cliquer dans le cercle");
        // The entry gets a caption of its own only with angleTitre; otherwise the group's title
        // alone names it.
        sn = EntreeNombre(nomSN, forme.angleTitre ? titre : "", "°", 0, 360, 5, false);
        gl->addWidget(rond, 0, Qt::AlignHCenter);
        gl->addWidget(sn);
        haut->addWidget(g);
    };
    picker(forme.debut, Rond1, SN1, "Rond1", "SN1");
    picker(forme.fin, Rond2, SN2, "Rond2", "SN2");
    auto* apercu = new QGroupBox(forme.apercu);
    auto* al = new QVBoxLayout(apercu);
    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    Image1->setFixedSize(100, 100);
    al->addWidget(Image1);
    haut->addWidget(apercu);

    auto* rayon = new QGroupBox("Rayon");
    auto* rl = new QGridLayout(rayon);
    // With a choice of unit the entry shows none itself, since the "pas" and "mm" buttons placed
    // after it tell it.
    SN3 = EntreeNombre("SN3", "Rayon", forme.choixUnite ? "" : "mm", forme.rayonMin, forme.rayonMax, 1, true);
    SN3->SetNbDecimale(forme.rayonDecimales);
    rl->addWidget(SN3, 0, 0, 1, forme.rayonColonnes);
    if (forme.choixUnite) {
        RB1 = new QRadioButton("pas");
        RB1->setObjectName("RB1");
        RB1->setChecked(true);
        RB2 = new QRadioButton("mm");
        RB2->setObjectName("RB2");
        rl->addWidget(RB1, 0, forme.rayonColonnes);
        rl->addWidget(RB2, 0, forme.rayonColonnes + 1);
    }
    // Narrow buttons, yet wide enough for "+0.5" in a larger font.
    const int largeurBouton = std::max(40, fontMetrics().horizontalAdvance(QStringLiteral("+0.5")) + 10);
    // The index doubles as the preset's value, so Button[0] stays null. Button i goes in grid
    // column i - 1, and the lambda captures i by value because the click comes long after the loop
    // has ended.
    for (int i = 1; i <= 7; ++i) {
        Button[i] = new QPushButton(i == 7 ? QString("+0.5") : QString::number(i));
        Button[i]->setObjectName(QString("Button%1").arg(i));
        Button[i]->setMaximumWidth(largeurBouton);
        if (i < 7)
            Button[i]->setToolTip("Valeur prédéfinie");
        rl->addWidget(Button[i], 1, i - 1);
        if (i < 7)
            connect(Button[i], &QPushButton::clicked, this, [this, i] { SN3->SetValeurR(i); });
    }
    // Adds to whatever the entry holds, 2 becoming 2.5, and does nothing while the typed text is
    // not a valid number.
    connect(Button[7], &QPushButton::clicked, this, [this] {
        if (SN3->ValeurValide(false))
            SN3->SetValeurR(SN3->GetValeurR() + 0.5);
    });
    l->addWidget(rayon);

    auto* style = new QHBoxLayout;
    style->addWidget(new QLabel("Style"));
    CB1 = new QComboBox;
    CB1->setObjectName("CB1");
    CB1->addItems({"Extérieur", "Camembert", "Plein"});
    style->addWidget(CB1, 1);
    l->addLayout(style);

    // A picked angle goes into its entry; a valid number typed turns its picker.
    for (auto [rond, sn] : {std::pair{Rond1, SN1}, std::pair{Rond2, SN2}}) {
        // Plain pointers are captured by value: the callbacks run after this loop's variables are
        // gone, and before C++20 a lambda cannot capture a structured binding.
        TSaisieNombre* entree = sn;
        rond->OnChange = [this, entree](TRond* r) {
            entree->SetValeurI(r->Angle());
            DessinerApercu();
        };
        TRond* aiguille = rond;
        sn->OnChange = [aiguille, entree](QObject*) {
            if (entree->ValeurValide(false))
                aiguille->SetAngle(entree->GetValeurI());
        };
    }
    connect(CB1, &QComboBox::currentIndexChanged, this, [this] { DessinerApercu(); });
    // Comes last because it writes into every control created above and draws the preview in
    // Image1.
    FormShow();
}

void TDialogueArc::FormShow()
{
    SN1->SetValeurI(Ar.Debut);
    SN2->SetValeurI(Ar.Fin);
    Rond1->SetAngle(Ar.Debut);
    Rond2->SetAngle(Ar.Fin);
    // A style beyond the list's three entries selects nothing (-1), and OKClick then leaves the
    // arc's style as it is. The pickers are set before this line because a change of index redraws
    // the preview from their angles.
    CB1->setCurrentIndex(Ar.Style <= asPle ? Ar.Style : -1);
    SN3->SetValeurR(Ar.Rayon / m_unite);
    // Read back from the entry after it has formatted the value, so that OKClick compares text
    // with text and not a rounded number with the stored one.
    m_rayonMontre = SN3->E->text();
    DessinerApercu();
}

void TDialogueArc::DessinerApercu()
{
    auto c = platform::TCanvasQt::SurNouvelleImage(100, 100, 0xC0C0C0);
    ::DessinerApercu(*c, Rond1->Angle(), Rond2->Angle(), CB1->currentIndex());
    Image1->setPixmap(QPixmap::fromImage(c->ImageQt()->copy()));
}

void TDialogueArc::OKClick()
{
    // All three entries are checked before the first write: one invalid value leaves the arc
    // untouched and the dialog open.
    if (!SN1->ValeurValide(true) || !SN2->ValeurValide(true) || !SN3->ValeurValide(true))
        return;
    Ar.Debut = SN1->GetValeurI();
    Ar.Fin = SN2->GetValeurI();
    if (CB1->currentIndex() >= 0)
        Ar.Style = static_cast<TArcStyle>(CB1->currentIndex());
    // RB2 is null when the editor offers no choice of unit; the radius is then always counted in
    // m_unite.
    const bool enMm = RB2 && RB2->isChecked();
    // Unchanged text keeps the stored radius: 100 shown as 0.39 with a unit of 254 would come back
    // as 99. With "mm" checked the number is converted even if unchanged, since its meaning has
    // changed: 2.5 gives 250 instead of 635.
    if (enMm || SN3->E->text() != m_rayonMontre)
        Ar.Rayon = platform::Round(SN3->GetValeurR() * (enMm ? 100 : m_unite));
    Ar.Valider();
    accept();
}
